#pragma once
// The single-instance rule: a per-user lock file held with flock() for the
// life of the first copy, and a small shared-memory cell in which the first
// copy may leave a handle of its main window for a second copy to raise.
// The lock file lives in the runtime folder; when that cannot hold it, in
// the per-user configuration folder ($XDG_CONFIG_HOME/verbatrix). The holder
// writes who it is into the file, so that a refused process can say who runs.
#include <cstdint>
#include <string>

namespace vx {

class SingleInstanceLock {
public:
    // name: file name of the lock under the runtime folder (or a full path,
    // then without a fallback).
    explicit SingleInstanceLock(std::string name = "verbatrix.lock");
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the lock; false when another copy
    // holds it (or no lock file can be made, see failed()). holder: what this
    // process is ("window", "command"), left in the file for others.
    bool acquire(const std::string& holder = {});
    bool failed() const { return failed_; }
    // What the process holding the lock wrote (empty when unknown).
    std::string holder() const;
    void release();
    // The lock file in use (the fallback's once the runtime folder failed).
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string fallback_;
    int fd_ = -1;
    bool failed_ = false;
};

// A 64-bit cell in POSIX shared memory, shared by every copy of the program.
class RunningWindowCell {
public:
    explicit RunningWindowCell(std::string name = "/verbatrix-running-window");
    std::uint64_t read() const;
    bool write(std::uint64_t value) const;
    void remove() const;

private:
    std::string name_;
};

}  // namespace vx
