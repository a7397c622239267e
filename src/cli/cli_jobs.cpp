#include "cli/cli_jobs.h"

#include "platform/file_ops.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vx::cli {
namespace {

// A result travels through the worker's pipe as one frame: its size, then
// the fields in order.
class FrameWriter {
public:
    template <typename T>
    void put(T value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put(const std::string& text)
    {
        put<std::uint64_t>(text.size());
        bytes_ += text;
    }
    std::string framed() const
    {
        std::string frame;
        const std::uint64_t size = bytes_.size();
        frame.append(reinterpret_cast<const char*>(&size), sizeof size);
        return frame + bytes_;
    }

private:
    std::string bytes_;
};

class FrameReader {
public:
    explicit FrameReader(std::string_view bytes) : bytes_(bytes) {}
    template <typename T>
    T get()
    {
        T value{};
        std::memcpy(&value, bytes_.data(), sizeof value);
        bytes_.remove_prefix(sizeof value);
        return value;
    }
    std::string text()
    {
        const auto size = get<std::uint64_t>();
        std::string out(bytes_.substr(0, size));
        bytes_.remove_prefix(size);
        return out;
    }

private:
    std::string_view bytes_;
};

std::string frameOf(std::size_t index, const FileResult& r)
{
    FrameWriter w;
    w.put<std::uint64_t>(index);
    w.put<std::uint8_t>(r.failed);
    w.put<std::int64_t>(r.words);
    w.put<std::int64_t>(r.found);
    w.put<std::uint64_t>(r.byRecord.size());
    for (const auto& [record, count] : r.byRecord) {
        w.put<std::int32_t>(record);
        w.put<std::int64_t>(count);
    }
    w.put(r.out);
    w.put(r.err);
    return w.framed();
}

std::size_t resultOf(std::string_view frame, FileResult& r)
{
    FrameReader in(frame);
    const auto index = in.get<std::uint64_t>();
    r.failed = in.get<std::uint8_t>() != 0;
    r.words = in.get<std::int64_t>();
    r.found = in.get<std::int64_t>();
    for (auto n = in.get<std::uint64_t>(); n > 0; --n) {
        const auto record = in.get<std::int32_t>();
        r.byRecord[record] = in.get<std::int64_t>();
    }
    r.out = in.text();
    r.err = in.text();
    return index;
}

[[noreturn]] void runWorker(int fd, std::atomic<std::size_t>& next, std::size_t count,
                            const std::function<FileResult(std::size_t)>& work)
{
    for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1))
        if (!files::writeAll(fd, frameOf(i, work(i))))
            _exit(1);
    _exit(0);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;  // bytes read that do not make a whole frame yet
};

}  // namespace

int Available_Processors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

void Run_Jobs(std::size_t count, int jobs, const std::function<FileResult(std::size_t)>& work,
              const std::function<void(std::size_t, FileResult&)>& emit)
{
    const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), count);
    if (workers <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            FileResult r = work(i);
            emit(i, r);
        }
        return;
    }
    void* shared = mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        Run_Jobs(count, 1, work, emit);
        return;
    }
    auto* next = new (shared) std::atomic<std::size_t>(0);
    std::fflush(nullptr);  // nothing buffered before the fork is written twice
    std::vector<Worker> running;
    for (std::size_t w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0)
            break;
        const pid_t pid = fork();
        if (pid == 0) {
            ::close(fds[0]);
            for (const Worker& other : running)
                ::close(other.fd);
            runWorker(fds[1], *next, count, work);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            break;
        }
        running.push_back({pid, fds[0], {}});
    }
    if (running.empty()) {
        munmap(shared, sizeof(std::atomic<std::size_t>));
        Run_Jobs(count, 1, work, emit);
        return;
    }

    std::map<std::size_t, FileResult> waiting;
    std::size_t emitted = 0;
    auto emitReady = [&] {
        for (auto it = waiting.find(emitted); it != waiting.end(); it = waiting.find(emitted)) {
            emit(emitted++, it->second);
            waiting.erase(it);
        }
    };
    std::vector<pollfd> polled;
    char buffer[1 << 16];
    for (;;) {
        polled.clear();
        for (const Worker& w : running)
            if (w.fd >= 0)
                polled.push_back({w.fd, POLLIN, 0});
        if (polled.empty())
            break;
        if (poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (Worker& w : running) {
            if (w.fd < 0)
                continue;
            const auto p = std::find_if(polled.begin(), polled.end(), [&](const pollfd& f) { return f.fd == w.fd; });
            if (p == polled.end() || !p->revents)
                continue;
            const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ::close(w.fd);
                w.fd = -1;
                continue;
            }
            w.pending.append(buffer, static_cast<std::size_t>(n));
            std::uint64_t size = 0;
            while (w.pending.size() >= sizeof size) {
                std::memcpy(&size, w.pending.data(), sizeof size);
                if (w.pending.size() < sizeof size + size)
                    break;
                FileResult r;
                const std::size_t index = resultOf(std::string_view(w.pending).substr(sizeof size, size), r);
                waiting.emplace(index, std::move(r));
                w.pending.erase(0, sizeof size + size);
            }
        }
        emitReady();
    }
    for (const Worker& w : running)
        waitpid(w.pid, nullptr, 0);
    munmap(shared, sizeof(std::atomic<std::size_t>));
    // Files whose worker ended before it sent their result.
    for (; emitted < count; ++emitted) {
        if (!waiting.count(emitted)) {
            FileResult lost;  // failed without a message: the caller names the file
            lost.failed = true;
            waiting.emplace(emitted, std::move(lost));
        }
        emit(emitted, waiting.at(emitted));
    }
}

}  // namespace vx::cli
