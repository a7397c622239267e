/*
 * Keeps one running copy per user. SingleInstanceLock holds an exclusive, non-blocking flock on a
 * lock file in the runtime folder, or in the configuration folder when that open fails, and leaves
 * the holder's text in the file for holder() to read. RunningWindowCell keeps one 64-bit value in
 * a shared-memory object whose name carries the user id.
 */
#include "platform/single_instance.h"

#include "platform/user_dirs.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vx {
namespace {

std::string userSuffixed(std::string name)
{
    // For example, "/verbatrix-running-window" for uid 1000 becomes
    // "/verbatrix-running-window-1000".
    return name + "-" + std::to_string(static_cast<long>(getuid()));
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(std::string name)
{
    if (name.find('/') != std::string::npos) {
        path_ = std::move(name);
    } else {
        path_ = userRuntimeDir() + "/" + name;
        fallback_ = userConfigHome() + "/verbatrix/" + name;
    }
}

SingleInstanceLock::~SingleInstanceLock() { release(); }

bool SingleInstanceLock::acquire(const std::string& holder)
{
    // Calling acquire again while the lock is held does nothing and returns true.
    if (fd_ >= 0)
        return true;
    failed_ = false;
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && !fallback_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(fallback_).parent_path(), ec);
        fd = ::open(fallback_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            path_ = fallback_;
    }
    // failed_ marks only the case where no lock file could be opened; losing the lock to another
    // copy returns false with failed_ cleared.
    if (fd < 0) {
        failed_ = true;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    // The file is emptied before the holder text goes in, so no text from an earlier holder stays
    // behind; the write's result is ignored.
    if (::ftruncate(fd_, 0) == 0 && !holder.empty())
        (void)!::pwrite(fd_, holder.data(), holder.size(), 0);
    return true;
}

std::string SingleInstanceLock::holder() const
{
    char text[64] = {};
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    // At most 63 bytes are read, so a longer holder text comes back cut.
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    ::close(fd);
    return n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
}

void SingleInstanceLock::release()
{
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

RunningWindowCell::RunningWindowCell(std::string name) : name_(userSuffixed(std::move(name))) {}

std::uint64_t RunningWindowCell::read() const
{
    const int fd = ::shm_open(name_.c_str(), O_RDONLY, 0600);
    if (fd < 0)
        return 0;
    std::uint64_t value = 0;
    // A missing cell or a short read gives 0.
    if (::pread(fd, &value, sizeof value, 0) != static_cast<ssize_t>(sizeof value))
        value = 0;
    ::close(fd);
    return value;
}

bool RunningWindowCell::write(std::uint64_t value) const
{
    const int fd = ::shm_open(name_.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::pwrite(fd, &value, sizeof value, 0) == static_cast<ssize_t>(sizeof value);
    ::close(fd);
    return ok;
}

void RunningWindowCell::remove() const { ::shm_unlink(name_.c_str()); }

}  // namespace vx
