/*
 * Whole-file helpers over POSIX calls and stdio. writeAtomically sends the bytes through writeAll
 * to the target's temporary name, syncs them to disk and renames the temporary over the target,
 * unlinking it on any failure. copyAtomically reads the source with readWhole and then writes it
 * the same way.
 */
#include "platform/file_ops.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vx::files {
namespace {

constexpr std::string_view kTempSuffix = ".vxtmp";

}  // namespace

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes also counts as failure, so the loop cannot spin on a descriptor
        // that takes nothing.
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string temporaryNameFor(const std::string& path) { return path + std::string(kTempSuffix); }

bool isTemporaryName(const std::string& fileName)
{
    // The name must be longer than the suffix, so a file named ".vxtmp" alone is not taken as a
    // leftover.
    return fileName.size() > kTempSuffix.size() && fileName.ends_with(kTempSuffix);
}

bool readWhole(const std::string& path, std::string& out)
{
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        out.append(buffer, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool writeAtomically(const std::string& path, std::string_view bytes)
{
    const std::string temp = temporaryNameFor(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close runs even when the write or fsync failed, so the descriptor is not leaked; a failing
    // close also fails the whole write.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        // errno is kept across the unlink, so the caller sees the cause of the failed step and not
        // of the cleanup.
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
    }
    return ok;
}

bool copyAtomically(const std::string& from, const std::string& to)
{
    std::string bytes;
    if (!readWhole(from, bytes))
        return false;
    return writeAtomically(to, bytes);
}

bool exists(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

// A path that is already gone counts as removed.
bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace vx::files

namespace vx::files {
bool isReadOnly(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}
}  // namespace vx::files
