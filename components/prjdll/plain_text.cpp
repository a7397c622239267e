// Plain text and Markdown: UTF-8 when the bytes are valid UTF-8, else code
// page 1252. A byte order mark and the line ends stay as they are; a
// replacement changes only the bytes of the replaced word.
#include "document.h"
#include "document_text/text_codec.h"

namespace vx::prjdll {

using namespace document_text;

namespace {

class PlainText final : public Document {
public:
    PlainText(FileBytes file, TextMarkup markup, DocumentUse use) : file_(std::move(file))
    {
        const std::string& bytes = *file_;
        utf8_ = isValidUtf8(bytes);
        bom_ = utf8_ && bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        std::u16string text = decode();
        if (use == DocumentUse::ReadingOnly)
            file_.reset();  // the story is all a read-only document needs
        story_ = Cut_Text(std::move(text), markup);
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
        if (utf8_) {
            encoded = utf16ToUtf8(text);
        } else if (!encodeCp1252(text, encoded)) {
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
        });
        if (begin > end || byteBegin > byteEnd) {
            why = "the word is not where it was";
            return false;
        }
        fileBytes = bytes;
        fileBytes.replace(byteBegin, byteEnd - byteBegin, encoded);
        return true;
    }

private:
    // The story's text. Each byte gives at most one UTF-16 unit (a 4-byte
    // sequence gives two), so the text is written in place into room for
    // every byte and cut to its length after.
    std::u16string decode() const
    {
        const std::string& bytes = *file_;
        std::u16string text(bytes.size(), u'\0');
        char16_t* const begin = text.data();
        char16_t* out = begin;
        for (std::size_t at = bom_; at < bytes.size();) {
            const auto b = static_cast<unsigned char>(bytes[at]);
            if (b < 0x80) {  // ASCII, the same in both encodings
                *out++ = b;
                ++at;
                continue;
            }
            char32_t cp;
            std::size_t n = 1;
            if (utf8_)
                n = decodeUtf8(bytes, at, cp);
            else
                cp = cp1252Char(b);
            at += n;
            if (cp < 0x10000) {
                *out++ = static_cast<char16_t>(cp);
            } else {
                *out++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                *out++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
        }
        text.resize(static_cast<std::size_t>(out - begin));
        return text;
    }

    // Calls f(code point, its first byte) for every character after the
    // byte order mark.
    template <typename F>
    void scan(F&& f) const
    {
        const std::string& bytes = *file_;
        for (std::size_t at = bom_; at < bytes.size();) {
            char32_t cp;
            std::size_t n = 1;
            if (utf8_)
                n = decodeUtf8(bytes, at, cp);
            else
                cp = cp1252Char(static_cast<unsigned char>(bytes[at]));
            f(cp, at);
            at += n;
        }
    }

    FileBytes file_;  // null once let go (read only)
    bool utf8_ = true;
    std::size_t bom_ = 0;
};

}  // namespace

std::unique_ptr<Document> Read_Plain_Text(FileBytes bytes, TextMarkup markup, DocumentUse use)
{
    return std::make_unique<PlainText>(std::move(bytes), markup, use);
}

}  // namespace vx::prjdll
