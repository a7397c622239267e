/*
 * Keeps an editor document as UTF-16 along with a table of line starts, and converts between the
 * protocol's line/character positions and offsets in that text. assign and replace both change the
 * text and then rebuild the table through findLines, so offsetOf and positionOf always read a
 * table that matches the text. A character counts UTF-16 units or, with the Utf8 encoding, UTF-8
 * bytes, which utf8Length works out one code point at a time.
 */
#include "cli/lsp/lsp_text.h"

#include <algorithm>
#include <unicode/ustring.h>

namespace vx::lsp {
namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c < 0xDC00; }

// UTF-8 bytes that the code point starting at text[i] takes; *units is how
// many UTF-16 units it spans.
std::uint32_t utf8Length(std::u16string_view text, size_t i, std::uint32_t* units)
{
    const char16_t c = text[i];
    *units = 1;
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    // A high surrogate followed by a low one is a single code point of four UTF-8 bytes spanning
    // two units; a lone surrogate falls through and counts as three bytes.
    if (isHighSurrogate(c) && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
        *units = 2;
        return 4;
    }
    return 3;
}

}  // namespace

std::u16string Utf8_To_Utf16(std::string_view utf8)
{
    // Each UTF-8 byte yields at most one UTF-16 unit, so a buffer of utf8.size() units always has
    // room; ill-formed bytes are substituted rather than failing the call, and any other failure
    // leaves the result empty.
    std::u16string out(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &length,
                         utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    out.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return out;
}

std::string Utf16_To_Utf8(std::u16string_view utf16)
{
    // Three bytes per unit covers the worst case: a unit outside a surrogate pair takes at most
    // three bytes, and a pair's two units take four.
    std::string out(utf16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length,
                       reinterpret_cast<const UChar*>(utf16.data()), static_cast<int32_t>(utf16.size()), 0xFFFD,
                       nullptr, &status);
    out.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
    return out;
}

OpenText::OpenText(std::string_view utf8, PositionEncoding encoding) : encoding_(encoding) { assign(utf8); }

void OpenText::assign(std::string_view utf8)
{
    text_ = Utf8_To_Utf16(utf8);
    findLines();
}

void OpenText::replace(std::uint32_t from, std::uint32_t to, std::string_view utf8)
{
    // Clamping keeps the edit inside the text: a start past the end appends, and an end before the
    // start turns the edit into a pure insertion at from.
    from = std::min<std::uint32_t>(from, static_cast<std::uint32_t>(text_.size()));
    to = std::clamp<std::uint32_t>(to, from, static_cast<std::uint32_t>(text_.size()));
    text_.replace(from, to - from, Utf8_To_Utf16(utf8));
    findLines();
}

// Lines end at LF, CR LF or a lone CR, as the protocol counts them.
void OpenText::findLines()
{
    lineStarts_.assign(1, 0);
    for (std::uint32_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == u'\r') {
            if (i + 1 < text_.size() && text_[i + 1] == u'\n')
                ++i;
            lineStarts_.push_back(i + 1);
        } else if (text_[i] == u'\n') {
            lineStarts_.push_back(i + 1);
        }
    }
}

std::uint32_t OpenText::lineEnd(std::uint32_t line) const
{
    std::uint32_t end = line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : static_cast<std::uint32_t>(text_.size());
    const std::uint32_t start = lineStarts_[line];
    if (end > start && text_[end - 1] == u'\n')
        --end;
    if (end > start && text_[end - 1] == u'\r')
        --end;
    return end;
}

std::uint32_t OpenText::offsetOf(Position p) const
{
    if (p.line >= lineStarts_.size())
        return static_cast<std::uint32_t>(text_.size());
    const std::uint32_t start = lineStarts_[p.line];
    const std::uint32_t end = lineEnd(p.line);
    if (encoding_ == PositionEncoding::Utf16)
        return std::min(start + p.character, end);
    // Code points are walked until the byte count reaches the requested character. On "é!" (é is
    // one unit and two bytes), character 2 stops after é at start+1, and character 1, which falls
    // inside é, stops there too.
    std::uint32_t at = start, bytes = 0;
    while (at < end && bytes < p.character) {
        std::uint32_t units = 1;
        bytes += utf8Length(text_, at, &units);
        at += units;
    }
    return std::min(at, end);
}

Position OpenText::positionOf(std::uint32_t offset) const
{
    offset = std::min<std::uint32_t>(offset, static_cast<std::uint32_t>(text_.size()));
    // upper_bound finds the first line starting after the offset, so the line before it holds the
    // offset; an offset equal to a line's start belongs to that line.
    const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    const auto line = static_cast<std::uint32_t>(it - lineStarts_.begin() - 1);
    const std::uint32_t start = lineStarts_[line];
    if (encoding_ == PositionEncoding::Utf16)
        return {line, offset - start};
    std::uint32_t at = start, bytes = 0;
    while (at < offset) {
        std::uint32_t units = 1;
        bytes += utf8Length(text_, at, &units);
        at += units;
    }
    return {line, bytes};
}

}  // namespace vx::lsp
