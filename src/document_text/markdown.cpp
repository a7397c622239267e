// Markdown: the block structure comes from Debian's CommonMark library
// (cmark), which places blocks by line reliably; only the lines of
// paragraphs and headings hold words. Within them a small inline reader of
// our own finds code spans, links' targets, autolinks and HTML tags, since
// cmark's inline columns are off on the continuation lines of list items.
// Front matter (a "---" or "+++" block at the very start) is read here too,
// before cmark sees the text.
#include "markdown.h"

#include "text_codec.h"

#include <algorithm>
#include <cmark.h>
#include <memory>

namespace vx::document_text {

namespace {

struct NodeTree {
    void operator()(cmark_node* n) const { cmark_node_free(n); }
};
struct NodeWalk {
    void operator()(cmark_iter* i) const { cmark_iter_free(i); }
};

struct LineRange {
    std::size_t first = 0, last = 0;  // line indexes, from 0, both in
    std::size_t indent = 0;           // where the text begins on the first line (after "- ", "> "...), in bytes
};

std::uint32_t lineBegin(const Story& s, std::size_t line)
{
    return line < s.lineStarts.size() ? s.lineStarts[line] : static_cast<std::uint32_t>(s.text.size());
}

// The line without its line end and trailing blanks.
std::u16string_view lineText(const Story& s, std::size_t line)
{
    std::u16string_view l = std::u16string_view(s.text).substr(lineBegin(s, line), lineBegin(s, line + 1) - lineBegin(s, line));
    while (!l.empty() && (l.back() == u'\n' || l.back() == u'\r' || l.back() == u' ' || l.back() == u'\t'))
        l.remove_suffix(1);
    return l;
}

// Lines of front matter at the start: a "---" line up to the next "---" or
// "..." line, or a "+++" line up to the next "+++" line. False when none.
bool frontMatter(const Story& s, LineRange& lines)
{
    const std::u16string_view opening = lineText(s, 0);
    if (opening != u"---" && opening != u"+++")
        return false;
    for (std::size_t line = 1; line < s.lineStarts.size(); ++line) {
        const std::u16string_view l = lineText(s, line);
        if (l == opening || (opening == u"---" && l == u"...")) {
            lines = {0, line};
            return true;
        }
    }
    return false;
}

// The lines of every paragraph and heading, in document order.
std::vector<LineRange> textBlocks(const Story& s, const LineRange* front)
{
    // cmark reads UTF-8; front matter goes in as empty lines, so that line
    // numbers stay those of the text.
    const std::size_t from = front ? lineBegin(s, front->last + 1) : 0;
    std::string source(front ? front->last + 1 : 0, '\n');
    source += utf16ToUtf8(std::u16string_view(s.text).substr(from));
    std::vector<LineRange> blocks;
    std::unique_ptr<cmark_node, NodeTree> document(cmark_parse_document(source.data(), source.size(), CMARK_OPT_DEFAULT));
    if (!document)
        return blocks;
    std::string().swap(source);
    std::unique_ptr<cmark_iter, NodeWalk> walk(cmark_iter_new(document.get()));
    for (cmark_event_type event; (event = cmark_iter_next(walk.get())) != CMARK_EVENT_DONE;) {
        if (event != CMARK_EVENT_ENTER)
            continue;
        cmark_node* node = cmark_iter_get_node(walk.get());
        const cmark_node_type type = cmark_node_get_type(node);
        if (type != CMARK_NODE_PARAGRAPH && type != CMARK_NODE_HEADING)
            continue;
        const int first = cmark_node_get_start_line(node);
        int last = cmark_node_get_end_line(node);
        if (cmark_node_get_end_column(node) == 0)
            --last;  // ends at the start of the line after it
        if (first < 1 || last < first)
            continue;
        const int column = cmark_node_get_start_column(node);
        blocks.push_back({static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - 1),
                          column > 1 ? static_cast<std::size_t>(column - 1) : 0});
    }
    return blocks;
}

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiPunctuation(char16_t c) { return c > 0x20 && c < 0x7F && !isAsciiLetter(c) && !(c >= u'0' && c <= u'9'); }

// Reads the inline parts of t[begin, end) that hold no words.
class InlineReader {
public:
    InlineReader(std::u16string_view t, std::vector<Span>& out) : t_(t), out_(out) {}

    void read(std::size_t begin, std::size_t end)
    {
        end_ = end;
        int brackets = 0;
        for (std::size_t k = begin; k < end_;) {
            const char16_t c = t_[k];
            std::size_t close = 0;
            if (c == u'\\' && k + 1 < end_ && isAsciiPunctuation(t_[k + 1])) {
                k += 2;
                continue;
            }
            if (c == u'`') {
                k = codeSpan(k);
                continue;
            }
            if (c == u'<' && (close = tagEnd(k)) != 0) {
                skip(k, close);
                k = close;
                continue;
            }
            if (c == u'[')
                ++brackets;
            if (c == u']' && brackets > 0) {
                --brackets;
                if (k + 1 < end_ && t_[k + 1] == u'(' && (close = targetEnd(k + 1)) != 0) {
                    skip(k + 1, close);
                    k = close;
                    continue;
                }
                if (k + 1 < end_ && t_[k + 1] == u'[' && (close = labelEnd(k + 1)) != 0) {
                    skip(k + 1, close);
                    k = close;
                    continue;
                }
            }
            ++k;
        }
    }

private:
    void skip(std::size_t from, std::size_t to)
    {
        if (!out_.empty() && out_.back().end >= from)
            out_.back().end = std::max(out_.back().end, static_cast<std::uint32_t>(to));
        else
            out_.push_back({static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to)});
    }

    std::size_t runAt(std::size_t k) const
    {
        std::size_t n = 0;
        while (k + n < end_ && t_[k + n] == u'`')
            ++n;
        return n;
    }

    // A code span opening with the backtick run at k ends at the next run
    // of the same length; without one the run is plain text. Returns where
    // reading goes on.
    std::size_t codeSpan(std::size_t k)
    {
        const std::size_t n = runAt(k);
        for (std::size_t m = k + n; m < end_;) {
            if (t_[m] != u'`') {
                ++m;
                continue;
            }
            const std::size_t run = runAt(m);
            if (run == n) {
                skip(k, m + n);
                return m + n;
            }
            m += run;
        }
        return k + n;
    }

    // An autolink or HTML tag (or comment) starting at '<': the position
    // after its '>', or 0 when it is none.
    std::size_t tagEnd(std::size_t k) const
    {
        if (k + 1 >= end_)
            return 0;
        const char16_t first = t_[k + 1];
        if (first == u'!' && t_.substr(k, 4) == u"<!--") {
            const std::size_t close = t_.substr(0, end_).find(u"-->", k + 4);
            return close == std::u16string_view::npos ? 0 : close + 3;
        }
        if (!isAsciiLetter(first) && first != u'/' && first != u'!' && first != u'?')
            return 0;
        char16_t quote = 0;
        for (std::size_t m = k + 1; m < end_; ++m) {
            const char16_t c = t_[m];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                return m + 1;
            } else if (c == u'<') {
                return 0;
            }
        }
        return 0;
    }

    // A link's target "(destination "title")" starting at '(': the position
    // after its ')', or 0 when it is none.
    std::size_t targetEnd(std::size_t k) const
    {
        int depth = 0;
        char16_t quote = 0;
        for (std::size_t m = k; m < end_; ++m) {
            const char16_t c = t_[m];
            if (c == u'\\') {
                ++m;
            } else if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == u'"' && depth == 1) {
                quote = c;
            } else if (c == u'<' && depth == 1 && m == k + 1) {
                const std::size_t close = t_.substr(0, end_).find(u'>', m);
                if (close == std::u16string_view::npos)
                    return 0;
                m = close;
            } else if (c == u'(') {
                ++depth;
            } else if (c == u')' && --depth == 0) {
                return m + 1;
            }
        }
        return 0;
    }

    // A reference label "[label]" starting at '[': the position after its
    // ']', or 0.
    std::size_t labelEnd(std::size_t k) const
    {
        for (std::size_t m = k + 1; m < end_; ++m) {
            if (t_[m] == u'\\')
                ++m;
            else if (t_[m] == u'[')
                return 0;
            else if (t_[m] == u']')
                return m + 1;
        }
        return 0;
    }

    std::u16string_view t_;
    std::vector<Span>& out_;
    std::size_t end_ = 0;
};

// The length of the container marks that the first line of a block begins
// with: `indent` bytes, which are ASCII marks and blanks (else 0).
std::uint32_t containerPrefix(const Story& s, std::uint32_t begin, std::uint32_t end, std::size_t indent)
{
    if (indent == 0 || begin + indent > end)
        return 0;
    for (std::size_t k = begin; k < begin + indent; ++k)
        if (s.text[k] >= 0x80 || s.text[k] == u'\n' || s.text[k] == u'\r')
            return 0;
    return static_cast<std::uint32_t>(indent);
}

}  // namespace

void Read_Markdown(Story& story)
{
    if (story.lineStarts.empty())
        story.lineStarts.assign(1, 0);
    LineRange front;
    const bool hasFront = frontMatter(story, front);
    const std::vector<LineRange> blocks = textBlocks(story, hasFront ? &front : nullptr);

    // Everything outside the paragraphs and headings holds no words; inside
    // them, what the inline reader finds.
    std::vector<Span> skipped;
    std::vector<std::uint32_t> paragraphs;
    const auto skipTo = [&](std::uint32_t from, std::uint32_t to) {
        if (to <= from)
            return;
        if (!skipped.empty() && skipped.back().end >= from)
            skipped.back().end = std::max(skipped.back().end, to);
        else
            skipped.push_back({from, to});
    };
    std::uint32_t covered = 0;
    for (const LineRange& block : blocks) {
        const std::uint32_t begin = lineBegin(story, block.first), end = lineBegin(story, block.last + 1);
        if (begin < covered)
            continue;  // cannot happen: blocks come in document order, apart
        // The container marks before the text ("- ", "1. ", "> "), and in a
        // block quote those that begin its other lines, hold no words.
        const std::uint32_t textBegin = begin + containerPrefix(story, begin, end, block.indent);
        skipTo(covered, textBegin);
        paragraphs.push_back(textBegin);
        const bool quoted = std::u16string_view(story.text).substr(begin, textBegin - begin).find(u'>') != std::u16string_view::npos;
        std::vector<Span> inside;
        InlineReader(story.text, inside).read(textBegin, end);
        if (quoted) {
            for (std::size_t line = block.first + 1; line <= block.last; ++line) {
                const std::uint32_t lineStart = lineBegin(story, line);
                std::uint32_t k = lineStart;
                while (k < end && (story.text[k] == u'>' || story.text[k] == u' ' || story.text[k] == u'\t'))
                    ++k;
                if (k > lineStart)
                    inside.push_back({lineStart, k});
            }
            std::sort(inside.begin(), inside.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
        }
        for (const Span& span : inside)
            skipTo(span.begin, span.end);
        covered = end;
    }
    skipTo(covered, static_cast<std::uint32_t>(story.text.size()));
    story.skipped = std::move(skipped);
    if (paragraphs.empty() || paragraphs.front() != 0)
        paragraphs.insert(paragraphs.begin(), 0);
    story.paragraphStarts = std::move(paragraphs);
}

}  // namespace vx::document_text
