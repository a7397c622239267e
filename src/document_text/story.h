#pragma once
// The text of a document as it is checked: one UTF-16 text, where its lines
// and paragraphs begin, and the words cut from it. The document component
// makes one for every document it reads; the command line's language server
// cuts an editor's text into one through Cut_Text, so both find the same
// words in the same text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx::document_text {

// One item of the word collection: a word, or a punctuation mark, with the
// blanks that follow it. [start, coreEnd) is the item itself, [coreEnd, end)
// its trailing blanks (spaces, tabs, every Unicode space separator).
struct Token {
    std::uint32_t start = 0;
    std::uint32_t coreEnd = 0;
    std::uint32_t end = 0;
};

// A stretch [begin, end) of the text.
struct Span {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// How a text file is written.
enum class TextMarkup : std::uint8_t { Plain, Markdown };

struct Story {
    std::u16string text;
    std::vector<std::uint32_t> lineStarts;       // ascending; where each line (or .docx/.odt paragraph) begins
    std::vector<std::uint32_t> paragraphStarts;  // ascending; empty when every line is a paragraph
    std::vector<Span> skipped;                   // ascending, apart: text that holds no words (Markdown code, links' targets...)
    std::vector<Token> tokens;
    std::vector<std::uint32_t> joined;           // ascending: tokens looked up as other text (see lookupWord)
    std::uint32_t wordCount = 0;                 // tokens holding a letter or digit

    // Cuts `text` (less the skipped stretches) into tokens; called once the
    // text is complete. With `joinLineEndHyphens`, a word hyphenated at a
    // line end ("be-\nlow") is one token.
    void cutWords(bool joinLineEndHyphens = false);

    std::u16string_view core(const Token& t) const { return std::u16string_view(text).substr(t.start, t.coreEnd - t.start); }
    std::u16string_view whole(const Token& t) const { return std::u16string_view(text).substr(t.start, t.end - t.start); }

    // The word of token `index` as it is looked up: its core, with the
    // hyphen, line end and indent of a word hyphenated at a line end taken
    // out, and its soft hyphens.
    std::u16string lookupWord(std::size_t index) const;
    bool isJoined(std::size_t index) const;

    // The word of token `index` as a document component hands it out: as it
    // is looked up, then one blank for each of its trailing blanks, whatever
    // space character stands in the text, so that every front end cuts the
    // word at its first blank. Written over `word`, keeping its room.
    void handOut(std::size_t index, std::u16string& word) const;

    // Line (or paragraph) and column, both from 1, of a text position.
    void locate(std::uint32_t at, std::int32_t* line, std::int32_t* column) const;

    // How many tokens from `first` on together read `text` (from the first's
    // start to the last's end, blanks between them included); 0 when no
    // run of them does.
    std::size_t tokensReading(std::size_t first, std::u16string_view text) const;

    // Tokens whose text overlaps [begin, end): first index and count.
    void tokensOverlapping(std::uint32_t begin, std::uint32_t end, std::size_t* first, std::size_t* count) const;

    // The sentence around token `index`, within its paragraph, cut to at most
    // kMaxContext units around the word; line ends read as one blank.
    // *offset is where the token starts in it. The text stays valid until the
    // next call or until the words are cut again.
    const std::u16string& sentenceAround(std::size_t index, std::uint32_t* offset) const;

    static constexpr std::uint32_t kMaxContext = 1000;

private:
    struct Located {
        std::uint32_t lineStart = 0xFFFFFFFFu, at = 0;
        std::int32_t characters = 0;
        std::size_t lineIndex = 0xFFFFFFFFu;
    };
    mutable Located located_;  // the last place locate() counted to

    // The tokens [first, last] of the sentence last asked for, its text and
    // where each of its tokens starts in the text. `whole` when the tokens
    // are the whole sentence, not a window of a long one.
    struct CutSentence {
        std::size_t first = 1, last = 0;
        bool whole = false;
        std::u16string text;
        std::vector<std::uint32_t> offsets;
    };
    mutable CutSentence sentence_;
    // The paragraph [begin, end) of the last sentence, and its tokens.
    struct Paragraph {
        std::uint32_t begin = 1, end = 0;
        std::size_t first = 0, last = 0;
    };
    mutable Paragraph paragraph_;

    void cutRange(std::uint32_t from, std::uint32_t to, bool joinLineEndHyphens);
    bool inWholeSentence(std::size_t index) const;
    const Paragraph& paragraphOf(std::size_t index) const;
    void findSentence(std::size_t index, std::size_t* first, std::size_t* last, bool* whole) const;
    void cutSentenceText(std::size_t first, std::size_t last) const;
};

// The sentence a component shows for GetContext: around the current word
// (`current`, when `hasCurrent`), else around the word the cursor names (1 +
// its number), else at the start. With a word, *status is 1 + the word's
// offset in the sentence and *cursor 1 + its number; without one, *status is 0.
std::u16string Context_At(const Story& story, bool hasCurrent, std::size_t current, std::int32_t* cursor,
                          std::int16_t* status);
// The same written over `context`, keeping its room.
void Context_At(const Story& story, bool hasCurrent, std::size_t current, std::int32_t* cursor, std::int16_t* status,
                std::u16string& context);

// Cuts the text of a plain text or Markdown file into a Story. Lines end at
// "\n", "\r\n" or "\r"; a blank line ends a paragraph; a word hyphenated at
// a line end is one word; in Markdown, code, links' targets, HTML and front
// matter hold no words, and headings, list items and block quotes are
// paragraphs of their own.
Story Cut_Text(std::u16string text, TextMarkup markup);

}  // namespace vx::document_text
