/*
 * Reads, saves and names the document file on disk. Read_File checks a path with stat, opens it
 * without blocking, checks the opened descriptor again with fstat, and reads it in 64 KiB chunks
 * up to a byte limit. On any failure it leaves the output empty. Save_File writes the bytes to a
 * temporary file in the target's folder, copies the target's permission bits, flushes it and
 * renames it over the target. It then flushes the folder. Backup_Name puts ".backup" before the
 * extension of the file name. writeAll and folderOf are helpers for the save.
 */
#include "file_store.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::prjdll {

namespace {

// Retries a write that was interrupted, and counts a short write as progress. A write that returns
// 0 or fails for any other reason ends the loop with false.
bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Examples: "docs/a.txt" gives "docs", "/a.txt" gives "/", and "a.txt" gives ".".
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

FileProblem Read_File(const std::string& path, std::size_t limit, std::string& bytes, int* error)
{
    bytes.clear();
    struct stat st;
    // error is set only where errno comes from a failed call. ENOENT or ENOTDIR means the file is
    // missing; any other errno means it is there but unreadable.
    if (stat(path.c_str(), &st) != 0) {
        if (error)
            *error = errno;
        return errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable;
    }
    if (!S_ISREG(st.st_mode))
        return FileProblem::NotRegular;
    if (static_cast<std::uint64_t>(st.st_size) > limit)
        return FileProblem::TooLarge;
    // Non-blocking, in case the file was swapped for a FIFO since the look.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (error)
            *error = errno;
        return errno == ENOENT ? FileProblem::Missing : FileProblem::Unreadable;
    }
    FileProblem problem = FileProblem::None;
    // The check is repeated on the descriptor, because the path may now name another file than the
    // one stat looked at.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        problem = FileProblem::NotRegular;
    else if (static_cast<std::uint64_t>(st.st_size) > limit)
        problem = FileProblem::TooLarge;
    if (problem == FileProblem::None) {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                if (error)
                    *error = errno;
                problem = FileProblem::Unreadable;
                break;
            }
            // The limit is checked again while reading, because a file that grows after fstat
            // could otherwise be read past the limit.
            if (bytes.size() + static_cast<std::size_t>(n) > limit) {
                problem = FileProblem::TooLarge;
                break;
            }
            if (n == 0)
                break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fd);
    if (problem != FileProblem::None)
        std::string().swap(bytes);
    return problem;
}

std::string Resolved_Path(const std::string& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string out(resolved);
    std::free(resolved);
    return out;
}

bool Save_File(const std::string& path, const std::string& bytes)
{
    // path names the file itself (see Resolved_Path), so that a symbolic
    // link to the document stays a link.
    // A read-only document stays as it is, even for a user who could
    // replace it by renaming.
    struct stat current;
    // A target that has no write bits, or that this process may not write, is refused. A target
    // that does not exist yet passes, and is created.
    if (stat(path.c_str(), &current) == 0 && ((current.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0))
        return false;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Example: "/d/letter.odt" gives "/d/.letter.odt.vxtmp-XXXXXX", and mkostemp fills in the X's.
    // The temporary file sits in the same folder, so the rename stays within one file system.
    std::string temporary = folderOf(path) + "/." + name + ".vxtmp-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    // A new file gets 0644. An existing file keeps all of its mode bits, including the setuid,
    // setgid and sticky bits.
    mode_t mode = 0644;
    if (stat(path.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    bool ok = writeAll(fd, bytes) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    // close is called even when an earlier step failed, and its failure also fails the save.
    ok = close(fd) == 0 && ok;
    if (ok)
        ok = rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    // The folder is flushed so that the rename itself is on disk. A failure here is ignored, and
    // the save still counts as done.
    const int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

std::string Backup_Name(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // The dot must fall inside the file name and not begin it. "dir.v2/notes" and ".profile" both
    // get ".backup" at the end.
    if (dot == std::string::npos || dot <= nameStart)
        return path + ".backup";
    return path.substr(0, dot) + ".backup" + path.substr(dot);
}

}  // namespace vx::prjdll
