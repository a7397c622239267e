#pragma once
// The data lock: one flock() on the program's configuration folder, taken by
// every process that reads or writes the program folder's data. Shared while
// a process reads the data (or keeps tables loaded from them), exclusive
// while it changes them or finishes an interrupted change. The folder itself
// is locked, so no lock file is needed and a read-only installation can be
// locked too.
#include <string>

namespace vx {

enum class LockMode { None, Shared, Exclusive };

class DataLock {
public:
    DataLock() = default;
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    // Locks the folder in the mode, waiting for other processes (a held lock
    // is converted). False when the folder cannot be opened.
    bool lock(const std::string& folder, LockMode mode);
    // As lock(), but gives up at once when another process holds the lock.
    bool tryLock(const std::string& folder, LockMode mode);
    // Back to mode (Shared or Exclusive) on the folder already locked.
    bool relock(LockMode mode);
    void unlock();

    LockMode mode() const { return mode_; }
    const std::string& folder() const { return folder_; }

private:
    bool take(const std::string& folder, LockMode mode, bool wait);

    std::string folder_;
    int fd_ = -1;
    LockMode mode_ = LockMode::None;
};

}  // namespace vx
