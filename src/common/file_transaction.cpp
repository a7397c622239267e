#include "common/file_transaction.h"

#include "common/data_codes.h"
#include "common/data_set.h"
#include "common/program_state.h"
#include "platform/file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace vx {
namespace {

constexpr const char* kJournalHeader = "VERBATRIX FILE JOURNAL 1";

bool isDirectory(const std::string& path)
{
    struct stat s{};
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

bool isRegularFile(const std::string& path)
{
    struct stat s{};
    return ::stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

std::string parentOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void syncDirectory(const std::string& dir)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Open temporary files, synced together once all are written: one journal
// commit of the file system then covers most of them.
class TemporaryFiles {
public:
    ~TemporaryFiles() { closeAll(); }

    // Creates and fills a temporary file. -107 cannot create, -108 write failed.
    int write(const std::string& path, std::string_view bytes)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return -107;
        files_.push_back({path, fd});
        if (!writeAll(fd, bytes))
            return -108;
        // Start the write-back now, so that the files reach the disk together.
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        return 0;
    }

    bool syncAndClose()
    {
        bool ok = true;
        for (Open& f : files_)
            ok = ::fdatasync(f.fd) == 0 && ok;
        return closeAll() && ok;
    }

    void removeAll()
    {
        closeAll();
        for (const Open& f : files_)
            files::removeFile(f.path);
    }

private:
    struct Open {
        std::string path;
        int fd;
    };

    bool closeAll()
    {
        bool ok = true;
        for (Open& f : files_) {
            if (f.fd >= 0)
                ok = ::close(f.fd) == 0 && ok;
            f.fd = -1;
        }
        return ok;
    }

    std::vector<Open> files_;
};

long long fileSize(const std::string& path)
{
    struct stat s{};
    return ::stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode) ? static_cast<long long>(s.st_size) : -1;
}

std::string journalPath(const ProgramState& st) { return st.folders.configFolder + kJournalFile; }

// Journal entries name files relative to the program folder, so that a
// journal stays usable if the folder is reached by another path.
std::string toJournalName(const ProgramState& st, const std::string& path)
{
    const std::string prefix = st.folders.programFolder + "/";
    if (!st.folders.programFolder.empty() && path.starts_with(prefix))
        return path.substr(prefix.size());
    return path;
}

std::string fromJournalName(const ProgramState& st, const std::string& name)
{
    if (name.starts_with("/"))
        return name;
    return st.folders.programFolder + "/" + name;
}

struct JournalEntry {
    long long size = 0;
    std::string target;
};

// The journal names each target with the size of its new content.
template <typename Files, typename SizeOf>
std::string buildJournal(const ProgramState& st, const Files& files, SizeOf sizeOf)
{
    std::string text = std::string(kJournalHeader) + "\n";
    for (const auto& entry : files)
        text += std::to_string(sizeOf(entry.second)) + " " + toJournalName(st, entry.first) + "\n";
    text += "END " + std::to_string(files.size()) + "\n";
    return text;
}

// False when the journal is not complete and well formed.
bool parseJournal(const ProgramState& st, const std::string& text, std::vector<JournalEntry>& entries)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kJournalHeader)
        return false;
    while (std::getline(in, line)) {
        if (line.starts_with("END ")) {
            const std::string count = line.substr(4);
            return !count.empty() && count == std::to_string(entries.size()) && in.peek() == EOF;
        }
        const size_t blank = line.find(' ');
        if (blank == 0 || blank == std::string::npos || blank + 1 >= line.size())
            return false;
        JournalEntry e;
        const std::string size = line.substr(0, blank);
        if (size.find_first_not_of("0123456789") != std::string::npos || size.size() > 12)
            return false;
        e.size = std::stoll(size);
        e.target = fromJournalName(st, line.substr(blank + 1));
        entries.push_back(e);
    }
    return false;  // no END line
}

// The fault asked for through VERBATRIX_FAULT (see the header), read once.
struct FaultPlan {
    enum Kind { None, Kill, Fail, Pause } kind = None;
    long step = 0;
    std::string marker;

    static const FaultPlan& get()
    {
        static const FaultPlan plan = parse(std::getenv("VERBATRIX_FAULT"));
        return plan;
    }

    static FaultPlan parse(const char* text)
    {
        FaultPlan p;
        if (!text)
            return p;
        const std::string plan = text;
        const size_t colon = plan.find(':');
        if (colon == std::string::npos)
            return p;
        const std::string kind = plan.substr(0, colon);
        char* end = nullptr;
        p.step = std::strtol(plan.c_str() + colon + 1, &end, 10);
        if (kind == "kill")
            p.kind = Kill;
        else if (kind == "fail")
            p.kind = Fail;
        else if (kind == "pause" && *end == ':' && end[1] != '\0') {
            p.kind = Pause;
            p.marker = end + 1;
        }
        return p;
    }
};

// Counts the disk steps of a commit: the test seam stops after a number of
// them; the fault plan acts just before one of them (counted over every
// commit of the process).
class StepCounter {
public:
    explicit StepCounter(int stopAfter) : stopAfter_(stopAfter) {}

    // Before a disk step: false when the fault plan makes this step fail.
    bool mayProceed()
    {
        static long processSteps = 0;
        const FaultPlan& plan = FaultPlan::get();
        if (plan.kind == FaultPlan::None || ++processSteps != plan.step)
            return true;
        if (plan.kind == FaultPlan::Kill)
            std::raise(SIGKILL);
        if (plan.kind == FaultPlan::Pause) {
            files::writeAtomically(plan.marker, "paused\n");
            while (files::exists(plan.marker))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return plan.kind != FaultPlan::Fail;
    }

    // After a disk step: true when the seam asks to stop here.
    bool step() { return stopAfter_ > 0 && ++done_ >= stopAfter_; }

private:
    int stopAfter_;
    int done_ = 0;
};

// A file of the change: its new content and what the disk held before
// (nothing when the file did not exist).
struct FileChange {
    std::string bytes;
    std::optional<std::string> old;
};
using Changes = std::map<std::string, FileChange>;

// The staged files whose content differs from what the disk holds.
Changes changedFiles(const std::map<std::string, std::string>& staged)
{
    Changes changed;
    for (const auto& [path, bytes] : staged) {
        std::string current;
        if (!isRegularFile(path) || !files::readWhole(path, current))
            changed.emplace(path, FileChange{bytes, std::nullopt});
        else if (current != bytes)
            changed.emplace(path, FileChange{bytes, std::move(current)});
    }
    return changed;
}

// A change that touches the data set keeps a copy of the set it leaves, when
// that set is whole, in last-good/ (common/data_set.h); a change that leaves
// damage keeps the copy of the last whole set.
void addLastGoodCopies(ProgramState& st, Changes& changes)
{
    const std::vector<std::string> set = Data_Set_Paths(st);
    const bool touched = std::any_of(set.begin(), set.end(), [&](const std::string& p) { return changes.count(p); });
    if (!touched || st.folders.programFolder.empty())
        return;
    const SetReader readNew = [&](const std::string& path, std::string& out) {
        if (const auto it = changes.find(path); it != changes.end()) {
            out = it->second.bytes;
            return true;
        }
        return isRegularFile(path) && files::readWhole(path, out);
    };
    if (Find_Data_Damage(st, readNew))
        return;
    std::error_code ec;
    fs::create_directories(Last_Good_Folder(st), ec);
    if (!isDirectory(Last_Good_Folder(st)))
        return;
    std::map<std::string, std::string> copies;
    for (const std::string& path : set)
        if (std::string bytes; readNew(path, bytes))
            copies.emplace(Last_Good_Path(st, path), std::move(bytes));
    for (auto& [kept, bytes] : copies) {
        std::string old;
        if (!isRegularFile(kept) || !files::readWhole(kept, old))
            changes[kept] = FileChange{std::move(bytes), std::nullopt};
        else if (old != bytes)
            changes[kept] = FileChange{std::move(bytes), std::move(old)};
    }
}

// A rename failed after the journal was written: the files already renamed
// get their old content back through a journal of their own, which replaces
// the change's journal, so that a crash during the undo finishes the undo.
// When even that cannot be written, the change's journal stays and the next
// start completes the change.
void undoRenames(ProgramState& st, const Changes& files, const std::set<std::string>& renamed)
{
    std::map<std::string, std::string> restore;
    std::vector<std::string> created;
    for (const std::string& path : renamed) {
        const FileChange& c = files.at(path);
        if (c.old)
            restore.emplace(path, *c.old);
        else
            created.push_back(path);
    }
    TemporaryFiles temporaries;
    for (const auto& [path, bytes] : restore)
        if (temporaries.write(path + kStagedSuffix, bytes) != 0) {
            temporaries.removeAll();
            return;
        }
    const std::string journal = journalPath(st);
    if (!temporaries.syncAndClose() || !files::writeAtomically(journal, buildJournal(st, restore, [](const std::string& bytes) { return bytes.size(); }))) {
        temporaries.removeAll();
        return;
    }
    syncDirectory(parentOf(journal));
    for (const auto& entry : files)
        if (!renamed.count(entry.first))
            files::removeFile(entry.first + kStagedSuffix);
    for (const std::string& path : created)
        files::removeFile(path);
    std::set<std::string> folders;
    for (const auto& entry : restore) {
        if (std::rename((entry.first + kStagedSuffix).c_str(), entry.first.c_str()) != 0)
            return;  // the undo's journal stays and is finished at the next start
        folders.insert(parentOf(entry.first));
    }
    for (const std::string& dir : folders)
        syncDirectory(dir);
    files::removeFile(journal);
    syncDirectory(parentOf(journal));
}

int commitFiles(ProgramState& st, const std::map<std::string, std::string>& staged, int stopAfterStep)
{
    ExclusiveDataAccess exclusive(st);
    // A change that a crash interrupted is finished first, so that its
    // temporary files are not overwritten.
    if (Finish_Pending_Change(st) == Recovery::Nothing && files::exists(journalPath(st)))
        return -108;
    Changes files = changedFiles(staged);
    if (files.empty())
        return 0;
    addLastGoodCopies(st, files);
    StepCounter steps(stopAfterStep);
    std::set<std::string> folders;

    // 1. New contents beside their targets.
    TemporaryFiles temporaries;
    for (const auto& [path, change] : files) {
        folders.insert(parentOf(path));
        const int rc = steps.mayProceed() ? temporaries.write(path + kStagedSuffix, change.bytes) : -108;
        if (rc != 0) {
            temporaries.removeAll();
            return rc;
        }
        if (steps.step())
            return kStoppedForTest;
    }
    if (!temporaries.syncAndClose()) {
        temporaries.removeAll();
        return -108;
    }

    // 2. The journal: from here on a crash leaves a change the next start finishes.
    const std::string journal = journalPath(st);
    folders.insert(parentOf(journal));
    for (const std::string& dir : folders)
        syncDirectory(dir);
    if (!steps.mayProceed() || !files::writeAtomically(journal, buildJournal(st, files, [](const FileChange& c) { return c.bytes.size(); }))) {
        temporaries.removeAll();
        return files::exists(parentOf(journal)) ? -108 : -107;
    }
    syncDirectory(parentOf(journal));
    if (steps.step())
        return kStoppedForTest;

    // 3. Into place; a rename that fails undoes the ones before it.
    std::set<std::string> renamed;
    for (const auto& entry : files) {
        const std::string& path = entry.first;
        if (!steps.mayProceed() || std::rename((path + kStagedSuffix).c_str(), path.c_str()) != 0) {
            undoRenames(st, files, renamed);
            return -107;
        }
        renamed.insert(path);
        if (steps.step())
            return kStoppedForTest;
    }
    for (const std::string& dir : folders)
        syncDirectory(dir);

    // 4. Done. A journal that outlives a crash here (or a failed removal) is
    // finished again later, which then finds every file already in place.
    if (steps.mayProceed())
        files::removeFile(journal);
    if (steps.step())
        return kStoppedForTest;
    return 0;
}

bool isLeftover(const std::string& name)
{
    return name.ends_with(kStagedSuffix) || files::isTemporaryName(name) || name == "Temp_Lexicon.dct" ||
           name == "Old_Alphabetized_Lexicon.dct" || name == "Old_Group_Lexicon.dct";
}

void removeLeftovers(const std::string& folder)
{
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec))
        return;
    std::vector<fs::path> doomed;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && isLeftover(it->path().filename().string()))
            doomed.push_back(it->path());
    for (const fs::path& p : doomed)
        fs::remove(p, ec);
}

}  // namespace

ExclusiveDataAccess::ExclusiveDataAccess(ProgramState& st) : st_(st), before_(st.dataLock.mode())
{
    if (before_ == LockMode::Exclusive || st_.folders.configFolder.empty())
        return;
    taken_ = before_ == LockMode::Shared ? st_.dataLock.relock(LockMode::Exclusive)
                                         : st_.dataLock.lock(st_.folders.configFolder, LockMode::Exclusive);
}

ExclusiveDataAccess::~ExclusiveDataAccess()
{
    if (!taken_)
        return;
    if (before_ == LockMode::Shared)
        st_.dataLock.relock(LockMode::Shared);
    else
        st_.dataLock.unlock();
}

bool Pending_Change_Exists(const ProgramState& st) { return files::exists(journalPath(st)); }

bool FileTransaction::read(const std::string& path, std::string& out) const
{
    if (const auto it = staged_.find(path); it != staged_.end()) {
        out = it->second;
        return true;
    }
    return isRegularFile(path) && files::readWhole(path, out);
}

bool FileTransaction::exists(const std::string& path) const
{
    return staged_.count(path) > 0 || files::exists(path);
}

AtomicFileScope::AtomicFileScope(ProgramState& st) : st_(st)
{
    if (!st_.transaction) {
        own_ = std::make_unique<FileTransaction>();
        st_.transaction = own_.get();
    }
}

AtomicFileScope::~AtomicFileScope()
{
    if (own_ && st_.transaction == own_.get())
        st_.transaction = nullptr;
}

int AtomicFileScope::commit(int stopAfterStep)
{
    if (!own_)
        return 0;
    st_.transaction = nullptr;
    const std::unique_ptr<FileTransaction> done = std::move(own_);
    if (done->refused())
        return -107;
    if (st_.damage)
        return kDataDamaged;
    return commitFiles(st_, done->staged(), stopAfterStep);
}

bool Read_Data_File(const ProgramState& st, const std::string& path, std::string& out)
{
    if (st.transaction)
        return st.transaction->read(path, out);
    out.clear();
    return isRegularFile(path) && files::readWhole(path, out);
}

bool Data_File_Exists(const ProgramState& st, const std::string& path)
{
    return st.transaction ? st.transaction->exists(path) : files::exists(path);
}

bool Write_Data_File(ProgramState& st, const std::string& path, std::string_view bytes)
{
    const bool writable = path.size() <= static_cast<size_t>(kMaxPathChars) && !isDirectory(path) &&
                          !files::isReadOnly(path) && isDirectory(parentOf(path));
    if (!st.transaction) {
        ExclusiveDataAccess exclusive(st);
        return writable && files::writeAtomically(path, bytes);
    }
    if (!writable) {
        st.transaction->refuse();
        return false;
    }
    st.transaction->write(path, std::string(bytes));
    return true;
}

bool Copy_Data_File(ProgramState& st, const std::string& from, const std::string& to)
{
    std::string bytes;
    return Read_Data_File(st, from, bytes) && Write_Data_File(st, to, bytes);
}

int Transfer_Data_Block(ProgramState& st, int mode, void* block, std::size_t size, const std::string& path)
{
    if (!st.transaction)
        return Transfer_Block(st, mode, block, size, path);
    Push_Module(st, kModFilemngr);
    auto* bytes = static_cast<std::uint8_t*>(block);
    const bool unusable = path.size() > static_cast<size_t>(kMaxPathChars) || isDirectory(path) ||
                          files::isReadOnly(path);
    std::string content;
    if (mode == kTransferRead) {
        if (unusable || !st.transaction->read(path, content))
            return -101;
        const size_t available = std::min(content.size(), size);
        if (available > 0)
            std::memcpy(bytes, content.data(), available);
        return size > 0 && available == size ? 0 : -104;
    }
    if (mode == kTransferWrite) {
        if (unusable || !isDirectory(parentOf(path))) {
            st.transaction->refuse();
            return -107;
        }
        st.transaction->read(path, content);
        if (size == 0)
            return -108;
        if (content.size() < size)
            content.resize(size);
        std::memcpy(content.data(), bytes, size);
        st.transaction->write(path, std::move(content));
        return 0;
    }
    return -101;  // appends are never collected: every change here writes whole files
}

Recovery Finish_Pending_Change(ProgramState& st)
{
    const std::string journal = journalPath(st);
    if (!isRegularFile(journal))
        return Recovery::Nothing;
    ExclusiveDataAccess exclusive(st);
    std::string text;
    if (!isRegularFile(journal) || !files::readWhole(journal, text))
        return Recovery::Nothing;
    std::vector<JournalEntry> entries;
    bool usable = parseJournal(st, text, entries);
    // Renames run in journal order, so the temporaries already renamed are a
    // leading run of the list; each one still there must be whole.
    bool renamedRun = true;
    for (const JournalEntry& e : entries) {
        const long long size = fileSize(e.target + kStagedSuffix);
        if (size < 0) {
            if (!renamedRun || !isRegularFile(e.target))
                usable = false;
        } else {
            renamedRun = false;
            if (size != e.size)
                usable = false;
        }
    }
    if (usable) {
        std::set<std::string> folders;
        for (const JournalEntry& e : entries) {
            const std::string temp = e.target + kStagedSuffix;
            if (files::exists(temp) && std::rename(temp.c_str(), e.target.c_str()) != 0)
                return Recovery::Nothing;  // the journal stays for another try
            folders.insert(parentOf(e.target));
        }
        for (const std::string& dir : folders)
            syncDirectory(dir);
    }
    files::removeFile(journal);
    syncDirectory(parentOf(journal));
    return usable ? Recovery::RolledForward : Recovery::Discarded;
}

Recovery Recover_Interrupted_Changes(ProgramState& st)
{
    ExclusiveDataAccess exclusive(st);
    const Recovery result = Finish_Pending_Change(st);
    removeLeftovers(st.folders.dataFolder);
    if (st.folders.configFolder != st.folders.dataFolder)
        removeLeftovers(st.folders.configFolder);
    if (!st.folders.programFolder.empty())
        removeLeftovers(Last_Good_Folder(st));
    return result;
}

}  // namespace vx
