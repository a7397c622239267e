#pragma once
// Whole-file operations that never leave a half-written file behind: the new
// content goes to a temporary file in the same folder, which is then renamed
// over the target.
#include <string>
#include <string_view>

namespace vx::files {

bool readWhole(const std::string& path, std::string& out);
// Writes all the bytes to an open descriptor (a file or a pipe), going on
// after interruptions; false when the descriptor takes no more.
bool writeAll(int fd, std::string_view bytes);
bool writeAtomically(const std::string& path, std::string_view bytes);
bool copyAtomically(const std::string& from, const std::string& to);
bool exists(const std::string& path);
bool removeFile(const std::string& path);

// The temporary name writeAtomically uses for a target; start-up removes
// leftovers of an interrupted write.
std::string temporaryNameFor(const std::string& path);
bool isTemporaryName(const std::string& fileName);

}  // namespace vx::files

namespace vx::files {
// A file that exists and carries no write permission for anyone: it is
// treated as read-only even for a user (such as root) who could write it.
bool isReadOnly(const std::string& path);
}  // namespace vx::files
