#pragma once
// The configuration records: five text records read from line files, the
// program options (188 bytes) and the program parameters (51 bytes).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

struct ProgramState;

struct SetupRecord {
    std::string header1, header2, userName, userRecordFile;
};

struct UserRecord {
    std::string header1, header2, userName, languageName, lexiconName, lexiconFile;
    std::array<std::int32_t, 11> settings{};
};

struct NameListRecord {  // language and users-available records
    std::string header1, header2;
    std::int32_t count = 0;
    std::vector<std::string> names;
};

struct LexiconListRecord {
    std::string header1, header2;
    std::int32_t count = 0;
    std::vector<std::pair<std::string, std::string>> lexicons;  // name, file name
};

struct ConfigRecords {
    SetupRecord setup;
    UserRecord user;
    NameListRecord languages;
    LexiconListRecord lexicons;
    NameListRecord usersAvailable;
};

int Transfer_Setup_Data(ProgramState& st);
int Transfer_User_Data(ProgramState& st);
int Transfer_Language_Data(ProgramState& st);
int Transfer_Lexicon_Data(ProgramState& st);
int Transfer_Users_Avaliable_Data(ProgramState& st);

// A fixed-size little-endian binary record kept as its bytes, so that unused
// fields are written back exactly as read.
template <std::size_t N>
struct BinaryRecord {
    std::array<std::uint8_t, N> bytes{};
    static constexpr std::size_t size = N;

    std::int32_t int32At(std::size_t offset) const
    {
        return static_cast<std::int32_t>(std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
                                         std::uint32_t(bytes[offset + 2]) << 16 |
                                         std::uint32_t(bytes[offset + 3]) << 24);
    }
    void setInt32At(std::size_t offset, std::int32_t value)
    {
        const auto v = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
};

inline constexpr const char* kProgramOptionsFile = "Verbatrix_Program_Options.dat";
inline constexpr const char* kProgramParametersFile = "Program_Parameters.dat";

struct ProgramOptions : BinaryRecord<188> {
    std::int32_t logoScreen() const { return int32At(0); }
    std::int32_t toolTips() const { return int32At(4); }
    std::int32_t scanCaution() const { return int32At(12); }
    std::int32_t quickStartTips() const { return int32At(16); }
    void setLogoScreen(std::int32_t v) { setInt32At(0, v); }
    void setToolTips(std::int32_t v) { setInt32At(4, v); }
    void setScanCaution(std::int32_t v) { setInt32At(12, v); }
    void setQuickStartTips(std::int32_t v) { setInt32At(16, v); }
};

struct ProgramParameters : BinaryRecord<51> {
    std::int32_t searchMode() const { return int32At(8); }        // 1 Extended, 0 Expedited, 2 Likely Errors
    std::int32_t activeMode() const { return int32At(12); }       // 1 to 8
    std::int32_t lexiconPrepared() const { return int32At(16); }  // 0 or 1
    void setSearchMode(std::int32_t v) { setInt32At(8, v); }
    void setActiveMode(std::int32_t v) { setInt32At(12, v); }
    void setLexiconPrepared(std::int32_t v) { setInt32At(16, v); }
};

// direction 0 reads the options file, 1 writes it; anything else gives -101.
int Transfer_Options(ProgramState& st, int direction);

}  // namespace vx
