#pragma once
// Changes to several data files that reach the disk together or not at all.
//
// An insert or a delete of a word changes the lexicon file, the group file,
// the current-search file, the program parameters and all ten coverage
// files. The routines of the lexicon store and of the ignore states write
// through the helpers below; while an AtomicFileScope is open, those writes
// are collected in memory (later reads see them) and the scope's commit
// brings them to disk, holding the data lock exclusively:
//
//   1. each changed file's complete new content goes to "<target>.vxnew"
//      (synced; files whose content stays the same are left alone); when the
//      change touches the data set and leaves it whole, a copy of the new set
//      goes to last-good/ the same way (common/data_set.h);
//   2. the journal Pending_File_Changes.jnl, listing every target with its
//      size, is written whole (temporary file and rename) - from here on a
//      crash leaves a change that the next start finishes;
//   3. each .vxnew file is renamed over its target; when a rename fails, the
//      files already renamed get their old content back through a journal of
//      their own, and the change fails with every file as before;
//   4. the journal is deleted.
//
// Start-up calls Recover_Interrupted_Changes, under the exclusive lock,
// before it reads any data file: a complete journal is rolled forward (the
// remaining renames are done), an incomplete one and every leftover
// temporary file are removed. So after a crash at any instant every file is
// whole and all of them agree.
//
// Crash tests drive the commit from outside through the environment:
// VERBATRIX_FAULT=kill:N ends the process with SIGKILL just before the N-th
// disk step of the process's commits, fail:N makes that step fail, and
// pause:N:FILE creates FILE there and waits until it is removed.
#include "platform/data_lock.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vx {

struct ProgramState;

inline constexpr const char* kJournalFile = "Pending_File_Changes.jnl";
inline constexpr const char* kStagedSuffix = ".vxnew";

// New contents of files, keyed by full path.
class FileTransaction {
public:
    bool read(const std::string& path, std::string& out) const;  // staged content, else the disk
    bool exists(const std::string& path) const;
    void write(const std::string& path, std::string bytes) { staged_[path] = std::move(bytes); }
    const std::map<std::string, std::string>& staged() const { return staged_; }
    // A file of the change cannot be written (read-only, a folder, no folder):
    // the commit then changes nothing and returns -107.
    void refuse() { refused_ = true; }
    bool refused() const { return refused_; }

private:
    std::map<std::string, std::string> staged_;
    bool refused_ = false;
};

// Opens a transaction on the state, or joins the one already open (then the
// outer scope commits). Dropped without commit, the collected changes are
// discarded and no file has changed.
class AtomicFileScope {
public:
    explicit AtomicFileScope(ProgramState& st);
    ~AtomicFileScope();
    AtomicFileScope(const AtomicFileScope&) = delete;
    AtomicFileScope& operator=(const AtomicFileScope&) = delete;

    bool owner() const { return own_ != nullptr; }

    // Brings the changes to disk (see above); a joined scope returns 0 at
    // once. stopAfterStep > 0 is a test seam: the commit stops after that many
    // disk steps and returns kStoppedForTest, leaving the files as a process
    // killed there would. On failure nothing has changed: kDataDamaged (the
    // data set is damaged, see ProgramState::damage), -107 (a file cannot be
    // created, a write was refused while collecting, or a rename failed) or
    // -108 (writing failed).
    int commit(int stopAfterStep = 0);

private:
    ProgramState& st_;
    std::unique_ptr<FileTransaction> own_;
};

// Holds the data lock exclusively for its life: converts the process's shared
// lock (and back at the end), or takes the lock and releases it at the end
// when the process held none. Nested scopes and an exclusive holder pass.
class ExclusiveDataAccess {
public:
    explicit ExclusiveDataAccess(ProgramState& st);
    ~ExclusiveDataAccess();
    ExclusiveDataAccess(const ExclusiveDataAccess&) = delete;
    ExclusiveDataAccess& operator=(const ExclusiveDataAccess&) = delete;

private:
    ProgramState& st_;
    LockMode before_;
    bool taken_ = false;
};

// Whether an interrupted change's journal is waiting.
bool Pending_Change_Exists(const ProgramState& st);

// Data-file access through the transaction in force (direct, whole-file
// atomic access when there is none).
bool Read_Data_File(const ProgramState& st, const std::string& path, std::string& out);
bool Data_File_Exists(const ProgramState& st, const std::string& path);
bool Write_Data_File(ProgramState& st, const std::string& path, std::string_view bytes);
bool Copy_Data_File(ProgramState& st, const std::string& from, const std::string& to);
// Transfer_Block modes Read and Write with the same codes and module push.
int Transfer_Data_Block(ProgramState& st, int mode, void* block, std::size_t size, const std::string& path);

// Disk steps a commit that writes n files (last-good copies included) takes: n temporary files, the
// journal, n renames, the journal's removal.
inline constexpr int Commit_Step_Count(int files) { return 2 * files + 2; }

enum class Recovery {
    Nothing,        // no journal was found
    RolledForward,  // a complete journal was finished
    Discarded,      // an incomplete or unusable journal was removed; files untouched
};

// Finishes (or discards, when incomplete) a change whose journal is still
// there, without the clean-up below, holding the data lock exclusively while
// it does. Loads and commits call it, so that a change a crash interrupted is
// in place before files are read.
Recovery Finish_Pending_Change(ProgramState& st);

// Finishes or discards an interrupted change and removes leftover temporary
// files (.vxnew, .vxtmp, and the lexicon's Temp_Lexicon.dct,
// Old_Alphabetized_Lexicon.dct, Old_Group_Lexicon.dct) from the data,
// configuration and last-good folders, under the exclusive data lock. Needs the folders
// resolved.
Recovery Recover_Interrupted_Changes(ProgramState& st);

}  // namespace vx
