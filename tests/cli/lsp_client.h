/*
 * Runs a language server as a child process and exchanges Content-Length framed JSON-RPC with it
 * over two pipes. The constructor forks and execs the binary with its stdin and stdout joined to
 * the pipes. send, request and notify frame each JSON body and write it. receive reads into one
 * shared buffer and splits whole messages off its front, so bytes read past one message wait for
 * the next call. receiveWhere, response and diagnostics drop messages that do not match. The
 * destructor closes input, then kills and reaps the child unless exitStatus already reaped it.
 */
#pragma once
// Starts the real `verbatrix-cli lsp` over a test installation and talks to
// it through pipes, as an editor would.
#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vx::test {

class LspClient {
public:
    using json = nlohmann::json;

    LspClient(const std::string& binary, const std::vector<std::string>& args, const std::vector<std::string>& env)
    {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[1]);
            ::close(out[0]);
            // Each entry is a "NAME=value" string; putenv keeps the pointer itself, which stays
            // valid because the child execs straight after.
            for (const std::string& e : env)
                ::putenv(const_cast<char*>(e.c_str()));
            // argv[0] is the binary path itself, followed by the arguments and the null terminator
            // that execv requires.
            std::vector<char*> argv{const_cast<char*>(binary.c_str())};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toServer_ = in[1];
        fromServer_ = out[0];
        ::signal(SIGPIPE, SIG_IGN);
    }

    ~LspClient()
    {
        // Closing input first lets the server see end of input, but it is killed straight after,
        // so the destructor never waits on a live server.
        closeInput();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fromServer_ >= 0)
            ::close(fromServer_);
    }

    void writeRaw(const std::string& bytes)
    {
        // Loops because a pipe write may take only part of the bytes; on an error or zero it stops
        // and leaves the rest unsent.
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(toServer_, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return;
            done += static_cast<size_t>(n);
        }
    }
    static std::string framed(const std::string& body)
    {
        // Example: body "{}" becomes "Content-Length: 2\r\n\r\n{}".
        return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    void send(const json& message) { writeRaw(framed(message.dump())); }
    void request(int id, const std::string& method, json params = json::object())
    {
        send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
    }
    void notify(const std::string& method, json params = json::object())
    {
        send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
    }
    void closeInput()
    {
        if (toServer_ >= 0)
            ::close(toServer_);
        // Resetting to -1 turns a second call, such as the destructor's, into a no-op.
        toServer_ = -1;
    }

    // The next message, or null when none came within the time.
    std::optional<json> receive(std::chrono::milliseconds wait = std::chrono::seconds(10))
    {
        // One deadline covers the whole call, however many reads it takes.
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            const size_t headerEnd = buffer_.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                // Takes the number after the first colon in the buffer; stoul skips the space and
                // stops at "\r", so "Content-Length: 2\r\n\r\n{}" gives 2.
                const size_t length = std::stoul(buffer_.substr(buffer_.find(':') + 1));
                // Example: in "Content-Length: 2\r\n\r\n{}", headerEnd is 17, so the body starts
                // at 21 and the buffer needs at least 23 bytes.
                if (buffer_.size() >= headerEnd + 4 + length) {
                    json message = json::parse(buffer_.substr(headerEnd + 4, length));
                    // Only this message is erased, so bytes of the next message that were already
                    // read stay for the following call.
                    buffer_.erase(0, headerEnd + 4 + length);
                    return message;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd p{fromServer_, POLLIN, 0};
            // A timeout or an interrupted poll loops back, and the deadline check then ends the
            // call.
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char chunk[65536];
            const ssize_t n = ::read(fromServer_, chunk, sizeof chunk);
            // End of file, when the server has closed its output, also gives nullopt, just as a
            // timeout does.
            if (n <= 0)
                return std::nullopt;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

    // The next message for which `wanted` holds (others are passed over).
    template <typename Pred>
    std::optional<json> receiveWhere(Pred wanted)
    {
        // Each receive gets its own full wait, so this keeps going as long as non-matching
        // messages keep arriving.
        while (auto m = receive())
            if (wanted(*m))
                return m;
        return std::nullopt;
    }
    std::optional<json> response(int id)
    {
        // Requiring that there is no "method" skips requests from the server that reuse the same
        // id.
        return receiveWhere([id](const json& m) { return m.contains("id") && m["id"] == id && !m.contains("method"); });
    }
    std::optional<json> diagnostics()
    {
        return receiveWhere([](const json& m) { return m.value("method", "") == "textDocument/publishDiagnostics"; });
    }

    // The exit status once the server ended, or -1 when it did not within the time.
    int exitStatus(std::chrono::milliseconds wait = std::chrono::seconds(10))
    {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            // WNOHANG polls every 10 ms rather than blocking; clearing pid_ keeps the destructor
            // from killing or waiting on a reaped process.
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                // A death by signal is reported as 128 plus the signal number, as shells do, so
                // SIGKILL gives 137.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            ::usleep(10000);
        }
        return -1;
    }

private:
    // The child's pid, which is -1 once exitStatus has reaped the child.
    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    // Bytes read from the server that have not yet been returned as a message.
    std::string buffer_;
};

}  // namespace vx::test
