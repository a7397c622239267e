#pragma once
// The ten documents opened last, newest first, kept for the document chooser
// in Recent_Documents.txt of the configuration folder: one UTF-8 path a line.
#include <string>
#include <vector>

namespace vx {

struct ProgramState;

inline constexpr std::size_t kRecentDocuments = 10;
inline constexpr const char* kRecentDocumentsFile = "Recent_Documents.txt";

// The list as stored; a missing or unreadable file gives an empty list.
// Empty lines and repeats are dropped, and at most ten paths kept.
std::vector<std::string> Read_Recent_Documents(const ProgramState& st);

// Puts the path first (moving it up when it is listed already), keeps ten,
// and writes the list (temporary file and rename). False when the file could
// not be written; the list on disk is then unchanged.
bool Note_Recent_Document(const ProgramState& st, const std::string& path);

}  // namespace vx
