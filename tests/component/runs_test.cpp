// .docx and .odt as word processors write them: a word split across
// formatting runs, soft hyphens inside words, and elements that stand for
// characters (tabs, line breaks, frames) within a line.
#include "component/component_client.h"
#include "component/document_builder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vx::test {
namespace {

// Each case builds a one-paragraph document whose first word "their" is spread over markup. It
// replaces that word with "there" and compares the whole rewritten part with the builder's output
// for the expected paragraph. Leftover empty runs or spans, or a soft hyphen left inside the word,
// make the comparison fail.
class RunsTest : public ::testing::Test {
protected:
    ComponentFolder folder;
};

TEST_F(RunsTest, AReplacementRemovesTheRunsAndSpansItEmptiesAndTheSoftHyphensOfTheWord)
{
    // This shared tail appears in every expected result, so the comparison also shows that the
    // text after the word comes through unchanged.
    const std::string rest = " dog sat down over there.";
    const struct {
        std::string name, before, word, after;
    } cases[] = {
        {"split runs", "<w:r><w:t>the</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ir</w:t></w:r><w:r><w:t xml:space=\"preserve\">" + rest + "</w:t></w:r>",
         "their ", "<w:r><w:t>there</w:t></w:r><w:r><w:t xml:space=\"preserve\">" + rest + "</w:t></w:r>"},
        {"two texts in a run", "<w:r><w:t>the</w:t><w:t>ir</w:t><w:t xml:space=\"preserve\">" + rest + "</w:t></w:r>", "their ",
         "<w:r><w:t>there</w:t><w:t xml:space=\"preserve\">" + rest + "</w:t></w:r>"},
        {"soft hyphen in the run", "<w:r><w:t>the</w:t><w:softHyphen/><w:t>ir</w:t></w:r><w:r><w:t xml:space=\"preserve\">" + rest + "</w:t></w:r>",
         "their ", "<w:r><w:t>there</w:t></w:r><w:r><w:t xml:space=\"preserve\">" + rest + "</w:t></w:r>"},
        {"soft hyphen in a run of its own",
         "<w:r><w:t>the</w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:softHyphen/></w:r><w:r><w:t xml:space=\"preserve\">ir" + rest + "</w:t></w:r>",
         "their ", "<w:r><w:t>there</w:t></w:r><w:r><w:t xml:space=\"preserve\">" + rest + "</w:t></w:r>"},
        {"odt span", "the<text:span text:style-name=\"b\">ir</text:span>" + rest, "their ", "there" + rest},
        {"odt nested spans", "the<text:span text:style-name=\"b\"><text:span text:style-name=\"i\">ir</text:span></text:span>" + rest,
         "their ", "there" + rest},
        {"odt soft hyphen", "the\xC2\xAD<text:span text:style-name=\"b\">ir</text:span>" + rest, "their ", "there" + rest},
        {"odt span that keeps more", "the<text:span text:style-name=\"b\">ir dog</text:span> sat down over there.", "their ",
         "there<text:span text:style-name=\"b\"> dog</text:span> sat down over there."},
    };
    // In the last case only the span's first two letters belong to the word, so the span must
    // stay, still holding the blank and the rest with its style.
    for (const auto& k : cases) {
        // The case name chooses the format: an "odt" prefix selects an .odt container and its
        // content.xml part, and any other name selects a .docx and word/document.xml.
        const bool odt = k.name.starts_with("odt");
        const std::string path = folder.path(odt ? "runs.odt" : "runs.docx");
        const ZipEntries entries = odt ? odtEntries("<text:p>" + k.before + "</text:p>") : docxEntries("<w:p>" + k.before + "</w:p>");
        writeFile(path, zipBytes(entries));
        Component c;
        ASSERT_EQ(c.open(path), 0) << k.name;
        // Position 0 asks for the first word, and the same variable goes to replace so that the
        // replacement targets the word just read.
        std::int32_t position = 0;
        EXPECT_EQ(c.next(position).text, k.word) << k.name;
        EXPECT_EQ(c.replace("there", position).status, 1) << k.name;
        const std::string part = zipContents(readFile(path))[odt ? "content.xml" : "word/document.xml"];
        EXPECT_EQ(part, odt ? odtContentXml("<text:p>" + k.after + "</text:p>") : docxDocumentXml("<w:p>" + k.after + "</w:p>"))
            << k.name;
        // This removes the backup named after the document, so the next case, which reuses the
        // same file name, starts without one.
        std::remove(folder.path(odt ? "runs.backup.odt" : "runs.backup.docx").c_str());
    }
}

// Columns count characters of text, with each element counted for what it stands for. In the tab
// case "One" fills columns 1 to 3, the tab column 4 and the blank column 5, so "their" starts at
// column 6, and every case expects that same place.
TEST_F(RunsTest, OdtColumnsCountTheCharactersElementsStandFor)
{
    const struct {
        std::string name, paragraph;
    } cases[] = {
        {"tab", "One<text:tab/> their dog sat there all day."},
        {"line break", "One<text:line-break/> their dog sat there all day."},
        {"frame", "One <draw:frame draw:name=\"f\"><draw:image/></draw:frame> their dog sat there all day."},
        {"spaces", "One<text:s/> their dog sat there all day."},
    };
    for (const auto& k : cases) {
        const std::string path = folder.path("columns.odt");
        writeFile(path, zipBytes(odtEntries("<text:p>" + k.paragraph + "</text:p>")));
        Component c;
        ASSERT_EQ(c.open(path), 0) << k.name;
        std::int32_t position = 0;
        // The first call reads the word before the element, so the second call returns "their ".
        c.next(position);
        EXPECT_EQ(c.next(position).text, "their ") << k.name;
        EXPECT_EQ(c.location(), "1:6#1") << k.name;
    }
}

// The same paragraph, written in five XML forms, must give the same words. A form that fails to
// open puts the component's problem text in the failure message.
TEST_F(RunsTest, PartsReadHoweverTheirXmlIsWritten)
{
    const std::string paragraph = "<w:p><w:r><w:t>Their dog sat over there all day.</w:t></w:r></w:p>";
    const std::string head = std::string("<w:document ") + kWordNamespaces + "><w:body>";
    const struct {
        std::string name, part;
    } cases[] = {
        {"byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?>" + head + paragraph + "</w:body></w:document>"},
        {"no declaration, line ends", head + "\r\n  " + paragraph + "\r\n</w:body>\r\n</w:document>\r\n"},
        {"comments and instructions", "<!-- made by hand -->\n" + head + "<!-- <w:p>not this</w:p> --><?mso x?>" + paragraph +
                                          "</w:body></w:document>"},
        {"character data", head + "<w:p><w:r><w:t><![CDATA[Their dog sat over there all day.]]></w:t></w:r></w:p></w:body></w:document>"},
        {"quotes and blanks in tags", std::string("<w:document ") + kWordNamespaces + " ><w:body >" +
                                          "<w:p w:rsidR='00A1' ><w:r ><w:t xml:space = \"preserve\" >Their dog sat over there all day.</w:t ></w:r></w:p >" +
                                          "</w:body ></w:document >"},
    };
    for (const auto& k : cases) {
        const std::string path = folder.path("forms.docx");
        // These archives hold only word/document.xml, so the part's own bytes are all that differ
        // between cases.
        writeFile(path, zipBytes({{"word/document.xml", k.part}}));
        Component c;
        ASSERT_EQ(c.open(path), 0) << k.name << ": " << c.problem();
        std::int32_t position = 0;
        EXPECT_EQ(c.rest(position), (std::vector<std::string>{"Their ", "dog ", "sat ", "over ", "there ", "all ", "day", "."}))
            << k.name;
    }
}

// A single w:t of over a megabyte must be read whole, counted right, and written back in full
// after one change.
TEST_F(RunsTest, ARunLongerThanAReadingPieceReadsAndChangesWhole)
{
    // Over a megabyte in one w:t, with references and non-ASCII letters
    // wherever a piece might end.
    std::string text;
    // The loop runs until the text reaches 3u << 19 = 1,572,864 bytes. Every seventh chunk carries
    // a two-byte letter, an entity reference and "their".
    for (int k = 0; text.size() < (3u << 19); ++k)
        text += k % 7 == 0 ? "caf\xC3\xA9 &amp; their " : "pneumonoultramicroscopicsilicovolcanoconiosis ";
    // The final "their" has no trailing blank, so it is the last word and can be told apart from
    // all the others.
    text += "last their";
    const std::string path = folder.path("long.docx");
    writeFile(path, zipBytes(docxEntries("<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>")));
    Component c;
    ASSERT_EQ(c.open(path), 0);
    std::int32_t position = 0;
    const std::vector<std::string> words = c.rest(position);
    std::size_t expected = 0;
    // This counts every "their" in the raw text, the final one included; all but that one are
    // expected back as "their " with its blank.
    for (std::size_t at = text.find("their"); at != std::string::npos; at = text.find("their", at + 1))
        ++expected;
    EXPECT_EQ(std::count(words.begin(), words.end(), "their "), static_cast<std::ptrdiff_t>(expected - 1));
    EXPECT_EQ(words.back(), "their");
    // Each "&amp;" must come back as one "& " word, exactly as often as the accented word does, so
    // neither is split or lost where a reading piece ends.
    EXPECT_EQ(std::count(words.begin(), words.end(), "caf\xC3\xA9 "), std::count(words.begin(), words.end(), "& "));
    // This jumps back to the last word by its number instead of walking the document again.
    position = static_cast<std::int32_t>(words.size() - 1);
    EXPECT_EQ(c.next(position).text, "their");
    EXPECT_EQ(c.replace("there", position).status, 1);
    const std::string part = zipContents(readFile(path))["word/document.xml"];
    EXPECT_NE(part.find("last there</w:t>"), std::string::npos);
    // "there" has as many bytes as "their", so equal sizes mean the rest of the megabyte run was
    // written back in full.
    EXPECT_EQ(part.size(), docxDocumentXml("<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>").size());
}

}  // namespace
}  // namespace vx::test
