#pragma once
// The text of one document open in the editor, held as UTF-16 (as the
// document component holds a document), with the conversions between the
// protocol's line/character positions and offsets in that text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx::lsp {

enum class PositionEncoding { Utf16, Utf8 };

struct Position {
    std::uint32_t line = 0;
    std::uint32_t character = 0;
};

class OpenText {
public:
    OpenText() = default;
    OpenText(std::string_view utf8, PositionEncoding encoding);

    const std::u16string& text() const { return text_; }

    // The offset of a position; a character past the end of its line is the
    // line's end, a line past the last line is the end of the text.
    std::uint32_t offsetOf(Position p) const;
    Position positionOf(std::uint32_t offset) const;

    // Replaces [from, to) by UTF-8 text.
    void replace(std::uint32_t from, std::uint32_t to, std::string_view utf8);
    void assign(std::string_view utf8);

private:
    void findLines();
    std::uint32_t lineEnd(std::uint32_t line) const;  // before its line break

    std::u16string text_;
    std::vector<std::uint32_t> lineStarts_{0};
    PositionEncoding encoding_ = PositionEncoding::Utf16;
};

std::u16string Utf8_To_Utf16(std::string_view utf8);
std::string Utf16_To_Utf8(std::u16string_view utf16);

}  // namespace vx::lsp
