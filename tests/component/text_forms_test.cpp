// Plain text and Markdown as people write them: unusual spaces, Markdown
// code and links, hard-wrapped lines, words hyphenated at a line end.
#include "component/component_client.h"

#include <gtest/gtest.h>

namespace vx::test {
namespace {

using Words = std::vector<std::string>;

// Any byte from 0x80 up counts as a letter, so every token holding a non-ASCII character is kept,
// punctuation included.
bool hasLetter(const std::string& s)
{
    for (const unsigned char c : s)
        if (std::isalpha(c) || c >= 0x80)
            return true;
    return false;
}

class TextFormsTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder.path(name);
        writeFile(path, bytes);
        return path;
    }
    // The words (tokens holding a letter) the component hands out, blanks cut.
    Words words(const std::string& name, const std::string& bytes)
    {
        Component c;
        c.open(write(name, bytes));
        std::int32_t position = 0;
        Words out;
        for (std::string w : c.rest(position)) {
            while (!w.empty() && w.back() == ' ')
                w.pop_back();
            if (hasLetter(w))
                out.push_back(w);
        }
        return out;
    }
    ComponentFolder folder;
};

// Each case puts a different separator between "than" and "ever". The word must end at that
// separator and be handed out with a single ASCII blank, while the file keeps the original
// separator after "than" becomes "then".
TEST_F(TextFormsTest, EverySpaceSeparatorEndsAWordAndIsHandedOutAsABlank)
{
    const struct {
        const char* space;
    } cases[] = {{"\t"}, {"\xC2\xA0"}, {"\xE2\x80\x89"}, {"\xE2\x80\xAF"}, {"\xE3\x80\x80"}, {"\xE2\x80\x82"}};
    for (const auto& k : cases) {
        const std::string text = std::string("Better than") + k.space + "ever before, they said.";
        Component c;
        ASSERT_EQ(c.open(write("space.txt", text)), 0);
        std::int32_t position = 0;
        const Words all = c.rest(position);
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(all[1], "than ") << k.space;
        // The replacement keeps the separator that followed.
        position = 1;
        c.next(position);
        std::int32_t cursor = 0;
        const Context context = c.context(cursor);
        // The context status is the 1-based offset of the word in the context text, so status - 1
        // indexes the word's first byte.
        EXPECT_EQ(context.text.substr(static_cast<std::size_t>(context.status - 1), 4), "than") << k.space;
        EXPECT_EQ(c.replace("then", position).status, 1);
        EXPECT_EQ(readFile(folder.path("space.txt")), std::string("Better then") + k.space + "ever before, they said.");
    }
}

// In .md files, code spans, link and reference targets, autolinks, HTML tags and comments, front
// matter, and fenced or indented code give no words. An escaped backtick opens no code span, and
// an unclosed one leaves its text as words.
TEST_F(TextFormsTest, MarkdownCodeLinksHtmlAndFrontMatterHoldNoWords)
{
    const struct {
        std::string text;
        Words words;
    } cases[] = {
        {"Their `there code` then.", {"Their", "then"}},
        {"A ``span with ` inside`` ok and `unclosed there", {"A", "ok", "and", "unclosed", "there"}},
        {"See [the docs](http://their.example/there \"Their title\") now.", {"See", "the", "docs", "now"}},
        {"See [the docs][their-ref] and ![an image](there.png).\n\n[their-ref]: http://x.example/there \"Then\"\n",
         {"See", "the", "docs", "and", "an", "image"}},
        {"Mail <their@example.com> or <http://there.example> <b class=\"then\">bold</b> <!-- there\nthen -->end.",
         {"Mail", "or", "bold", "end"}},
        {"---\ntitle: Their notes\ntags: [then]\n---\nBody there.\n", {"Body", "there"}},
        {"+++\ntitle = \"then\"\n+++\n\nBody.\n", {"Body"}},
        {"Intro:\n\n```cpp\nint their = there;\n```\n\n    indented there\n    code then\n\nAfter.\n", {"Intro", "After"}},
        {"- item their\n\n  ```\n  code there\n  ```\n- next then\n", {"item", "their", "next", "then"}},
        {"<div>\nblock there\n</div>\n\n# Heading then\n\n> quoted their\n", {"Heading", "then", "quoted", "their"}},
        {"Not code: a < b and 3 > 2, \\`escaped` tick.", {"Not", "code", "a", "b", "and", "escaped", "tick"}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(words("notes.md", k.text), k.words) << k.text;
    // The same text as .txt is all words.
    EXPECT_EQ(words("notes.txt", "Their `there code` then."), (Words{"Their", "there", "code", "then"}));
}

// A single line end inside a paragraph reads as a blank in the context, and a blank line ends the
// paragraph. Markdown list and quote markers are left out; the first case joins three lines into
// one sentence.
TEST_F(TextFormsTest, ContextReachesAcrossSingleLineEndsOfWrappedText)
{
    const struct {
        std::string name, text, word, context;
    } cases[] = {
        {"wrapped.txt", "Our dog sat\nthere all day\r\nlong. Next one.\n\nA new paragraph here.", "there",
         "Our dog sat there all day long."},
        {"wrapped.txt", "First paragraph ends\n\nthere begins another\none.", "there", "there begins another one."},
        {"wrapped.md", "- an item that\n  wraps there\n- the next item\n", "there", "an item that wraps there"},
        {"wrapped.md", "Some `code` sits\nthere in it all day.\n\n```\nnot this\n```", "there",
         "Some `code` sits there in it all day."},
        {"wrapped.md", "> A quote that\n> wraps there\n> and ends.\n\nNext.", "there", "A quote that wraps there and ends."},
    };
    for (const auto& k : cases) {
        Component c;
        c.open(write(k.name, k.text));
        std::int32_t position = 0, cursor = 0;
        Word w;
        do
            w = c.next(position);
        while (w.status == 0 && w.text.rfind(k.word, 0) != 0);
        ASSERT_EQ(w.status, 0) << k.text;
        const Context found = c.context(cursor);
        EXPECT_EQ(found.text, k.context) << k.text;
        // The status is 1 plus the byte offset of the word within the context text.
        EXPECT_EQ(found.status, 1 + static_cast<int>(found.text.find(k.word))) << k.text;
    }
}

// A hyphen at a line end followed by lowercase letters joins the two parts into one looked-up
// word, across CRLF and indentation. An uppercase continuation, a dash after a blank, a hyphen
// within a line, and a number before the hyphen all keep the parts apart. The "3" then drops out
// because it holds no letter.
TEST_F(TextFormsTest, WordsHyphenatedAtALineEndAreLookedUpWhole)
{
    const struct {
        std::string text;
        Words words;
    } cases[] = {
        {"the table be-\nlow and the fore-\r\n   ground", {"the", "table", "below", "and", "the", "foreground"}},
        {"ends with a dash -\nnext", {"ends", "with", "a", "dash", "next"}},
        {"Upper-\nCase stays two", {"Upper", "Case", "stays", "two"}},
        {"well-known stays", {"well-known", "stays"}},
        {"digits 3-\nfold", {"digits", "fold"}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(words("hyphen.txt", k.text), k.words) << k.text;

    // The parts stay as they are until the word is changed; a change
    // replaces the whole word.
    const std::string path = write("wrap.txt", "We sat be-\nlow the tree all day long.");
    Component c;
    ASSERT_EQ(c.open(path), 0);
    // Position 2 asks directly for the third word, which is the joined "below".
    std::int32_t position = 2, cursor = 0;
    EXPECT_EQ(c.next(position).text, "below ");
    EXPECT_EQ(c.location(), "1:8#2");
    const Context context = c.context(cursor);
    EXPECT_EQ(context.text, "We sat below the tree all day long.");
    EXPECT_EQ(context.status, 8);
    EXPECT_EQ(c.replace("above", position).status, 1);
    // The replacement spans both parts and the line end between them, leaving a single line.
    EXPECT_EQ(readFile(path), "We sat above the tree all day long.");
}

}  // namespace
}  // namespace vx::test
