#pragma once
// Reading and writing the document file. A save never leaves a half-written
// document: the bytes go to a temporary file beside it, which is then renamed
// over it.
#include <cstddef>
#include <string>

namespace vx::prjdll {

// Why a file could not be read.
enum class FileProblem { None, Missing, NotRegular, TooLarge, Unreadable };

// Reads the whole file. Anything but a regular file (a folder, a FIFO, a
// device; a symbolic link is followed) is refused before it is opened, so
// that reading never blocks; so is a file larger than `limit` bytes.
// *error is errno when the file was there but could not be read.
FileProblem Read_File(const std::string& path, std::size_t limit, std::string& bytes, int* error = nullptr);

// The file that `path` stands for, symbolic links followed; `path` itself
// when it names no existing file.
std::string Resolved_Path(const std::string& path);

// Writes the bytes to a temporary file in the same folder, with the target's
// permissions when it exists, flushes it and renames it over the target.
bool Save_File(const std::string& path, const std::string& bytes);

// The backup of a document: "letter.docx" -> "letter.backup.docx", so that it
// keeps its extension and opens like the original; "notes" -> "notes.backup".
std::string Backup_Name(const std::string& path);

}  // namespace vx::prjdll
