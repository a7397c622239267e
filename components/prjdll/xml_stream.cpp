/*
 * Buffers each fed piece in pending_, and step() reports every complete item it can find. An item
 * cut off at a piece's end waits for the next feed; finish() runs step once more with atEnd set,
 * so such a remainder becomes a fault. base_ and line_ advance with each consumed byte, so the
 * handler gets offsets in the whole part. open_ keeps the open names for end-tag matching and the
 * depth limit.
 */
#include "xml_stream.h"

#include <algorithm>
#include <cstring>

namespace vx::prjdll {

namespace {

// Character data held back before it is reported in pieces.
constexpr std::size_t kTextPiece = 1 << 20;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isNameStart(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // Any byte from 0x80 up passes as a name character, so UTF-8 names are not checked further.
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_' || b == ':' || b >= 0x80;
}

bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool allSpace(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), isSpace);
}

}  // namespace

bool XmlStream::malformed(const char* what)
{
    // Only the first fault is kept, with the line on which the item being read starts; later calls
    // just return false.
    if (failure_.empty()) {
        failure_ = what;
        failureLine_ = line_;
    }
    return false;
}

bool XmlStream::feed(std::string_view bytes)
{
    if (!failure_.empty())
        return false;
    pending_.append(bytes);
    return step(false);
}

bool XmlStream::finish()
{
    // A remainder step(true) could not read, an element left open, or no element at all refuses
    // the part.
    if (!failure_.empty() || !step(true))
        return false;
    if (!pending_.empty())
        return malformed("the part ends inside markup");
    if (!rootSeen_)
        return malformed("the part holds no element");
    if (!open_.empty())
        return malformed(("the part ends inside the element " + open_.back()).c_str());
    return true;
}

bool XmlStream::step(bool atEnd)
{
    // at indexes pending_ and base_ moves with it, so inside the loop base_ is the part offset of
    // pending_[at].
    std::size_t at = 0;
    bool ok = true;
    // Moves the reading past n bytes, counting their lines.
    auto consume = [&](std::size_t n) {
        line_ += static_cast<std::size_t>(std::count(pending_.begin() + static_cast<std::ptrdiff_t>(at),
                                                     pending_.begin() + static_cast<std::ptrdiff_t>(at + n), '\n'));
        at += n;
        base_ += n;
    };
    const std::string_view all(pending_);
    // The mark is looked for only at the part's start; fewer than three bytes that could still
    // begin it make reading wait.
    if (base_ == 0 && !bomChecked_) {
        if (all.size() < 3 && !atEnd && std::string_view("\xEF\xBB\xBF").starts_with(all))
            return true;  // too little yet to tell
        bomChecked_ = true;
        if (all.starts_with("\xEF\xBB\xBF"))
            consume(3);  // a UTF-8 byte order mark
    }
    while (ok && at < pending_.size()) {
        const std::string_view rest = all.substr(at);
        if (rest[0] != '<') {
            std::size_t lt = rest.find('<');
            const bool complete = lt != std::string_view::npos;
            if (!complete) {
                // Character data with no '<' yet waits for more bytes, unless it has reached
                // kTextPiece or the part has ended.
                if (!atEnd && rest.size() < kTextPiece)
                    break;  // wait for the rest of the character data
                lt = rest.size();
                if (!atEnd && !open_.empty()) {
                    // A long run of character data goes in pieces, never cut
                    // inside a reference or a UTF-8 sequence.
                    const std::size_t amp = rest.rfind('&');
                    // An '&' with no ';' after it may be a reference cut off, so the piece stops
                    // before it; e.g. 'ab&am' is reported as 'ab'.
                    if (amp != std::string_view::npos && rest.find(';', amp) == std::string_view::npos)
                        lt = amp;
                    // Every trailing byte from 0x80 up is held back, not only an unfinished
                    // sequence; if nothing is left the whole stretch waits.
                    while (lt > 0 && static_cast<unsigned char>(rest[lt - 1]) >= 0x80)
                        --lt;
                    if (lt == 0)
                        break;
                }
            }
            const std::string_view raw = rest.substr(0, lt);
            if (open_.empty()) {
                if (!allSpace(raw)) {
                    ok = malformed("text stands outside the root element");
                    break;
                }
            } else {
                // For data split in two, the first piece has complete false and sets textSplit_,
                // so the last piece, though complete, is also not whole.
                const bool whole = complete && !textSplit_;
                if (!handler_.text(raw, static_cast<std::uint32_t>(base_), false, whole)) {
                    ok = false;
                    break;
                }
                textSplit_ = !complete;
            }
            consume(lt);
            continue;
        }
        textSplit_ = false;
        if (rest.size() < 2) {
            if (atEnd)
                ok = malformed("the part ends inside markup");
            break;
        }
        std::size_t end = std::string_view::npos;
        // An unterminated instruction, comment or CDATA section falls through to the wait at the
        // bottom, or a fault at the end.
        if (rest.starts_with("<?")) {
            end = rest.find("?>", 2);
            if (end != std::string_view::npos) {
                consume(end + 2);
                continue;
            }
        } else if (rest.starts_with("<!--")) {
            end = rest.find("-->", 4);
            if (end != std::string_view::npos) {
                consume(end + 3);
                continue;
            }
        } else if (rest.starts_with("<![CDATA[")) {
            end = rest.find("]]>", 9);
            if (end != std::string_view::npos) {
                if (open_.empty()) {
                    ok = malformed("character data stands outside the root element");
                    break;
                }
                if (!handler_.text(rest.substr(9, end - 9), static_cast<std::uint32_t>(base_ + 9), true, true)) {
                    ok = false;
                    break;
                }
                consume(end + 3);
                continue;
            }
        } else if (rest[1] == '!') {
            if (rest.starts_with("<!DOCTYPE")) {
                docType_ = true;
                ok = malformed("a document type declaration");
                break;
            }
            const bool maybe = std::string_view("<!DOCTYPE").starts_with(rest) || std::string_view("<!--").starts_with(rest) ||
                               std::string_view("<![CDATA[").starts_with(rest);
            if (!maybe || atEnd)
                ok = malformed("an unknown declaration");
            break;
        } else {
            // A start or end tag: up to its '>', quoted values skipped.
            char quote = 0;
            for (std::size_t k = 1; k < rest.size(); ++k) {
                const char c = rest[k];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                    else if (c == '<') {
                        k = rest.size();
                        break;
                    }
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    end = k;
                    break;
                } else if (c == '<') {
                    break;
                }
            }
            if (end != std::string_view::npos) {
                if (!tag(at, end + 1)) {
                    ok = false;
                    break;
                }
                consume(end + 1);
                continue;
            }
            // With no '>' before another '<' the tag cannot close; with no further '<' at all it
            // may still be arriving.
            if (rest.find('<', 1) != std::string_view::npos) {
                ok = malformed("a tag is not closed");
                break;
            }
        }
        if (atEnd)
            ok = malformed("the part ends inside markup");
        break;
    }
    // Reported bytes are dropped; views handed to the handler pointed into them, so they hold only
    // during the call.
    pending_.erase(0, at);
    return ok;
}

bool XmlStream::tag(std::size_t start, std::size_t length)
{
    const std::string_view body = std::string_view(pending_).substr(start + 1, length - 2);
    // These are the tag's part offsets, since base_ is that of pending_[start] while step() calls
    // this.
    const auto from = static_cast<std::uint32_t>(base_);
    const auto to = static_cast<std::uint32_t>(base_ + length);
    if (body.starts_with("/")) {
        std::string_view name = body.substr(1);
        // Blanks before '>' are allowed; the name must then equal the innermost open name exactly,
        // prefix included.
        while (!name.empty() && isSpace(name.back()))
            name.remove_suffix(1);
        if (open_.empty())
            return malformed("an end tag has no start tag");
        if (open_.back() != name)
            return malformed(("the end tag of " + open_.back() + " is missing").c_str());
        open_.pop_back();
        if (open_.empty())
            rootClosed_ = true;
        return handler_.endElement(name, from, to);
    }
    std::size_t k = 0;
    if (body.empty() || !isNameStart(body[0]))
        return malformed("a tag has no valid name");
    while (k < body.size() && isNameChar(body[k]))
        ++k;
    const std::string_view name = body.substr(0, k);
    attributes_.clear();
    bool empty = false;
    for (;;) {
        const std::size_t before = k;
        while (k < body.size() && isSpace(body[k]))
            ++k;
        if (k == body.size())
            break;
        if (body[k] == '/' && k + 1 == body.size()) {
            empty = true;
            break;
        }
        // k == before means no blank separates this attribute from the name or the previous value,
        // as in '<a b="1"c="2">'.
        if (k == before || !isNameStart(body[k]))
            return malformed("a tag holds something that is no attribute");
        const std::size_t nameStart = k;
        while (k < body.size() && isNameChar(body[k]))
            ++k;
        const std::string_view attribute = body.substr(nameStart, k - nameStart);
        while (k < body.size() && isSpace(body[k]))
            ++k;
        if (k == body.size() || body[k] != '=')
            return malformed("an attribute has no value");
        ++k;
        while (k < body.size() && isSpace(body[k]))
            ++k;
        if (k == body.size() || (body[k] != '"' && body[k] != '\''))
            return malformed("an attribute value is not quoted");
        const char quote = body[k];
        const std::size_t close = body.find(quote, k + 1);
        if (close == std::string_view::npos)
            return malformed("an attribute value is not closed");
        // Name and value are views into pending_, valid only until the handler's startElement
        // returns.
        attributes_.push_back({attribute, body.substr(k + 1, close - k - 1)});
        k = close + 1;
    }
    if (rootClosed_)
        return malformed("the part has a second root element");
    // Nesting beyond maxDepth_ stops reading without a message; only tooDeep() tells this case
    // apart.
    if (static_cast<int>(open_.size()) >= maxDepth_) {
        tooDeep_ = true;
        return false;
    }
    rootSeen_ = true;
    if (!handler_.startElement(name, attributes_, from, to))
        return false;
    if (empty) {
        if (open_.empty())
            rootClosed_ = true;
        // The end of an empty element is reported with a zero-length span at the tag's end, and
        // nothing is pushed on open_.
        return handler_.endElement(name, to, to);
    }
    open_.emplace_back(name);
    return true;
}

}  // namespace vx::prjdll
