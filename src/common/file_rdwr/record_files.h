#pragma once
// The small routines through which every data file is reached: path building,
// the data-folder locator, line files and whole binary blocks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vx {

struct ProgramState;

inline constexpr int kLineSlots = 20;
inline constexpr int kLineChars = 79;      // longest line text a line file holds
inline constexpr int kMaxPathChars = 255;  // longer paths cannot be opened

using LineBuffer = std::array<std::string, kLineSlots>;

// Folders set once at start-up.
struct Folders {
    std::string programFolder;   // no trailing separator
    std::string locatorPath;     // programFolder/Configurations/whereis.dat
    std::string dataFolder;      // programFolder/ + locator line 1 (ends in "/")
    std::string configFolder;    // programFolder/ + locator line 2 (ends in "/")
    std::string helpFolder;      // programFolder/help
    LineBuffer locator;
    std::string languageRecordFile;        // locator line 3
    std::string usersAvailableRecordFile;  // locator line 4
    std::string lexiconRecordFile;         // locator line 5
    std::string setupRecordFile;           // locator line 6
};

enum BaseFolder : int { kConfigurationFolder = 0, kDataFolder = 1 };

// base 0 copies the configuration folder into dest, base 1 the data folder;
// any other base leaves dest untouched.
void Make_File_Name(const ProgramState& st, std::string& dest, int base);

// A stored folder line: "\" taken as "/".
std::string Locator_Folder(const std::string& line);

// Reads whereis.dat into the locator lines (creating it empty when missing).
// 0 or -109.
int Read_Whereis(ProgramState& st, const std::string& path, LineBuffer& lines);

// Reads a line file into the buffer. 0, -107 or -401.
int Read_Line_File(ProgramState& st, const std::string& path, LineBuffer& lines);

enum TransferMode : int { kTransferRead = 0, kTransferWrite = 1, kTransferAppend = 2 };

// Reads, writes (without truncating a longer file) or appends size bytes.
// Writes replace the file through a temporary file, so it is whole at every
// instant. Codes: read -101/-104, write -107/-108, append -101/-104.
int Transfer_Block(ProgramState& st, int mode, void* block, std::size_t size, const std::string& path);

// Reads a whole text file into one string, each line followed by the line end.
class CTextFile {
public:
    CTextFile(std::string filter = {}, std::string lineEnd = "\r\n");
    bool Read(const std::string& path, std::string& out);
    const std::string& LastError() const { return lastError_; }

private:
    std::string filter_;
    std::string lineEnd_;
    std::string lastError_;
};

}  // namespace vx
