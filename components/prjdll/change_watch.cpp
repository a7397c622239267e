/*
 * Keeps one inotify descriptor for the watched document's folder, made on the first watch() and
 * closed only by the destructor. watch() records the full path and the file's name within its
 * folder, adds the folder watch and takes the file's status as the baseline. changed() asks the
 * queued events while the watch lives, and otherwise compares the file's status with the last one
 * taken. drain() empties the queue and drops to the status comparison when the folder's own watch
 * ends.
 */
#include "change_watch.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::prjdll {

namespace {

// Covers writes, attribute changes, and files made, removed or renamed into or out of the folder,
// so a file rewritten in place and one replaced under its name both show. The two SELF events
// report the folder itself going away.
constexpr std::uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE |
                                  IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

ChangeWatch::~ChangeWatch()
{
    if (fd_ >= 0)
        close(fd_);
}

void ChangeWatch::watch(const std::string& path)
{
    stop();
    path_ = path;
    const std::size_t slash = path.find_last_of('/');
    // A bare name is looked for in the current folder and "/x" in the root: "/x" gives slash 0,
    // folder "/" and name "x", while "a/b.txt" gives folder "a" and name "b.txt".
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    // The descriptor is reused by later watch() calls; stop() removes only the watch, not the
    // descriptor.
    if (fd_ < 0)
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0)
        watch_ = inotify_add_watch(fd_, folder.c_str(), kEvents | IN_ONLYDIR);
    // The baseline for the status comparison, which changed() uses when the watch could not be
    // added.
    last_ = identity();
}

void ChangeWatch::stop()
{
    if (fd_ >= 0 && watch_ >= 0)
        inotify_rm_watch(fd_, watch_);
    watch_ = -1;
    path_.clear();
    name_.clear();
    drain();
}

ChangeWatch::Identity ChangeWatch::identity() const
{
    Identity id;
    struct stat st;
    // No path or a missing file gives the default Identity, whose size is -1, so a file that
    // appears or vanishes differs from what was last seen.
    if (path_.empty() || ::stat(path_.c_str(), &st) != 0)
        return id;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modified = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    id.changed = st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
    return id;
}

bool ChangeWatch::changed()
{
    if (watch_ >= 0)
        return drain();
    if (path_.empty())
        return false;
    const Identity now = identity();
    const bool differs = !(now == last_);
    last_ = now;
    return differs;
}

bool ChangeWatch::drain()
{
    if (fd_ < 0)
        return false;
    // Asking how many bytes wait is the cheapest look the kernel offers
    // (cheaper than a read that finds nothing), and this runs before every word.
    int waiting = 0;
    if (ioctl(fd_, FIONREAD, &waiting) == 0 && waiting == 0)
        return false;
    bool hit = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        // The descriptor is non-blocking, so once the queue is empty read returns -1 and the loop
        // ends.
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            if (e->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                // The folder itself went away: its watch is gone, so fall
                // back to looking at the file's status.
                if (e->wd == watch_) {
                    watch_ = -1;
                    last_ = identity();
                    hit = true;
                }
            } else if ((e->mask & IN_Q_OVERFLOW) || (e->len > 0 && std::strcmp(e->name, name_.c_str()) == 0)) {
                // An overflow may have dropped events about the file, so it counts as a hit; with
                // no name, as after stop(), nothing counts.
                if (!name_.empty())
                    hit = true;
            }
            // Each event is followed by its name, padded to len bytes, and the next event starts
            // after it.
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    return hit;
}

}  // namespace vx::prjdll
