/*
 * Frames JSON-RPC messages with a Content-Length header over file descriptors. MessageReader::fill
 * waits in poll for at most the given time and appends whatever arrives to its buffer; next then
 * cuts whole messages off the front of that buffer. The caller alternates fill and next, so it can
 * run a timer between waits. Writing sends the header and the body together with writev and
 * continues after partial writes.
 */
#include "cli/lsp/lsp_transport.h"

#include <cerrno>
#include <charconv>
#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

namespace vx::lsp {
namespace {

// The value of the Content-Length field of a header block, or -1.
long long contentLength(std::string_view header)
{
    static constexpr std::string_view kField = "content-length:";
    size_t lineStart = 0;
    while (lineStart < header.size()) {
        size_t lineEnd = header.find("\r\n", lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = header.size();
        std::string_view line = header.substr(lineStart, lineEnd - lineStart);
        // A line must be longer than the field name, so a field with no value is passed over. The
        // name matches in any case, and the value, once trimmed of blanks and tabs, must consist
        // of digits only.
        if (line.size() > kField.size()) {
            bool same = true;
            for (size_t i = 0; i < kField.size() && same; ++i)
                same = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i]))) == kField[i];
            if (same) {
                std::string_view value = line.substr(kField.size());
                while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                    value.remove_prefix(1);
                while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
                    value.remove_suffix(1);
                long long n = -1;
                const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
                if (r.ec != std::errc() || r.ptr != value.data() + value.size() || n < 0)
                    return -1;
                return n;
            }
        }
        // Skips the CR LF; the last line has none, so this steps past the end and stops the loop.
        lineStart = lineEnd + 2;
    }
    return -1;
}

}  // namespace

bool MessageReader::fill(int timeoutMs)
{
    if (ended_)
        return false;
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    // An interrupted wait counts as no input yet; other poll errors return false without marking
    // the input ended.
    if (ready < 0)
        return errno == EINTR;
    if (ready == 0)
        return true;
    char chunk[1 << 16];
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    // Interrupted or would-block reads are left for the next fill; any other error ends the input,
    // as end of file does below.
    if (n < 0)
        return errno == EINTR || errno == EAGAIN ? true : (ended_ = true, false);
    if (n == 0) {
        ended_ = true;
        return false;
    }
    buffer_.append(chunk, static_cast<size_t>(n));
    return true;
}

ReadResult MessageReader::next(std::string& body)
{
    const size_t headerEnd = buffer_.find("\r\n\r\n");
    if (headerEnd == std::string::npos) {
        // A header that never ends is not waited for beyond a sane size.
        if (buffer_.size() > 64 * 1024) {
            buffer_.clear();
            return ReadResult::BadHeader;
        }
        return ended_ ? ReadResult::End : ReadResult::NeedMore;
    }
    const long long length = contentLength(std::string_view(buffer_).substr(0, headerEnd));
    const size_t bodyStart = headerEnd + 4;
    // Only the header block is dropped here, and reading goes on from the bytes after it.
    if (length < 0 || static_cast<unsigned long long>(length) > kMaxMessageBytes) {
        buffer_.erase(0, bodyStart);
        return ReadResult::BadHeader;
    }
    // A body that is cut short is waited for, unless the input has ended, in which case it is
    // reported as End.
    if (buffer_.size() - bodyStart < static_cast<size_t>(length))
        return ended_ ? ReadResult::End : ReadResult::NeedMore;
    body.assign(buffer_, bodyStart, static_cast<size_t>(length));
    buffer_.erase(0, bodyStart + static_cast<size_t>(length));
    return ReadResult::Message;
}

bool Write_Message(int fd, const nlohmann::json& message)
{
    // Strings that are not valid UTF-8 are replaced during dumping rather than raising an
    // exception.
    return Write_Message_Text(fd, message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool Write_Message_Text(int fd, std::string_view body)
{
    const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    iovec parts[2] = {{const_cast<char*>(header.data()), header.size()}, {const_cast<char*>(body.data()), body.size()}};
    int first = 0;
    while (first < 2) {
        const ssize_t n = ::writev(fd, parts + first, 2 - first);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        size_t done = static_cast<size_t>(n);
        // Parts written in full are skipped, and the rest of a partly written part is kept.
        // Example: with a 22-byte header and a 100-byte body, a write of 30 bytes moves past the
        // header and leaves the body starting at its byte 8, with 92 bytes to go.
        while (first < 2 && done >= parts[first].iov_len) {
            done -= parts[first].iov_len;
            ++first;
        }
        if (first < 2) {
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + done;
            parts[first].iov_len -= done;
        }
    }
    return true;
}

}  // namespace vx::lsp
