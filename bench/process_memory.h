#pragma once
// This process's memory as the kernel counts it, in MB.
#include <fstream>
#include <string>
#include <string_view>

namespace vx::bench {

// A figure of /proc/self/status: "VmRSS" (resident now), "VmHWM" (the peak so far).
inline double Status_Megabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0;
}

}  // namespace vx::bench
