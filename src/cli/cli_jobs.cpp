/*
 * Fans work(i) out to forked worker processes and puts their results back in index order. Workers
 * take indexes from one atomic counter in shared anonymous memory. Each worker writes its results,
 * framed by HeadWriter, into its own pipe. The parent polls all pipes and feeds each pipe's bytes
 * to that worker's Incoming, which rebuilds each FileResult; a map holds the results until every
 * lower index has been emitted. With one job, one file, or no shared counter or worker to be had,
 * everything runs in this process.
 */
#include "cli/cli_jobs.h"

#include "platform/file_ops.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vx::cli {
namespace {

// A result travels through the worker's pipe as the size of its head, the
// head (index, counts, the document's name when found on the way, the sizes
// of the two texts) and then the two texts as they are, so that the lines are
// copied no more than they must be.
class HeadWriter {
public:
    // Copies the value's bytes in native layout; both ends are the same program on the same
    // machine after fork.
    template <typename T>
    void put(T value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void putText(std::string_view text)
    {
        put<std::uint64_t>(text.size());
        bytes_.append(text);
    }
    // Prefixes the head with its own size as eight bytes, which the reader takes first to size its
    // buffer.
    std::string framed() const
    {
        const std::uint64_t size = bytes_.size();
        return std::string(reinterpret_cast<const char*>(&size), sizeof size) + bytes_;
    }

private:
    std::string bytes_;
};

class HeadReader {
public:
    explicit HeadReader(std::string_view bytes) : bytes_(bytes) {}
    template <typename T>
    T get()
    {
        // A head cut short yields zero-valued fields instead of a read past the bytes.
        T value{};
        if (bytes_.size() >= sizeof value) {
            std::memcpy(&value, bytes_.data(), sizeof value);
            bytes_.remove_prefix(sizeof value);
        }
        return value;
    }
    std::string getText()
    {
        // The length is clamped to what is left, so a bad size cannot reach beyond the head.
        const std::size_t size = std::min<std::uint64_t>(get<std::uint64_t>(), bytes_.size());
        std::string text(bytes_.substr(0, size));
        bytes_.remove_prefix(size);
        return text;
    }

private:
    std::string_view bytes_;
};

// The field order here must match the Head case of Incoming::advance. out and err follow the head
// unframed; only their sizes are in it.
bool sendResult(int fd, std::size_t index, const FileResult& r)
{
    HeadWriter head;
    head.put<std::uint64_t>(index);
    head.put<std::uint8_t>(r.failed);
    head.put<std::int64_t>(r.words);
    head.put<std::int64_t>(r.found);
    head.put<std::uint64_t>(r.byRecord.size());
    for (const auto& [record, count] : r.byRecord) {
        head.put<std::int32_t>(record);
        head.put<std::int64_t>(count);
    }
    head.putText(r.shown);
    head.put<std::uint64_t>(r.out.size());
    head.put<std::uint64_t>(r.err.size());
    return files::writeAll(fd, head.framed()) && files::writeAll(fd, r.out) && files::writeAll(fd, r.err);
}

[[noreturn]] void runWorker(int fd, std::atomic<std::size_t>& next, std::size_t count,
                            const std::function<FileResult(std::size_t)>& work)
{
    // fetch_add on the shared counter hands each index to exactly one process. A worker stops when
    // it draws an index at or past count.
    for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1))
        if (!sendResult(fd, i, work(i)))
            _exit(1);
    _exit(0);
}

// What the parent reads from one worker: the results one by one, each read
// straight into its place.
class Incoming {
public:
    // Reads what the pipe holds, up to the end of the part being read.
    // False at the end of the pipe or on an error.
    bool read(int fd)
    {
        // One read per call, bounded by what the current part still lacks, so a read never spans
        // two parts.
        std::string& target = current();
        const ssize_t n = ::read(fd, target.data() + got_, target.size() - got_);
        if (n < 0 && errno == EINTR)
            return true;
        if (n <= 0)
            return false;
        got_ += static_cast<std::size_t>(n);
        // Whole parts, empty ones included, lead on to the next.
        while (got_ == current().size())
            advance();
        return true;
    }

    // Hands over each whole result that came in.
    template <typename F>
    void takeWhole(F&& f)
    {
        for (auto& [index, result] : whole_)
            f(index, result);
        whole_.clear();
    }

private:
    enum class Part { HeadSize, Head, Out, Err };

    std::string& current()
    {
        return part_ == Part::HeadSize ? headSize_ : part_ == Part::Head ? head_ : part_ == Part::Out ? result_.out : result_.err;
    }

    // Moves on to the next part.
    void advance()
    {
        got_ = 0;
        switch (part_) {
        case Part::HeadSize: {
            std::uint64_t size = 0;
            std::memcpy(&size, headSize_.data(), sizeof size);
            head_.assign(size, '\0');
            part_ = Part::Head;
            break;
        }
        case Part::Head: {
            HeadReader in(head_);
            index_ = in.get<std::uint64_t>();
            result_.failed = in.get<std::uint8_t>() != 0;
            result_.words = in.get<std::int64_t>();
            result_.found = in.get<std::int64_t>();
            for (auto n = in.get<std::uint64_t>(); n > 0; --n) {
                const auto record = in.get<std::int32_t>();
                result_.byRecord[record] = in.get<std::int64_t>();
            }
            result_.shown = in.getText();
            result_.out.assign(in.get<std::uint64_t>(), '\0');
            result_.err.assign(in.get<std::uint64_t>(), '\0');
            part_ = Part::Out;
            break;
        }
        case Part::Out:
            part_ = Part::Err;
            break;
        case Part::Err:
            whole_.emplace_back(index_, std::move(result_));
            result_ = FileResult();
            part_ = Part::HeadSize;
            break;
        }
    }

    Part part_ = Part::HeadSize;
    std::string headSize_ = std::string(sizeof(std::uint64_t), '\0');
    std::string head_;
    std::size_t got_ = 0;
    std::size_t index_ = 0;
    FileResult result_;
    std::vector<std::pair<std::size_t, FileResult>> whole_;
};

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    Incoming incoming;
};

}  // namespace

int Available_Processors()
{
    // The affinity mask limits the count to the CPUs this process may use. The online count is the
    // fallback, and both give at least 1.
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

void Run_Jobs(std::size_t count, int jobs, const std::function<FileResult(std::size_t)>& work,
              const std::function<void(std::size_t, FileResult&)>& emit)
{
    // A jobs value below 1 counts as 1, and there are never more workers than files. For example,
    // jobs 8 over 3 files gives 3 workers, and 0 files runs the empty serial loop.
    const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), count);
    if (workers <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            FileResult r = work(i);
            emit(i, r);
        }
        return;
    }
    // The counter must sit in MAP_SHARED memory so that every forked worker sees the same one;
    // without it, the work runs serially.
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
        // Room for a file's lines in the pipe: fewer switches between worker and reader.
        fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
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
        running.push_back({pid, fds[0], Incoming()});
    }
    // Running with only the workers made so far is enough, as the counter spreads all indexes over
    // them; with none at all, the work runs serially.
    if (running.empty()) {
        munmap(shared, sizeof(std::atomic<std::size_t>));
        Run_Jobs(count, 1, work, emit);
        return;
    }

    std::map<std::size_t, FileResult> waiting;
    std::size_t emitted = 0;
    auto emitReady = [&] {
        // Emits the consecutive run starting at emitted. If 2 and 0 are waiting, 0 goes out and 2
        // stays until 1 arrives.
        for (auto it = waiting.find(emitted); it != waiting.end(); it = waiting.find(emitted)) {
            emit(emitted++, it->second);
            waiting.erase(it);
        }
    };
    std::vector<pollfd> polled;
    for (;;) {
        polled.clear();
        for (const Worker& w : running)
            if (w.fd >= 0)
                polled.push_back({w.fd, POLLIN, 0});
        if (polled.empty())
            break;
        // Blocks until some pipe is readable or hung up. A signal retries, and any other error
        // ends the loop.
        if (poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (Worker& w : running) {
            if (w.fd < 0)
                continue;
            const auto p = std::find_if(polled.begin(), polled.end(), [&](const pollfd& f) { return f.fd == w.fd; });
            // Any revents, hang-up included, leads to one read. A read that finds end of file or
            // an error closes the pipe.
            if (p == polled.end() || !p->revents)
                continue;
            if (!w.incoming.read(w.fd)) {
                ::close(w.fd);
                w.fd = -1;
            }
            w.incoming.takeWhole([&](std::size_t index, FileResult& r) { waiting.emplace(index, std::move(r)); });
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
