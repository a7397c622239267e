#pragma once
// The zip container of .docx and .odt, handled in memory only: nothing is
// ever extracted to disk.
#include <cstdint>
#include <string>

namespace vx::prjdll {

// Reads one entry of the archive. Refuses (false, with a reason) a corrupt or
// encrypted archive, a missing entry, and an archive whose entries together
// declare more than `limit` bytes or whose entry inflates beyond it.
bool Read_Zip_Entry(const std::string& archive, const char* name, std::uint64_t limit, std::string& content,
                    std::string& why);

// The archive with one entry's content replaced. Every other entry is copied
// as it is, compressed bytes and all; the entry keeps its compression method.
bool Replace_Zip_Entry(const std::string& archive, const char* name, const std::string& content, std::string& out,
                       std::string& why);

}  // namespace vx::prjdll
