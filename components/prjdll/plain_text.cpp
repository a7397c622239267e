// Plain text and Markdown: UTF-8 when the bytes are valid UTF-8, else code
// page 1252. A byte order mark and the line ends stay as they are; a
// replacement changes only the bytes of the replaced word.
#include "document.h"
#include "text_codec.h"

namespace vx::prjdll {

namespace {

class PlainText final : public Document {
public:
    explicit PlainText(const std::string& bytes) : bytes_(bytes)
    {
        utf8_ = isValidUtf8(bytes_);
        bom_ = utf8_ && bytes_.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        std::u16string& text = story_.text;
        text.reserve(bytes_.size());
        story_.lineStarts.assign(1, 0);
        bool afterCr = false;
        scan([&](char32_t cp, std::size_t) {
            if (afterCr && cp != '\n')
                story_.lineStarts.push_back(static_cast<std::uint32_t>(text.size()));
            appendUtf16(text, cp);
            afterCr = cp == '\r';
            if (cp == '\n')
                story_.lineStarts.push_back(static_cast<std::uint32_t>(text.size()));
        });
        if (afterCr)
            story_.lineStarts.push_back(static_cast<std::uint32_t>(text.size()));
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

    std::string bytes_;
    bool utf8_ = true;
    std::size_t bom_ = 0;
};

}  // namespace

std::unique_ptr<Document> Read_Plain_Text(const std::string& bytes) { return std::make_unique<PlainText>(bytes); }

}  // namespace vx::prjdll
