#include "platform/single_instance.h"

#include "platform/user_dirs.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

namespace vx {
namespace {

std::string userSuffixed(std::string name)
{
    return name + "-" + std::to_string(static_cast<long>(getuid()));
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(std::string name)
    : path_(name.find('/') != std::string::npos ? std::move(name) : userRuntimeDir() + "/" + name)
{
}

SingleInstanceLock::~SingleInstanceLock() { release(); }

bool SingleInstanceLock::acquire()
{
    if (fd_ >= 0)
        return true;
    failed_ = false;
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        failed_ = true;
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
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
