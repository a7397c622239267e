#pragma once
// The language server's wire: JSON-RPC messages framed by a Content-Length
// header, read from a file descriptor without blocking the server's timer and
// written whole to another.
#include <nlohmann/json.hpp>

#include <string>

namespace vx::lsp {

enum class ReadResult {
    Message,     // a whole message body is in the out parameter
    BadHeader,   // a header block without a usable Content-Length; skipped
    NeedMore,    // no whole message buffered yet
    End,         // the input ended (a message cut short counts as the end)
};

class MessageReader {
public:
    explicit MessageReader(int fd) : fd_(fd) {}

    // Waits at most timeoutMs (negative: forever) for input and buffers what
    // came. False once the input has ended.
    bool fill(int timeoutMs);

    // The next buffered message body, if a whole one is there.
    ReadResult next(std::string& body);

private:
    int fd_;
    std::string buffer_;
    bool ended_ = false;
};

// Writes one message with its header; false when the output is gone.
bool Write_Message(int fd, const nlohmann::json& message);
// The same for a message already written as JSON text.
bool Write_Message_Text(int fd, std::string_view body);

// The largest message body the server accepts (a larger one is refused as a
// bad header and skipped).
inline constexpr std::size_t kMaxMessageBytes = 256u << 20;

}  // namespace vx::lsp
