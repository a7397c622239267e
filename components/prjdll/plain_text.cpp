// Plain text and Markdown. The encoding: UTF-16 or UTF-32 (either byte
// order) and UTF-8 when a byte order mark says so; else UTF-8 when the bytes
// are valid UTF-8, else code page 1252 when they read as text in it. The
// mark and the line ends stay as they are; a replacement changes only the
// bytes of the replaced word, in the file's own encoding.
#include "document.h"
#include "document_text/text_codec.h"
#include "platform/utf8.h"

namespace vx::prjdll {

using namespace document_text;

namespace {

enum class Encoding { Utf8, Cp1252, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct Marked {
    Encoding encoding;
    std::string_view mark;
};

// Byte order marks, the longer first (UTF-32 LE begins like UTF-16 LE).
constexpr Marked kMarks[] = {
    {Encoding::Utf32LE, {"\xFF\xFE\x00\x00", 4}}, {Encoding::Utf32BE, {"\x00\x00\xFE\xFF", 4}},
    {Encoding::Utf8, {"\xEF\xBB\xBF", 3}},        {Encoding::Utf16LE, {"\xFF\xFE", 2}},
    {Encoding::Utf16BE, {"\xFE\xFF", 2}},
};

// Bytes that text in code page 1252 does not hold: NUL and most other C0
// controls, and the five bytes that code page 1252 leaves unassigned.
bool plausibleCp1252(std::string_view bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v' && b != 0x1A) || b == 0x81 ||
            b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return false;
    }
    return true;
}

std::uint32_t unitAt(std::string_view bytes, std::size_t at, std::size_t size, bool bigEndian)
{
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < size; ++k) {
        const auto b = static_cast<unsigned char>(bytes[at + (bigEndian ? k : size - 1 - k)]);
        v = (v << 8) | b;
    }
    return v;
}

class PlainText final : public Document {
public:
    // Reads the bytes; false with a reason when they are no text.
    bool read(FileBytes file, TextMarkup markup, DocumentUse use, std::string& why)
    {
        file_ = std::move(file);
        if (!detectEncoding(why))
            return false;
        std::u16string text;
        if (!decode(text, why))
            return false;
        if (text.size() > kMaxTextUnits) {
            why = tooMuchText();
            return false;
        }
        if (use == DocumentUse::ReadingOnly)
            file_.reset();  // the story is all a read-only document needs
        story_ = Cut_Text(std::move(text), markup);
        return true;
    }

    bool replaced(std::uint32_t begin, std::uint32_t end, std::u16string_view text, std::string& fileBytes,
                  std::string& why) const override
    {
        if (!file_) {
            why = "the document was read for reading only";
            return false;
        }
        const std::string& bytes = *file_;
        std::string encoded;
        if (!encode(text, encoded)) {
            why = "the replacement holds a character that code page 1252 lacks";
            return false;
        }
        // The byte offsets of the story positions begin and end.
        std::size_t byteBegin = bytes.size(), byteEnd = bytes.size();
        std::uint32_t unit = 0;
        scan([&](char32_t cp, std::size_t at) {
            if (unit == begin)
                byteBegin = at;
            if (unit == end)
                byteEnd = at;
            unit += cp >= 0x10000 ? 2 : 1;
            return unit <= end;
        });
        if (begin > end || byteBegin > byteEnd) {
            why = "the word is not where it was";
            return false;
        }
        fileBytes.reserve(bytes.size() + encoded.size());
        fileBytes.assign(bytes, 0, byteBegin);
        fileBytes += encoded;
        fileBytes.append(bytes, byteEnd, std::string::npos);
        return true;
    }

private:
    bool detectEncoding(std::string& why)
    {
        const std::string_view bytes(*file_);
        for (const Marked& m : kMarks)
            if (bytes.starts_with(m.mark)) {
                encoding_ = m.encoding;
                bom_ = m.mark.size();
                return true;
            }
        if (Is_Valid_Utf8(bytes)) {
            encoding_ = Encoding::Utf8;
            return true;
        }
        if (plausibleCp1252(bytes)) {
            encoding_ = Encoding::Cp1252;
            return true;
        }
        why = "is not valid UTF-8 or cp1252 text";
        return false;
    }

    std::size_t unitSize() const
    {
        switch (encoding_) {
        case Encoding::Utf16LE: case Encoding::Utf16BE: return 2;
        case Encoding::Utf32LE: case Encoding::Utf32BE: return 4;
        default: return 1;
        }
    }
    bool bigEndian() const { return encoding_ == Encoding::Utf16BE || encoding_ == Encoding::Utf32BE; }

    // One character at bytes[at]: its code point and the bytes it takes
    // (0 when the bytes there are not valid in the encoding).
    std::size_t decodeAt(std::string_view bytes, std::size_t at, char32_t& cp) const
    {
        switch (encoding_) {
        case Encoding::Utf8: return decodeUtf8(bytes, at, cp);
        case Encoding::Cp1252: cp = cp1252Char(static_cast<unsigned char>(bytes[at])); return 1;
        case Encoding::Utf16LE: case Encoding::Utf16BE: {
            if (at + 2 > bytes.size())
                return 0;
            const std::uint32_t u = unitAt(bytes, at, 2, bigEndian());
            if (u >= 0xD800 && u < 0xDC00 && at + 4 <= bytes.size()) {
                const std::uint32_t low = unitAt(bytes, at + 2, 2, bigEndian());
                if (low >= 0xDC00 && low < 0xE000) {
                    cp = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                    return 4;
                }
            }
            if (u >= 0xD800 && u < 0xE000)
                return 0;
            cp = u;
            return 2;
        }
        default: {
            if (at + 4 > bytes.size())
                return 0;
            cp = unitAt(bytes, at, 4, bigEndian());
            return cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000) ? 0 : 4;
        }
        }
    }

    bool encode(std::u16string_view text, std::string& out) const
    {
        out.clear();
        switch (encoding_) {
        case Encoding::Utf8: out = utf16ToUtf8(text); return true;
        case Encoding::Cp1252: return encodeCp1252(text, out);
        default: break;
        }
        for (std::size_t at = 0; at < text.size();) {
            char32_t cp;
            at += codePointAt(text, at, cp);
            if (unitSize() == 2) {
                std::u16string pair;
                appendUtf16(pair, cp);
                for (const char16_t u : pair)
                    appendUnit(out, u, 2);
            } else {
                appendUnit(out, cp, 4);
            }
        }
        return true;
    }

    void appendUnit(std::string& out, std::uint32_t v, std::size_t size) const
    {
        for (std::size_t k = 0; k < size; ++k) {
            const std::size_t shift = 8 * (bigEndian() ? size - 1 - k : k);
            out.push_back(static_cast<char>((v >> shift) & 0xFF));
        }
    }

    // The story's text. UTF-8 and cp1252 give at most one UTF-16 unit a byte
    // (a 4-byte sequence gives two), so the text is written in place into
    // room for every byte and cut to its length after.
    bool decode(std::u16string& text, std::string& why) const
    {
        const std::string& bytes = *file_;
        const std::size_t width = unitSize();
        if ((bytes.size() - bom_) % width != 0) {
            why = "is not valid text: it ends inside a character";
            return false;
        }
        text.assign(width == 1 ? bytes.size() : (bytes.size() - bom_) / width * 2, u'\0');
        char16_t* const begin = text.data();
        char16_t* out = begin;
        for (std::size_t at = bom_; at < bytes.size();) {
            const auto b = static_cast<unsigned char>(bytes[at]);
            if (width == 1 && b < 0x80) {  // ASCII, the same in both 8-bit encodings
                *out++ = b;
                ++at;
                continue;
            }
            char32_t cp;
            const std::size_t n = decodeAt(bytes, at, cp);
            if (n == 0) {
                why = std::string("is not valid ") + (width == 2 ? "UTF-16" : "UTF-32") + " text";
                return false;
            }
            at += n;
            if (cp < 0x10000) {
                *out++ = static_cast<char16_t>(cp);
            } else {
                *out++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                *out++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
        }
        text.resize(static_cast<std::size_t>(out - begin));
        return true;
    }

    // Calls f(code point, its first byte) for every character after the
    // byte order mark, while f returns true.
    template <typename F>
    void scan(F&& f) const
    {
        const std::string& bytes = *file_;
        for (std::size_t at = bom_; at < bytes.size();) {
            char32_t cp = 0xFFFD;
            std::size_t n = decodeAt(bytes, at, cp);
            if (n == 0)
                n = 1;
            if (!f(cp, at))
                return;
            at += n;
        }
    }

    FileBytes file_;  // null once let go (read only)
    Encoding encoding_ = Encoding::Utf8;
    std::size_t bom_ = 0;
};

}  // namespace

LoadResult Read_Plain_Text(FileBytes bytes, TextMarkup markup, DocumentUse use)
{
    auto document = std::make_unique<PlainText>();
    std::string why;
    if (!document->read(std::move(bytes), markup, use, why))
        return {nullptr, why};
    return {std::move(document), {}};
}

}  // namespace vx::prjdll
