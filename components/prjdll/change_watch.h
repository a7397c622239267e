#pragma once
// Tells whether the document file may have changed on disk since the last
// look, cheaply enough to ask before every word: an inotify watch on the
// document's folder (events naming the file, however it was rewritten or
// replaced), or, where inotify is not available, the file's status.
#include <string>
#include <sys/types.h>

namespace vx::prjdll {

class ChangeWatch {
public:
    ChangeWatch() = default;
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Starts watching the file (before it is read, so no change is missed).
    void watch(const std::string& path);
    void stop();

    // True when something may have happened to the file since the last call.
    // A change of our own shows here too; the caller compares contents.
    bool changed();

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        long long modified = 0, changed = 0;
        bool operator==(const Identity&) const = default;
    };
    Identity identity() const;
    bool drain();  // reads pending events; true when one may concern the file

    std::string path_, name_;
    int fd_ = -1;
    int watch_ = -1;
    Identity last_;
};

}  // namespace vx::prjdll
