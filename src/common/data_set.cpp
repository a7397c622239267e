/*
 * Decides whether the lexicon, group, current-search and program-parameter files still agree, and
 * puts the last good copies back when they do not. Find_Data_Damage runs the checks in a fixed
 * order through a SetReader, reporting only the first problem. The same checks run over the disk
 * or over the kept copies, depending on the reader passed. Restore_Last_Good checks the kept set
 * with that reader first, then writes it back inside one AtomicFileScope.
 */
#include "common/data_set.h"

#include "common/data_codes.h"
#include "common/file_transaction.h"
#include "common/ignore_states.h"
#include "common/lexicon_store.h"
#include "common/program_state.h"
#include "platform/file_ops.h"

#include <sys/stat.h>

namespace vx {
namespace {

std::string baseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Only regular files count, so a folder standing at the path reads as missing.
bool readDisk(const std::string& path, std::string& out)
{
    struct stat s{};
    return ::stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode) && files::readWhole(path, out);
}

// Example: 1 gives "1 byte", while 0 or 2 give "0 bytes" or "2 bytes".
std::string plural(size_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

// A lexicon line is "word = usage": a word before the separator.
bool wellFormedLine(const std::string& line)
{
    // The first " = " must not start the line, and the line's first '=' must be its middle, so
    // "a=b = c" fails while an '=' later in the usage is allowed.
    const size_t separator = line.find(" = ");
    return separator != std::string::npos && separator > 0 && line.find('=') == separator + 1;
}

std::optional<DataDamage> lexiconDamage(const std::string& path, const std::vector<std::string>& lines,
                                        bool readable)
{
    if (!readable)
        return DataDamage{path, "it is missing or cannot be read"};
    if (lines.size() > static_cast<size_t>(kMaxWords))
        return DataDamage{path, "it holds " + plural(lines.size(), "line") + ", more than a lexicon can"};
    for (size_t i = 0; i < lines.size(); ++i)
        if (!wellFormedLine(lines[i]))
            return DataDamage{path, "line " + std::to_string(i + 1) + " is not a word with its usage"};
    return std::nullopt;
}

std::optional<DataDamage> groupDamage(const std::string& lexiconPath, const std::string& groupPath,
                                      const std::vector<std::string>& lines, const std::string& bytes,
                                      bool readable)
{
    const size_t words = lines.size();
    if (!readable)
        return DataDamage{groupPath, "it is missing or cannot be read"};
    if (bytes.size() % kGroupRecordSize != 0)
        return DataDamage{groupPath, "its size (" + plural(bytes.size(), "byte") + ") is not a whole number of " +
                                         std::to_string(kGroupRecordSize) + "-byte records"};
    const size_t records = bytes.size() / kGroupRecordSize;
    // More records than words blames the lexicon; fewer blames the group file.
    if (records > words)
        return DataDamage{lexiconPath, "it lists " + plural(words, "word") + ", but the group file holds " +
                                           plural(records, "record")};
    if (records < words)
        return DataDamage{groupPath, "it holds " + plural(records, "record") + " for the " + plural(words, "word") +
                                         " of the lexicon"};
    size_t strangers = 0;
    for (size_t i = 0; i < words; ++i) {
        const GroupRecord r =
            GroupRecord::decode(reinterpret_cast<const std::uint8_t*>(bytes.data()) + i * kGroupRecordSize);
        if (r.word != Record_Word(Line_Word(lines[i])))
            ++strangers;
    }
    // A bad record here and there is repaired on loading; most records naming
    // other words is a file that no longer belongs to the lexicon.
    if (strangers >= 2 && strangers * 2 > words)
        return DataDamage{groupPath, plural(strangers, "record") + " of " + std::to_string(words) +
                                         " name other words than the lexicon"};
    return std::nullopt;
}

std::optional<DataDamage> stateFileDamage(const std::string& path, const SetReader& read, size_t size)
{
    std::string bytes;
    if (!read(path, bytes))
        return DataDamage{path, "it is missing or cannot be read"};
    // Only a short file is damage; a longer one passes.
    if (bytes.size() < size)
        return DataDamage{path, "it holds " + plural(bytes.size(), "byte") + " instead of " + std::to_string(size)};
    return std::nullopt;
}

}  // namespace

std::string Damage_Message(const DataDamage& damage)
{
    return damage.file + " is damaged: " + damage.reason +
           ".\nNothing will be changed until the last good set of data files is restored "
           "(verbatrix-cli repair).";
}

std::vector<std::string> Data_Set_Paths(const ProgramState& st)
{
    // The lexicon must stay first: Restore_Last_Good tests for its kept copy to tell whether any
    // last good set exists.
    std::vector<std::string> paths = {Lexicon_File_Path(st), Group_File_Path(st), Current_Search_Path(st),
                                      Program_Parameters_Path(st)};
    for (int m = kFirstMode; m <= kModeCount; ++m)
        paths.push_back(Coverage_File_Path(st, m));
    return paths;
}

std::string Last_Good_Folder(const ProgramState& st) { return st.folders.programFolder + "/" + kLastGoodFolder; }

std::string Last_Good_Path(const ProgramState& st, const std::string& path)
{
    // The kept copies lie side by side in one folder, named by base name only.
    return Last_Good_Folder(st) + "/" + baseName(path);
}

std::optional<DataDamage> Find_Data_Damage(const ProgramState& st, const SetReader& read)
{
    const std::string lexiconPath = Lexicon_File_Path(st);
    const std::string groupPath = Group_File_Path(st);
    std::string content;
    const bool lexiconReadable = read(lexiconPath, content);
    // The lines are split even when the lexicon could not be read; lexiconDamage reports the
    // unreadable file first.
    const std::vector<std::string> lines = Split_Lexicon_Lines(content, SIZE_MAX, false);
    if (auto d = lexiconDamage(lexiconPath, lines, lexiconReadable))
        return d;
    std::string groups;
    const bool groupReadable = read(groupPath, groups);
    if (auto d = groupDamage(lexiconPath, groupPath, lines, groups, groupReadable))
        return d;
    // Coverage files are not checked here, so a missing or short one is no damage.
    if (auto d = stateFileDamage(Current_Search_Path(st), read, kIgnoreArraySize))
        return d;
    if (auto d = stateFileDamage(Program_Parameters_Path(st), read, ProgramParameters::size))
        return d;
    return std::nullopt;
}

std::optional<DataDamage> Find_Data_Damage(const ProgramState& st) { return Find_Data_Damage(st, readDisk); }

int Restore_Last_Good(ProgramState& st)
{
    const std::vector<std::string> paths = Data_Set_Paths(st);
    if (!files::exists(Last_Good_Path(st, paths[0])))
        return kNoLastGoodSet;
    const SetReader readKept = [&](const std::string& path, std::string& out) {
        return readDisk(Last_Good_Path(st, path), out);
    };
    // The kept copies go through the same checks as the live files, by way of a reader that maps
    // each path to its copy.
    if (Find_Data_Damage(st, readKept))
        return kLastGoodSetDamaged;
    st.damage.reset();
    AtomicFileScope scope(st);
    std::string bytes;
    for (const std::string& path : paths)
        if (readKept(path, bytes) && !Write_Data_File(st, path, bytes))
            return -107;
    return scope.commit();
}

}  // namespace vx
