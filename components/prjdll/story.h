#pragma once
// The main text of a document as the component walks it: one UTF-16 text,
// where its lines (plain text) or paragraphs (.docx, .odt) begin, and the
// words cut from it.
#include <cstdint>
#include <string>
#include <vector>

namespace vx::prjdll {

// One item of the word collection: a word, or a punctuation mark, with the
// blanks that follow it. [start, coreEnd) is the item itself, [coreEnd, end)
// its trailing blanks.
struct Token {
    std::uint32_t start = 0;
    std::uint32_t coreEnd = 0;
    std::uint32_t end = 0;
};

struct Story {
    std::u16string text;
    std::vector<std::uint32_t> lineStarts;  // ascending; where each line or paragraph begins
    std::vector<Token> tokens;
    std::uint32_t wordCount = 0;  // tokens holding a letter or digit

    // Cuts `text` into tokens; called once the text is complete.
    void cutWords();

    std::u16string_view core(const Token& t) const { return std::u16string_view(text).substr(t.start, t.coreEnd - t.start); }
    std::u16string_view whole(const Token& t) const { return std::u16string_view(text).substr(t.start, t.end - t.start); }

    // Line (or paragraph) and column, both from 1, of a text position.
    void locate(std::uint32_t at, std::int32_t* line, std::int32_t* column) const;

    // Tokens whose text overlaps [begin, end): first index and count.
    void tokensOverlapping(std::uint32_t begin, std::uint32_t end, std::size_t* first, std::size_t* count) const;

    // The sentence around token `index`, cut to at most kMaxContext units
    // around the word; *offset is where the token starts in it.
    std::u16string sentenceAround(std::size_t index, std::uint32_t* offset) const;

    static constexpr std::uint32_t kMaxContext = 1000;

private:
    struct Located {
        std::uint32_t lineStart = 0xFFFFFFFFu, at = 0;
        std::int32_t characters = 0;
        std::size_t lineIndex = 0xFFFFFFFFu;
    };
    mutable Located located_;  // the last place locate() counted to
};

}  // namespace vx::prjdll
