// Walking a document word by word: what counts as a word, reading order in
// .docx and .odt, the end of the document, contexts and locations.
#include "component/component_client.h"
#include "component/document_builder.h"

#include <gtest/gtest.h>
#include <set>

namespace vx::test {
namespace {

using Words = std::vector<std::string>;

class WalkTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder.path(name);
        writeFile(path, bytes);
        return path;
    }
    ComponentFolder folder;
};

// This walks every word of a .docx to the end and records each location. The expected list shows
// runs joined into one word ("the" plus bold "ir") and table cells and hyperlinks read in order.
// Footnotes, deleted text and field instructions are left out, while inserted text is kept.
TEST_F(WalkTest, DocxWordsSpanRunsAndTablesInReadingOrderWithoutOtherStories)
{
    const std::string body =
        "<w:p><w:r><w:t xml:space=\"preserve\">The </w:t></w:r><w:r><w:t>the</w:t></w:r>"
        "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">ir house, it\xE2\x80\x99s well-known</w:t></w:r>"
        "<w:r><w:t>.</w:t></w:r><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>"
        "<w:tbl><w:tblPr/><w:tblGrid/><w:tr>"
        "<w:tc><w:tcPr/><w:p><w:r><w:t>Cell one.</w:t></w:r></w:p></w:tc>"
        "<w:tc><w:p><w:hyperlink r:id=\"rId9\"><w:r><w:t>Your turn</w:t></w:r></w:hyperlink></w:p></w:tc>"
        "</w:tr></w:tbl>"
        "<w:p><w:r><w:t xml:space=\"preserve\">Lose </w:t></w:r><w:del><w:r><w:delText>gone </w:delText></w:r></w:del>"
        "<w:r><w:instrText>PAGE</w:instrText></w:r><w:ins><w:r><w:t>loose</w:t></w:r></w:ins><w:r><w:br/><w:t>end</w:t></w:r></w:p>";
    // The second argument gives the builder a footnote whose words must never appear.
    const std::string path = write("walk.docx", zipBytes(docxEntries(body, "Footnote words stay out.")));
    Component c;
    ASSERT_EQ(c.open(path), 0);

    std::int32_t position = 0;
    Words words;
    Words places;
    for (;;) {
        const Word w = c.next(position);
        // next signals the end of the document with kStatusNoDocument.
        if (w.status == com::kStatusNoDocument)
            break;
        words.push_back(w.text);
        places.push_back(c.location());
    }
    EXPECT_EQ(words, (Words{"The ", "their ", "house", ", ", "it\xE2\x80\x99s ", "well-known", ".", "Cell ", "one", ".",
                            "Your ", "turn", "Lose ", "loose", "end"}));
    // Paragraph and column from 1; table cells are paragraphs of their own.
    EXPECT_EQ(places[0], "1:1#0");
    // "The " fills columns 1 to 4, so "their" begins at column 5 as word 1.
    EXPECT_EQ(places[1], "1:5#1");
    EXPECT_EQ(places[7], "2:1#7");
    EXPECT_EQ(places[10], "3:1#10");
    // In paragraph 4, "Lose " fills columns 1 to 5. Deleted text and the field instruction take no
    // columns, so "loose" starts at column 6 as word 13.
    EXPECT_EQ(places[13], "4:6#13");
}

// Runs of blanks in ODF text collapse to one ("A   heading" gives "A "), while text:s with c="2"
// gives two. The note and its citation are skipped, so ", " follows "dog". A tab becomes the blank
// after "then", and a line break separates "Listed" from "item" without a blank.
TEST_F(WalkTest, OdtWordsSpanSpansAndSkipNotes)
{
    const std::string text =
        "<text:h text:outline-level=\"1\">A   heading</text:h>"
        "<text:p>The<text:s text:c=\"2\"/>the<text:span text:style-name=\"b\">ir</text:span> dog"
        "<text:note text:id=\"n1\"><text:note-citation>1</text:note-citation><text:note-body><text:p>Note words.</text:p>"
        "</text:note-body></text:note>, then<text:tab/>more.</text:p>"
        "<table:table><table:table-row><table:table-cell><text:p>In a cell</text:p></table:table-cell></table:table-row></table:table>"
        "<text:list><text:list-item><text:p>Listed<text:line-break/>item</text:p></text:list-item></text:list>";
    const std::string path = write("walk.odt", zipBytes(odtEntries(text)));
    Component c;
    ASSERT_EQ(c.open(path), 0);
    std::int32_t position = 0;
    EXPECT_EQ(c.rest(position), (Words{"A ", "heading", "The  ", "their ", "dog", ", ", "then ", "more", ".", "In ", "a ",
                                       "cell", "Listed", "item"}));
}

// Tokens carry their trailing blanks, and punctuation forms tokens of its own. Apostrophes inside
// a word and the hyphen in well-known stay in the word, and numbers with a point or a thousands
// comma stay whole. "--" gives two tokens, leading blanks are dropped, and a line end ends a word
// without adding a blank.
TEST_F(WalkTest, WordsAsAWordCollectionGivesThem)
{
    const struct {
        std::string text;
        Words words;
    } cases[] = {
        {"THEIR house, isn't it?", {"THEIR ", "house", ", ", "isn't ", "it", "?"}},
        {"They\xE2\x80\x99re (there) \xE2\x80\x9C" "form\xE2\x80\x9D!",
         {"They\xE2\x80\x99re ", "(", "there", ") ", "\xE2\x80\x9C", "form", "\xE2\x80\x9D", "!"}},
        {"A well-known 3.5% rise, 1,000 times", {"A ", "well-known ", "3.5", "% ", "rise", ", ", "1,000 ", "times"}},
        {"the students' books -- e.g. loose", {"the ", "students", "' ", "books ", "-", "- ", "e", ".", "g", ". ", "loose"}},
        {"  Tab\tseparated  twice\r\nnext", {"Tab ", "separated  ", "twice", "next"}},
        {"caf\xC3\xA9 na\xC3\xAFve \xF0\x9F\x99\x82 ok", {"caf\xC3\xA9 ", "na\xC3\xAFve ", "\xF0\x9F\x99\x82 ", "ok"}},
    };
    for (const auto& k : cases) {
        const std::string path = write("words.txt", k.text);
        Component c;
        c.open(path);
        std::int32_t position = 0;
        EXPECT_EQ(c.rest(position), k.words) << k.text;
    }
}

// "# ", the six words and "." make 8 tokens. At the end, next leaves position at 8 and keeps
// answering the end without moving it.
TEST_F(WalkTest, EndOfDocumentGivesAnEmptyWordAndARestartReadsTheFirstWordOnce)
{
    const std::string path = write("end.md", "# One two three four five six.\n");
    Component c;
    ASSERT_EQ(c.open(path), 0);
    std::int32_t position = 0;
    EXPECT_EQ(c.rest(position).size(), 8u);
    // Position is the number of the next word to read, and each call to next advances it.
    EXPECT_EQ(position, 8);
    for (int again = 0; again < 2; ++again) {
        const Word end = c.next(position);
        EXPECT_EQ(end.status, com::kStatusNoDocument);
        EXPECT_EQ(end.text, "");
        EXPECT_EQ(position, 8);
    }
    // Once the walk has passed the end, location gives "-101" instead of a place.
    EXPECT_EQ(c.location(), "-101");
    // Setting position back to 0 restarts the walk.
    position = 0;  // "check it from the beginning"
    EXPECT_EQ(c.next(position).text, "# ");
    // "One " follows "# " directly, so the restart neither repeats nor skips the first word.
    EXPECT_EQ(c.next(position).text, "One ");
}

// The context is the sentence holding the current word: "e.g." does not end a sentence, while "!"
// and "?" do.
TEST_F(WalkTest, ContextIsTheSentenceAroundTheWord)
{
    const std::string path = write("context.txt", "We went home. Their dog, e.g. a poodle, sat there! Did it? Yes.\nNext line.");
    Component c;
    ASSERT_EQ(c.open(path), 0);
    std::int32_t cursor = 0, position = 0;
    // No word read yet: the first sentence, no place.
    Context start = c.context(cursor);
    EXPECT_EQ(start.text, "We went home.");
    EXPECT_EQ(start.status, 0);
    EXPECT_EQ(cursor, 0);

    Word w;
    do
        w = c.next(position);
    while (w.text != "there");
    const Context found = c.context(cursor);
    EXPECT_EQ(found.text, "Their dog, e.g. a poodle, sat there!");
    EXPECT_EQ(found.status, 1 + static_cast<int>(found.text.find("there")));
    // context sets the cursor to 1 plus the current word's number, which equals position after
    // next.
    EXPECT_EQ(cursor, position);  // 1 + the word's number

    // After the end nothing is current: the cursor given back finds the place.
    c.rest(position);
    c.next(position);
    // The cursor still holds what context set for "there"; with no current word, context uses that
    // value to find the sentence again.
    const std::int32_t saved = cursor;
    cursor = saved;
    EXPECT_EQ(c.context(cursor).text, found.text);

    // A sentence longer than the context: a window around the word.
    std::string longText;
    // 400 words with no sentence end, with "their" as word 300, make one sentence of about 2,000
    // bytes.
    for (int k = 0; k < 400; ++k)
        longText += k == 300 ? "their " : "word ";
    const std::string longPath = write("long.txt", longText + "end.");
    c.open(longPath);
    position = 300;
    EXPECT_EQ(c.next(position).text, "their ");
    const Context window = c.context(cursor);
    // The context is capped at 1000 bytes, a window that still holds the word at status - 1.
    EXPECT_LE(window.text.size(), 1000u);
    EXPECT_EQ(window.text.substr(static_cast<std::size_t>(window.status - 1), 5), "their");
}

// A word's context must depend only on that word, not on the calls made before it.
TEST_F(WalkTest, ContextOfAWordIsTheSameWhateverWasAskedBefore)
{
    // Short sentences, a sentence too long to show whole, one that fits but
    // whose later words lie far from its start, a word hyphenated at a line
    // end, a word longer than any context.
    std::string text = "We went home. Their dog sat there! Did it? \"Yes.\" Then their car left.\n\n";
    for (int k = 0; k < 150; ++k)
        text += k % 7 == 3 ? "there " : "word ";
    text += "end.\n\nShort one. ";
    for (int k = 0; k < 300; ++k)
        text += k % 5 == 1 ? "their, " : "word ";
    // The 1200 x's form a word longer than any context.
    text += "end! Its effect was be-\nlow what they're used to.\nA line of its own\n\nSo their " + std::string(1200, 'x') + "\n";
    const std::string path = write("sentences.txt", text);

    // Every word's context on a document just opened...
    std::vector<Context> alone;
    // A fresh component per word, jumping straight to word k, gives the reference context; the
    // loop stops at the first k past the end.
    for (std::int32_t k = 0;; ++k) {
        Component c;
        c.open(path);
        std::int32_t position = k, cursor = 0;
        if (c.next(position).status == com::kStatusNoDocument)
            break;
        alone.push_back(c.context(cursor));
    }
    // The 150 and 300 filler words alone exceed 500, so a shortfall shows that the walk stopped
    // early.
    ASSERT_GT(alone.size(), 500u);
    // ...is what walking forwards, and then backwards, gives.
    Component c;
    c.open(path);
    std::int32_t position = 0, cursor = 0;
    for (std::size_t k = 0; k < alone.size(); ++k) {
        c.next(position);
        const Context got = c.context(cursor);
        EXPECT_EQ(got.text, alone[k].text) << "forwards, word " << k;
        EXPECT_EQ(got.status, alone[k].status) << "forwards, word " << k;
    }
    // k-- > 0 runs k from size - 1 down to 0 without an unsigned wraparound.
    for (std::size_t k = alone.size(); k-- > 0;) {
        position = static_cast<std::int32_t>(k);
        c.next(position);
        const Context got = c.context(cursor);
        EXPECT_EQ(got.text, alone[k].text) << "backwards, word " << k;
        EXPECT_EQ(got.status, alone[k].status) << "backwards, word " << k;
    }
}

// In plain text, CRLF, a lone CR and a lone LF each end one line.
TEST_F(WalkTest, LocationIsLineAndColumnInPlainText)
{
    const std::string path = write("lines.txt", "First line\r\nsecond th\xC3\xA9ir\rthird\nfourth their six");
    Component c;
    c.open(path);
    // Forwards, then back across lines and within a line.
    const std::pair<std::int32_t, std::string> cases[] = {{0, "1:1#0"}, {3, "2:8#3"}, {4, "3:1#4"}, {6, "4:8#6"},
                                                          {7, "4:14#7"}, {5, "4:1#5"}, {3, "2:8#3"}, {0, "1:1#0"}};
    for (const auto& [at, place] : cases) {
        std::int32_t position = at;
        c.next(position);
        EXPECT_EQ(c.location(), place) << at;
    }
}

// open and context both return the start status. The cases cover too few words (five, against six
// that open fine), a missing file, an unsupported extension, plain text named .docx, a zip without
// its part, unclosed XML, and a declaration with an external entity.
TEST_F(WalkTest, StartStatusTellsWhatIsMissing)
{
    const struct {
        std::string name, bytes;
        std::int16_t status;
    } cases[] = {
        {"five.txt", "One two three four five.", com::kStatusTooFewWords},
        {"six.txt", "One two three four five six", 0},
        {"missing.docx", "", com::kStatusUnreadable},
        {"letter.rtf", "{\\rtf1 their there their there their there}", com::kStatusUnreadable},
        {"plain.docx", "their there their there their there", com::kStatusUnreadable},
        {"nobody.docx", zipBytes({{"word/other.xml", "<a/>"}}), com::kStatusUnreadable},
        {"bad.docx", zipBytes(docxEntries("<w:p><w:r><w:t>their there their there their there</w:t></w:r>")), com::kStatusUnreadable},
        {"bad.odt", zipBytes({{"content.xml", "<office:document-content>"}}), com::kStatusUnreadable},
        {"xxe.docx",
         zipBytes({{"word/document.xml", "<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                                             docxDocumentXml(wordParagraph("&x; their there their there their there")).substr(55)}}),
         com::kStatusUnreadable},
    };
    for (const auto& k : cases) {
        const std::string path = folder.path(k.name);
        // Empty bytes mean no file is written, so missing.docx does not exist.
        if (!k.bytes.empty())
            writeFile(path, k.bytes);
        Component c;
        const std::int16_t opened = c.open(path);
        std::int32_t cursor = 0;
        EXPECT_EQ(c.context(cursor).status, k.status) << k.name;
        EXPECT_EQ(opened, k.status) << k.name;
    }
    // No document at all, and one closed again.
    Component c;
    // An empty path opens no document, and documentPath stays empty.
    EXPECT_EQ(c.open(""), com::kStatusNoDocument);
    std::int32_t cursor = 0, position = 0;
    EXPECT_EQ(c.context(cursor).status, com::kStatusNoDocument);
    EXPECT_EQ(c.next(position).status, com::kStatusNoDocument);
    EXPECT_EQ(c.documentPath(), "");
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

// The samples the installer lays out read as documents full of confusions.
TEST(SampleTest, ShippedSamplesHoldCommonConfusions)
{
    ComponentFolder folder;
    for (const std::string name : {"sample.txt", "sample.docx", "sample.odt"}) {
        Component c;
        // The samples are read from the Samples folder under stageDir.
        ASSERT_EQ(c.open(stageDir() + "/Samples/" + name), 0) << name;
        std::int32_t position = 0;
        std::set<std::string> words;
        for (const std::string& w : c.rest(position))
            words.insert(w.substr(0, w.find_first_of(" \t\r\n")));
        // Each confusion must appear as a word in every sample, with its case kept.
        for (const std::string confusion : {"you're", "Their", "effect", "then", "Its", "loose", "form", "your", "weather"})
            EXPECT_TRUE(words.count(confusion)) << name << ": " << confusion;
    }
}

}  // namespace
}  // namespace vx::test
