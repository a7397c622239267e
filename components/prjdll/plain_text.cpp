// Plain text and Markdown: UTF-8 when the bytes are valid UTF-8, else code
// page 1252. A byte order mark and the line ends stay as they are; a
// replacement changes only the bytes of the replaced word.
#include "document.h"
#include "text_codec.h"

namespace vx::prjdll {

namespace {

class PlainText final : public Document {
public:
    explicit PlainText(FileBytes file) : file_(std::move(file)), bytes_(*file_)
    {
        utf8_ = isValidUtf8(bytes_);
        bom_ = utf8_ && bytes_.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        decode();
        story_.cutWords();
    }

    bool replaced(std::uint32_t begin, std::uint32_t end, std::u16string_view text, std::string& fileBytes,
                  std::string& why) const override
    {
        std::string encoded;
        if (utf8_) {
            encoded = utf16ToUtf8(text);
        } else if (!encodeCp1252(text, encoded)) {
            why = "the replacement holds a character that code page 1252 lacks";
            return false;
        }
        // The byte offsets of the story positions begin and end.
        std::size_t byteBegin = bytes_.size(), byteEnd = bytes_.size();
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
        fileBytes = bytes_;
        fileBytes.replace(byteBegin, byteEnd - byteBegin, encoded);
        return true;
    }

private:
    // The story's text and line starts. Each byte gives at most one UTF-16
    // unit (a 4-byte sequence gives two), so the text is written in place
    // into room for every byte and cut to its length after.
    void decode()
    {
        std::u16string& text = story_.text;
        text.resize(bytes_.size());
        char16_t* const begin = text.data();
        char16_t* out = begin;
        story_.lineStarts.assign(1, 0);
        const auto here = [&] { return static_cast<std::uint32_t>(out - begin); };
        bool afterCr = false;
        for (std::size_t at = bom_; at < bytes_.size();) {
            const auto b = static_cast<unsigned char>(bytes_[at]);
            if (b >= 0x20 && b < 0x80 && !afterCr) {  // printable ASCII, the same in both encodings
                *out++ = b;
                ++at;
                continue;
            }
            char32_t cp;
            std::size_t n = 1;
            if (utf8_)
                n = decodeUtf8(bytes_, at, cp);
            else
                cp = cp1252Char(b);
            at += n;
            if (afterCr && cp != '\n')
                story_.lineStarts.push_back(here());
            if (cp < 0x10000) {
                *out++ = static_cast<char16_t>(cp);
            } else {
                *out++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                *out++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
            afterCr = cp == '\r';
            if (cp == '\n')
                story_.lineStarts.push_back(here());
        }
        if (afterCr)
            story_.lineStarts.push_back(here());
        text.resize(here());
    }

    // Calls f(code point, its first byte) for every character after the
    // byte order mark.
    template <typename F>
    void scan(F&& f) const
    {
        for (std::size_t at = bom_; at < bytes_.size();) {
            char32_t cp;
            std::size_t n = 1;
            if (utf8_)
                n = decodeUtf8(bytes_, at, cp);
            else
                cp = cp1252Char(static_cast<unsigned char>(bytes_[at]));
            f(cp, at);
            at += n;
        }
    }

    FileBytes file_;
    const std::string& bytes_;
    bool utf8_ = true;
    std::size_t bom_ = 0;
};

}  // namespace

std::unique_ptr<Document> Read_Plain_Text(const FileBytes& bytes) { return std::make_unique<PlainText>(bytes); }

}  // namespace vx::prjdll
