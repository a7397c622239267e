/*
 * One flock on an open descriptor of the folder. Every way to lock goes through take, which opens
 * the folder once and keeps the descriptor while the folder stays the same. A new mode is taken by
 * converting the held lock in place. After a failed conversion, the descriptor stays open with
 * mode None, so relock can try again.
 */
#include "platform/data_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vx {

DataLock::~DataLock() { unlock(); }

bool DataLock::lock(const std::string& folder, LockMode mode) { return take(folder, mode, true); }

bool DataLock::tryLock(const std::string& folder, LockMode mode) { return take(folder, mode, false); }

// Needs only the descriptor, which a failed conversion keeps, not a held lock.
bool DataLock::relock(LockMode mode) { return fd_ >= 0 && take(folder_, mode, true); }

bool DataLock::take(const std::string& folder, LockMode mode, bool wait)
{
    if (mode == LockMode::None) {
        unlock();
        return true;
    }
    // Another folder drops the old lock and its descriptor first.
    if (fd_ >= 0 && folder != folder_)
        unlock();
    if (fd_ < 0) {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return false;
        folder_ = folder;
    }
    // Asking for the mode already held makes no flock call.
    if (mode == mode_)
        return true;
    const int operation = (mode == LockMode::Shared ? LOCK_SH : LOCK_EX) | (wait ? 0 : LOCK_NB);
    int rc;
    // A signal that interrupts the wait is not a failure: the same request is made again.
    do
        rc = ::flock(fd_, operation);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // A conversion drops the old lock before it takes the new one, so a
        // failed one leaves none.
        if (mode_ == LockMode::None) {
            ::close(fd_);
            fd_ = -1;
        }
        mode_ = LockMode::None;
        return false;
    }
    mode_ = mode;
    return true;
}

void DataLock::unlock()
{
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    // Also resets the state when nothing was held.
    fd_ = -1;
    mode_ = LockMode::None;
}

}  // namespace vx
