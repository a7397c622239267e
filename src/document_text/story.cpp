#include "story.h"

#include "markdown.h"
#include "text_codec.h"

#include <algorithm>
#include <array>
#include <unicode/uchar.h>

namespace vx::document_text {

namespace {

// How a character takes part in cutting words.
enum class Kind : std::uint8_t {
    Word,       // letter, digit or combining mark
    Digit,      // a Word character that is a decimal digit
    Blank,      // space, tab, no-break space...: trails the item before it
    Break,      // line or paragraph end, control character: separates, trails nothing
    Joiner,     // apostrophe or hyphen: kept inside a word (it's, well-known)
    NumJoiner,  // . and , : kept between digits (3.5, 1,000)
    Mark,       // anything else: a punctuation token of its own
};

constexpr std::array<Kind, 128> asciiKinds()
{
    std::array<Kind, 128> k{};
    for (int c = 0; c < 128; ++c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            k[c] = Kind::Word;
        else if (c >= '0' && c <= '9')
            k[c] = Kind::Digit;
        else if (c == ' ' || c == '\t')
            k[c] = Kind::Blank;
        else if (c < 0x20 || c == 0x7F)
            k[c] = Kind::Break;
        else if (c == '\'' || c == '-')
            k[c] = Kind::Joiner;
        else if (c == '.' || c == ',')
            k[c] = Kind::NumJoiner;
        else
            k[c] = Kind::Mark;
    }
    return k;
}
constexpr std::array<Kind, 128> kAscii = asciiKinds();

constexpr std::array<bool, 128> asciiWordChars()
{
    std::array<bool, 128> w{};
    for (int c = 0; c < 128; ++c)
        w[c] = kAscii[c] == Kind::Word || kAscii[c] == Kind::Digit;
    return w;
}
constexpr std::array<bool, 128> kAsciiWord = asciiWordChars();

Kind kindBeyondAscii(char32_t cp);

// The kind of the character at text[at] and the units it takes; ASCII, the
// bulk of most documents, by table alone.
inline Kind kindAt(std::u16string_view text, std::size_t at, std::size_t& length)
{
    const char16_t u = text[at];
    if (u < 128) {
        length = 1;
        return kAscii[u];
    }
    char32_t cp;
    length = codePointAt(text, at, cp);
    return kindBeyondAscii(cp);
}

Kind kindBeyondAscii(char32_t cp)
{
    switch (cp) {
    case 0x2019: case 0x02BC:                 // typographic apostrophes
    case 0x2010: case 0x2011:                 // hyphen, non-breaking hyphen
    case 0x00AD: case 0x200C: case 0x200D:    // soft hyphen, zero-width (non-)joiner
        return Kind::Joiner;
    case 0x2028: case 0x2029: case 0x0085:
        return Kind::Break;
    default:
        break;
    }
    switch (u_charType(static_cast<UChar32>(cp))) {
    case U_DECIMAL_DIGIT_NUMBER:
        return Kind::Digit;
    case U_UPPERCASE_LETTER: case U_LOWERCASE_LETTER: case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER: case U_OTHER_LETTER:
    case U_NON_SPACING_MARK: case U_ENCLOSING_MARK: case U_COMBINING_SPACING_MARK:
    case U_LETTER_NUMBER: case U_OTHER_NUMBER:
        return Kind::Word;
    case U_SPACE_SEPARATOR:
        return Kind::Blank;
    case U_LINE_SEPARATOR: case U_PARAGRAPH_SEPARATOR: case U_CONTROL_CHAR: case U_FORMAT_CHAR:
        return Kind::Break;
    default:
        return Kind::Mark;
    }
}

constexpr char16_t kSoftHyphen = 0x00AD;

bool isWordKind(Kind k) { return k == Kind::Word || k == Kind::Digit; }

bool isTerminal(char16_t c) { return c == '.' || c == '!' || c == '?' || c == 0x2026 || c == 0x203D; }
bool isCloser(char16_t c) { return c == '"' || c == '\'' || c == ')' || c == ']' || c == 0x201D || c == 0x2019 || c == 0x00BB; }

}  // namespace

void Story::cutWords(bool joinLineEndHyphens)
{
    sentence_ = CutSentence();
    paragraph_ = Paragraph();
    tokens.clear();
    joined.clear();
    wordCount = 0;
    if (lineStarts.empty())
        lineStarts.push_back(0);
    tokens.reserve(text.size() / 4 + 16);  // most text has more than four characters a token
    std::uint32_t from = 0;
    for (const Span& s : skipped) {
        if (s.begin > from)
            cutRange(from, std::min<std::uint32_t>(s.begin, static_cast<std::uint32_t>(text.size())), joinLineEndHyphens);
        from = std::max(from, s.end);
    }
    if (from < text.size())
        cutRange(from, static_cast<std::uint32_t>(text.size()), joinLineEndHyphens);
}

namespace {

bool isLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

// Where the word goes on when the hyphen at t[at] ends a line and the next
// line (after its indent) begins with a lower-case letter; 0 when it does not.
std::size_t hyphenJoinTarget(std::u16string_view t, std::size_t at, std::size_t to)
{
    if (t[at] != u'-' && t[at] != 0x2010)
        return 0;
    std::size_t k = at + 1;
    if (k >= to || !isLineEnd(t[k]))
        return 0;
    k += (t[k] == u'\r' && k + 1 < to && t[k + 1] == u'\n') ? 2 : 1;
    while (k < to && (t[k] == u' ' || t[k] == u'\t'))
        ++k;
    if (k >= to)
        return 0;
    char32_t cp;
    codePointAt(t, k, cp);
    return u_islower(static_cast<UChar32>(cp)) ? k : 0;
}

}  // namespace

void Story::cutRange(std::uint32_t from, std::uint32_t to, bool joinLineEndHyphens)
{
    const std::u16string_view t = std::u16string_view(text).substr(0, to);
    const std::size_t n = to;
    std::size_t i = from;
    std::size_t len;
    while (i < n) {
        Kind kind = kindAt(t, i, len);
        if (kind == Kind::Blank || kind == Kind::Break) {
            i += len;
            continue;
        }
        Token token;
        token.start = static_cast<std::uint32_t>(i);
        i += len;
        bool isJoinedWord = false;
        if (isWordKind(kind)) {
            Kind previous = kind;
            while (i < n) {
                // ASCII letters and digits, the bulk of most words, in a tight loop.
                const std::size_t start = i;
                while (i < n && t[i] < 128 && kAsciiWord[t[i]])
                    ++i;
                if (i > start)
                    previous = kAscii[t[i - 1]];
                if (i >= n)
                    break;
                const Kind k = kindAt(t, i, len);
                if (isWordKind(k)) {
                    previous = k;
                    i += len;
                    continue;
                }
                if (k != Kind::Joiner && k != Kind::NumJoiner)
                    break;
                if (i + len >= n)
                    break;
                if (joinLineEndHyphens && previous == Kind::Word) {
                    if (const std::size_t next = hyphenJoinTarget(t, i, n)) {
                        isJoinedWord = true;
                        previous = Kind::Word;
                        i = next;
                        continue;
                    }
                }
                std::size_t nextLen;
                const Kind next = kindAt(t, i + len, nextLen);
                const bool joins = k == Kind::Joiner ? isWordKind(next)
                                                     : previous == Kind::Digit && next == Kind::Digit;
                if (!joins)
                    break;
                if (t[i] == kSoftHyphen)
                    isJoinedWord = true;  // looked up without it
                previous = next;
                i += len + nextLen;
            }
            ++wordCount;
        }
        token.coreEnd = static_cast<std::uint32_t>(i);
        while (i < n) {
            if (t[i] == u' ') {
                ++i;
                continue;
            }
            if (kindAt(t, i, len) != Kind::Blank)
                break;
            i += len;
        }
        token.end = static_cast<std::uint32_t>(i);
        if (isJoinedWord)
            joined.push_back(static_cast<std::uint32_t>(tokens.size()));
        tokens.push_back(token);
    }
}

bool Story::isJoined(std::size_t index) const { return std::binary_search(joined.begin(), joined.end(), index); }

std::u16string Story::lookupWord(std::size_t index) const
{
    if (index >= tokens.size())
        return {};
    const std::u16string_view c = core(tokens[index]);
    if (!isJoined(index))
        return std::u16string(c);
    std::u16string word;
    word.reserve(c.size());
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (c[k] == kSoftHyphen)
            continue;
        if ((c[k] == u'-' || c[k] == 0x2010) && k + 1 < c.size() && isLineEnd(c[k + 1])) {
            ++k;
            while (k < c.size() && (isLineEnd(c[k]) || c[k] == u' ' || c[k] == u'\t'))
                ++k;
            --k;
            continue;
        }
        word.push_back(c[k]);
    }
    return word;
}

void Story::handOut(std::size_t index, std::u16string& word) const
{
    const Token& t = tokens[index];
    const std::uint32_t blanks = t.end - t.coreEnd;
    if (isJoined(index)) {
        word = lookupWord(index);
    } else {
        // Copied over the caller's string, keeping its room (cheaper than assign()).
        word.resize(t.coreEnd - t.start);
        std::copy_n(text.data() + t.start, t.coreEnd - t.start, word.data());
    }
    word.append(blanks, u' ');
}

std::size_t Story::tokensReading(std::size_t first, std::u16string_view wanted) const
{
    if (first >= tokens.size())
        return 0;
    const std::uint32_t begin = tokens[first].start;
    for (std::size_t last = first; last < tokens.size(); ++last) {
        const std::uint32_t end = tokens[last].coreEnd;
        if (end - begin > wanted.size())
            break;
        if (std::u16string_view(text).substr(begin, end - begin) == wanted)
            return last - first + 1;
    }
    return 0;
}

void Story::locate(std::uint32_t at, std::int32_t* line, std::int32_t* column) const
{
    // The line of the last place asked for, when the new place is on it (a
    // walk asks line after line); else a search.
    std::size_t lineIndex;
    const std::size_t last = located_.lineIndex;
    if (last < lineStarts.size() && lineStarts[last] <= at && (last + 1 == lineStarts.size() || at < lineStarts[last + 1])) {
        lineIndex = last;
    } else {
        const auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), at);
        lineIndex = it == lineStarts.begin() ? 0 : static_cast<std::size_t>(it - lineStarts.begin()) - 1;
    }
    const std::uint32_t lineStart = lineStarts.empty() ? 0 : lineStarts[lineIndex];
    // Counting goes on from the last place asked for when it is earlier on
    // the same line, so walking a very long line stays linear.
    std::uint32_t from = lineStart;
    std::int32_t characters = 0;
    if (located_.lineStart == lineStart && located_.at <= at && located_.at >= lineStart) {
        from = located_.at;
        characters = located_.characters;
    }
    for (std::uint32_t k = from; k < at; ++k)
        if (text[k] < 0xDC00 || text[k] >= 0xE000)  // count a surrogate pair once
            ++characters;
    located_ = {lineStart, at, characters, lineIndex};
    *line = static_cast<std::int32_t>(lineIndex) + 1;
    *column = characters + 1;
}

void Story::tokensOverlapping(std::uint32_t begin, std::uint32_t end, std::size_t* first, std::size_t* count) const
{
    // The first token that ends after `begin`.
    const auto from = std::partition_point(tokens.begin(), tokens.end(), [&](const Token& t) { return t.coreEnd <= begin; });
    auto to = from;
    while (to != tokens.end() && to->start < std::max(end, begin + 1))
        ++to;
    *first = static_cast<std::size_t>(from - tokens.begin());
    *count = static_cast<std::size_t>(to - from);
}

void Context_At(const Story& story, bool hasCurrent, std::size_t current, std::int32_t* cursor, std::int16_t* status,
                std::u16string& context)
{
    std::size_t index = 0;
    bool place = false;
    if (hasCurrent && current < story.tokens.size()) {
        index = current;
        place = true;
    } else if (*cursor > 0 && static_cast<std::size_t>(*cursor) <= story.tokens.size()) {
        index = static_cast<std::size_t>(*cursor) - 1;
        place = true;
    }
    std::uint32_t offset = 0;
    context = story.sentenceAround(index, &offset);
    *status = 0;
    if (place) {
        *status = static_cast<std::int16_t>(offset + 1);
        *cursor = static_cast<std::int32_t>(index + 1);
    }
}

std::u16string Context_At(const Story& story, bool hasCurrent, std::size_t current, std::int32_t* cursor,
                          std::int16_t* status)
{
    std::u16string context;
    Context_At(story, hasCurrent, current, cursor, status, context);
    return context;
}

const std::u16string& Story::sentenceAround(std::size_t index, std::uint32_t* offset) const
{
    *offset = 0;
    if (index >= tokens.size()) {
        sentence_ = CutSentence();
        return sentence_.text;
    }
    // The words of one sentence share its text: it is cut once.
    if (!inWholeSentence(index)) {
        std::size_t first = 0, last = 0;
        bool whole = false;
        findSentence(index, &first, &last, &whole);
        if (first != sentence_.first || last != sentence_.last)
            cutSentenceText(first, last);
        sentence_.whole = whole;
    }
    *offset = sentence_.offsets[index - sentence_.first];
    return sentence_.text;
}

// Whether findSentence would give the last sentence again for the token: a
// whole sentence (ended by its marks or its paragraph on both sides, short
// enough to need no window), with the token near enough to its start that
// the window around the token reaches back to it.
bool Story::inWholeSentence(std::size_t index) const
{
    const CutSentence& s = sentence_;
    return s.whole && index >= s.first && index <= s.last &&
           tokens[index].start - tokens[s.first].start <= kMaxContext * 2 / 5;
}

// The paragraph that token `index` is in: the last one asked for again while
// the words asked for stay in it.
const Story::Paragraph& Story::paragraphOf(std::size_t index) const
{
    const std::uint32_t at = tokens[index].start;
    Paragraph& p = paragraph_;
    if (at >= p.begin && at < p.end)
        return p;
    const std::vector<std::uint32_t>& paragraphs = paragraphStarts.empty() ? lineStarts : paragraphStarts;
    const auto paraIt = std::upper_bound(paragraphs.begin(), paragraphs.end(), at);
    p.begin = paraIt == paragraphs.begin() ? 0 : *(paraIt - 1);
    p.end = paraIt == paragraphs.end() ? static_cast<std::uint32_t>(text.size()) : *paraIt;
    p.first = static_cast<std::size_t>(
        std::partition_point(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(index),
                             [&](const Token& t) { return t.start < p.begin; }) - tokens.begin());
    p.last = static_cast<std::size_t>(
        std::partition_point(tokens.begin() + static_cast<std::ptrdiff_t>(index), tokens.end(),
                             [&](const Token& t) { return t.start < p.end; }) - tokens.begin()) - 1;
    return p;
}

void Story::findSentence(std::size_t index, std::size_t* firstOut, std::size_t* lastOut, bool* whole) const
{
    // The paragraph's tokens.
    const std::uint32_t at = tokens[index].start;
    const Paragraph& paragraph = paragraphOf(index);
    const std::size_t paraFirst = paragraph.first, paraLast = paragraph.last;

    // A sentence ends after a terminal mark (or a closer right after one)
    // that has a blank or line end after it and is not followed by a
    // lower-case word.
    auto endsSentence = [&](std::size_t k) {
        if (k >= paraLast)
            return true;
        const Token& t = tokens[k];
        const std::uint32_t next = tokens[k + 1].start;
        if (t.end == t.coreEnd && next == t.coreEnd)
            return false;
        const char16_t c = text[t.start];
        const bool single = t.coreEnd - t.start == 1;
        bool terminal = single && isTerminal(c);
        if (!terminal && single && isCloser(c) && k > paraFirst) {
            const Token& before = tokens[k - 1];
            terminal = before.end == before.coreEnd && before.coreEnd == t.start && before.coreEnd - before.start == 1 &&
                       isTerminal(text[before.start]);
        }
        if (!terminal)
            return false;
        return !u_islower(static_cast<UChar32>(text[next]));
    };
    // The sentence, kept to a window around the word when it is long.
    std::size_t first = index;
    while (first > paraFirst && !endsSentence(first - 1) && at - tokens[first - 1].start <= kMaxContext * 2 / 5)
        --first;
    std::size_t last = index;
    while (!endsSentence(last) && tokens[last + 1].coreEnd - tokens[first].start <= kMaxContext)
        ++last;
    *firstOut = first;
    *lastOut = last;
    *whole = (first == paraFirst || endsSentence(first - 1)) && endsSentence(last) &&
             tokens[last].coreEnd - tokens[first].start <= kMaxContext;
}

void Story::cutSentenceText(std::size_t first, std::size_t last) const
{
    // The text from the first token to the end of the last, as it stands
    // (text without words between them included); a run of line ends and
    // control characters, with the indent and quote marks after them, reads
    // as one blank.
    const std::uint32_t from = tokens[first].start, to = tokens[last].coreEnd;
    std::u16string& context = sentence_.text;
    sentence_.first = first;
    sentence_.last = last;
    // A word hyphenated at a line end, or holding soft hyphens, shows as it
    // is looked up, so that it reads (and is marked) whole.
    auto nextJoined = std::lower_bound(joined.begin(), joined.end(), static_cast<std::uint32_t>(first));
    // Most sentences are printable ASCII without such words: their text is
    // the document's as it stands.
    const std::u16string_view stretch = std::u16string_view(text).substr(from, to - from);
    if ((nextJoined == joined.end() || *nextJoined > last) &&
        std::all_of(stretch.begin(), stretch.end(), [](char16_t c) { return c >= 0x20 && c < 0x7F; })) {
        context.assign(stretch);
        sentence_.offsets.resize(last - first + 1);
        for (std::size_t k = first; k <= last; ++k)
            sentence_.offsets[k - first] = tokens[k].start - from;
        return;
    }
    context.clear();
    context.reserve(to - from);
    sentence_.offsets.assign(last - first + 1, 0);
    std::size_t nextToken = first;
    bool inBreak = false;
    std::size_t len;
    for (std::size_t k = from; k < to; k += len) {
        while (nextToken <= last && tokens[nextToken].start < k)
            ++nextToken;
        if (nextToken <= last && tokens[nextToken].start == k)
            sentence_.offsets[nextToken - first] = static_cast<std::uint32_t>(context.size());
        if (nextJoined != joined.end() && *nextJoined <= last && tokens[*nextJoined].start == k) {
            context += lookupWord(*nextJoined);
            len = tokens[*nextJoined].coreEnd - k;
            ++nextJoined;
            inBreak = false;
            continue;
        }
        const Kind kind = kindAt(text, k, len);
        // A line's indent and quote marks ("> ") go with the line end before it.
        if (kind == Kind::Break || (inBreak && (kind == Kind::Blank || text[k] == u'>'))) {
            if (!inBreak && !context.empty() && context.back() != u' ')
                context.push_back(u' ');
            inBreak = true;
            continue;
        }
        inBreak = false;
        context.append(text, k, len);
    }
}

Story Cut_Text(std::u16string text, TextMarkup markup)
{
    Story story;
    story.text = std::move(text);
    const std::u16string& t = story.text;
    story.lineStarts.assign(1, 0);
    story.paragraphStarts.assign(1, 0);
    // Lines, and paragraphs: a line holding only blanks ends one.
    bool lineBlank = true, afterBlankLine = false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const char16_t c = t[k];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && k + 1 < t.size() && t[k + 1] == u'\n')
                ++k;
            afterBlankLine = afterBlankLine || lineBlank;
            lineBlank = true;
            story.lineStarts.push_back(static_cast<std::uint32_t>(k + 1));
        } else if (lineBlank && c != u' ' && c != u'\t') {
            lineBlank = false;
            if (afterBlankLine && story.lineStarts.back() > story.paragraphStarts.back())
                story.paragraphStarts.push_back(story.lineStarts.back());
            afterBlankLine = false;
        }
    }
    if (markup == TextMarkup::Markdown)
        Read_Markdown(story);
    story.cutWords(true);
    return story;
}

}  // namespace vx::document_text
