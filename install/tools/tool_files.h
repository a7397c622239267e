#pragma once
// What the build-time tools share: ending with a message, reading a file whole.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vx::tools {

// The tool's name, set by its main(), for its messages.
inline const char*& toolName()
{
    static const char* name = "vx_tool";
    return name;
}

[[noreturn]] inline void fail(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", toolName(), message.c_str());
    std::exit(1);
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace vx::tools
