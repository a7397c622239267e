#pragma once
// The data set: the files that must agree word for word - the lexicon file,
// the group file, the current-search file, the ten coverage files and the
// program parameters. The lexicon names the words; the group file holds one
// 50-byte record per word, each naming its word; the ignore-state files hold
// one state per word. Files that disagree are damage: the program then
// changes nothing until the last good set is restored.
//
// Every successful change that touches the set keeps a copy of the set it
// leaves, when that set is whole, in the folder last-good/ of the program
// folder; the same journal writes it (common/file_transaction.h), so the copy
// is always one consistent set, as of the last good change. Damage that
// comes later (a cut, emptied or garbled file) is then repaired without
// losing any change: Restore_Last_Good puts the copy back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vx {

struct ProgramState;

inline constexpr const char* kLastGoodFolder = "last-good";

// A damaged file of the set and what is wrong with it.
struct DataDamage {
    std::string file;    // full path
    std::string reason;  // "it lists 1061 words, but the group file holds 2194 records"
};

// "<file> is damaged: <reason>." with the advice to repair.
std::string Damage_Message(const DataDamage& damage);

// The set's files, full paths (coverage files 1 to 10 included).
std::vector<std::string> Data_Set_Paths(const ProgramState& st);
std::string Last_Good_Folder(const ProgramState& st);
// Where the last good copy of a set file is kept.
std::string Last_Good_Path(const ProgramState& st, const std::string& path);

// Reads a set file by its full path; false when it is missing or unreadable.
using SetReader = std::function<bool(const std::string& path, std::string& out)>;

// The first damage found when the set is read through the reader, or none.
// A missing or short coverage file is no damage (that mode's states are left
// alone); a single bad group record is not either (the load gives that word a
// group of its own).
std::optional<DataDamage> Find_Data_Damage(const ProgramState& st, const SetReader& read);
// The same over the files on disk.
std::optional<DataDamage> Find_Data_Damage(const ProgramState& st);

// Puts the last good set back as one change and forgets the damage; the
// caller loads the data again. 0, kNoLastGoodSet, kLastGoodSetDamaged, or
// the commit's code (-107, -108).
int Restore_Last_Good(ProgramState& st);

}  // namespace vx
