#pragma once
// Reading and writing the document file. A save never leaves a half-written
// document: the bytes go to a temporary file beside it, which is then renamed
// over it.
#include <string>

namespace vx::prjdll {

// False when the file cannot be read (missing, a folder, no permission) or is
// larger than `limit`.
bool Read_File(const std::string& path, std::size_t limit, std::string& bytes);

// Writes the bytes to a temporary file in the same folder, with the target's
// permissions when it exists, flushes it and renames it over the target.
bool Save_File(const std::string& path, const std::string& bytes);

// The backup of a document: "letter.docx" -> "letter.backup.docx", so that it
// keeps its extension and opens like the original; "notes" -> "notes.backup".
std::string Backup_Name(const std::string& path);

}  // namespace vx::prjdll
