// The RTF reader: every RTF text the program ships (and a sample covering the
// whole subset) renders with none of its markup showing and uses nothing
// outside the subset; tricky snippets render as a rich edit shows them.
#include "support/test_support.h"

#include "controls/rtf_reader.h"
#include "controls/rtf_subset.h"
#include "ui/controls_qt.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vx {
namespace {

namespace fs = std::filesystem;

// \line renders as U+2028 inside the same block, unlike \par, which starts a new block.
const QChar kLineBreak = QChar::LineSeparator;

class RtfTest : public ::testing::Test, private test::WithQtApp {};

// The shipped panel texts and tips, and our sample of the whole subset.
std::vector<fs::path> rtfTexts()
{
    std::vector<fs::path> out;
    // The shipped RTF files are searched for recursively under the source tree. If that folder is
    // absent, only the sample is checked.
    const fs::path program = fs::path(VX_TEST_SOURCE_DIR) / "install" / "program";
    if (fs::is_directory(program))
        for (const auto& entry : fs::recursive_directory_iterator(program))
            if (entry.is_regular_file() && entry.path().extension() == ".rtf")
                out.push_back(entry.path());
    // The sample is always added, so the loop never runs over nothing.
    out.push_back(fs::path(VX_TEST_SOURCE_DIR) / "tests" / "fixtures" / "rtf" / "subset_sample.rtf");
    return out;
}

TEST_F(RtfTest, EveryShippedTextRendersWithNoMarkupShowing)
{
    // The pattern matches a backslash, letters and an optional signed number, such as \par or
    // \fs-5. Any such match in the output is markup that leaked through.
    static const QRegularExpression controlWord(QStringLiteral(R"(\\[a-zA-Z]+-?\d*)"));
    for (const fs::path& path : rtfTexts()) {
        SCOPED_TRACE(path.string());
        const std::string rtf = test::readFile(path.string());
        // Every file must be recognized as RTF, not shown as plain text.
        ASSERT_TRUE(rtf::LooksLikeRtf(rtf));
        EXPECT_EQ(rtf::WordsOutsideSubset(rtf), std::vector<std::string>{}) << "markup outside the subset";

        const QString shown = rtf::ToPlainText(rtf);
        EXPECT_FALSE(shown.trimmed().isEmpty());
        EXPECT_FALSE(shown.contains(controlWord)) << shown.toStdString();
        // U+FFFD in the output would mean a byte that could not be decoded.
        EXPECT_FALSE(shown.contains(QChar(0xFFFD)));
        // Braces and backslashes show only where the text escapes them.
        const qsizetype escapedBraces = QString::fromLatin1(rtf).count(QStringLiteral("\\{")) +
                                        QString::fromLatin1(rtf).count(QStringLiteral("\\}"));
        EXPECT_EQ(shown.count('{') + shown.count('}'), escapedBraces);
        EXPECT_EQ(shown.count('\\'), QString::fromLatin1(rtf).count(QStringLiteral("\\\\")));
    }
}

TEST_F(RtfTest, SampleShowsEveryPartOfTheSubset)
{
    const std::string rtf =
        test::readFile(std::string(VX_TEST_SOURCE_DIR) + "/tests/fixtures/rtf/subset_sample.rtf");
    QTextDocument doc;
    rtf::Render(rtf, doc);
    const QString text = doc.toPlainText();
    EXPECT_FALSE(text.contains("Arial")) << "the font table is not text";
    EXPECT_FALSE(text.contains("Times")) << "nor the names of other fonts";
    // The sample's colour table includes the value 128, which must not leak into the text.
    EXPECT_FALSE(text.contains("128")) << "nor the colour table";
    EXPECT_TRUE(text.startsWith("Verbatrix Quick-Start\n"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("they\u2019re")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("café, naïve; marks: Verbatrix™;")));
    EXPECT_TRUE(text.contains("braces { and } and a backslash \\."));
    EXPECT_TRUE(text.contains("\tChange Word puts"));
    // The last \par ends the final paragraph without adding an empty block after it.
    EXPECT_EQ(doc.blockCount(), 5) << "four \\par and a last paragraph, no empty one after the final \\par";

    const QTextBlock title = doc.firstBlock();
    // Alignment is masked to its horizontal part, because the value may also carry vertical flags.
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(title.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
    EXPECT_EQ(titleFormat.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(titleFormat.fontPointSize(), 14.0);
    // No \f is given for the title, so its font comes from the default font chosen by \deff0.
    EXPECT_EQ(titleFormat.fontFamilies().toStringList(), QStringList{"Arial"}) << "\\deff0";

    // A cursor reports the format of the character before its position, so the cursor is placed
    // one past the first character of the word.
    auto formatAt = [&](const QString& word) {
        QTextCursor c(&doc);
        c.setPosition(static_cast<int>(text.indexOf(word)) + 1);
        return c.charFormat();
    };
    EXPECT_TRUE(formatAt("there").fontItalic());
    EXPECT_FALSE(formatAt("often").fontItalic());
    EXPECT_TRUE(formatAt("Change Word").fontUnderline());
    EXPECT_FALSE(formatAt("puts").fontUnderline());
    EXPECT_DOUBLE_EQ(formatAt("often").fontPointSize(), 10.0);
    EXPECT_EQ(formatAt("A red note").foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(formatAt("a serif").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_EQ(formatAt("a blue").foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(formatAt("a blue").fontFamilies().toStringList(), QStringList{"Courier New"});
    // A foreground with no brush means the colour from the group did not carry on after the group
    // closed.
    EXPECT_FALSE(formatAt(", then").foreground().style() != Qt::NoBrush) << "the colour ends with its group";
    EXPECT_TRUE(rtf::ToHtml(rtf).contains("font-weight:700"));
}

TEST_F(RtfTest, TrickySnippets)
{
    struct Case {
        const char* rtf;
        QString shown;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi caf\'e9})", QString::fromUtf8("café")},
        {R"({\rtf1\ansi \'93quoted\'94})", QString::fromUtf8("“quoted”")},
        {"{\\rtf1\\ansi \x93" "raw cp1252\x94" "}", QString::fromUtf8("“raw cp1252”")},
        {R"({\rtf1 Verbatrix\u8482?})", QString::fromUtf8("Verbatrix™")},
        {R"({\rtf1 x\u8482 ?y})", QString::fromUtf8("x™y")},
        {R"({\rtf1 x\u-4064?y})", QString("x") + QChar(0xF020) + "y"},
        {R"({\rtf1\uc2 x\u233\'65\'65y})", QString::fromUtf8("xéy")},
        {R"({\rtf1\uc0 x\u233 y})", QString::fromUtf8("xéy")},
        {R"({\rtf1 a{\b b{\i c}d}e})", "abcde"},
        {R"({\rtf1 keep{\*\foo hidden {\bar more} text}shown})", "keepshown"},
        {R"({\rtf1{\info{\title Title}{\author Me}}body})", "body"},
        {R"({\rtf1{\stylesheet{\s0 Normal;}}body})", "body"},
        {R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
        {R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red255\green0\blue0;}\cf1 Hi})", "Hi"},
        {R"({\rtf1\viewkind4\lang1033\sa200 unknown words vanish})", "unknown words vanish"},
        {R"({\rtf1\b bold\b0  next})", "bold next"},
        {R"({\rtf1 a\\b\{c\}})", "a\\b{c}"},
        {R"({\rtf1 one\par two\line three\tab four})", QString("one\ntwo") + kLineBreak + "three\tfour"},
        {"{\\rtf1 line\r\nends\r\n ignored}", "lineends ignored"},
        {R"({\rtf1 a\~b})", QString("a") + QChar(0xA0) + "b"},
        {R"({\rtf1 open{\b x)", "openx"},
        {R"({\rtf1 a}}}b})", "ab"},
        {R"({\rtf1 x\')", "x"},
        {R"({\rtf1 x\'4)", "x"},
        {"{\\rtf1 x\\", "x"},
        {R"({\rtf1 a{\pict\bin2 {}}b})", "ab"},
        {R"({\rtf1 \fs-5 \cf99 \f77 \u99999999999?kept})", "kept"},
        {"", ""},
        {"plain text\r\nsecond line", "plain text\nsecond line"},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        rtf::Render(c.rtf, doc);
        QString shown;
        // Blocks are joined with \n, so each \par shows as \n while \line stays U+2028 inside its
        // block.
        for (QTextBlock b = doc.firstBlock(); b.isValid(); b = b.next())
            shown += (b == doc.firstBlock() ? "" : "\n") + b.text();
        EXPECT_EQ(shown, c.shown) << c.rtf;
    }
}

TEST_F(RtfTest, DeepNestingAndLongInputDoNotBreakTheReader)
{
    // 5000 nested groups check that depth does not break the reader or lose the text.
    const std::string deep = "{\\rtf1 " + std::string(5000, '{') + "deep" + std::string(5000, '}') + " end}";
    EXPECT_EQ(rtf::ToPlainText(deep), "deep end");
    std::string many = "{\\rtf1 ";
    for (int i = 0; i < 20000; ++i)
        many += "\\b w\\b0  ";
    many += "}";
    // Each repeat renders "w " (the space after \b0 only ends the word, and the second space is
    // text), so 20000 repeats give 40000 characters.
    EXPECT_EQ(rtf::ToPlainText(many).size(), 40000);
}

TEST_F(RtfTest, WordsOutsideTheSubsetAreListedOnce)
{
    struct Case {
        const char* rtf;
        std::vector<std::string> outside;
    };
    // Each word outside the subset is listed once, in the order first met, so \lang used twice
    // appears once. A known word given a parameter it does not take is reported as having a wrong
    // parameter.
    const Case cases[] = {
        {R"({\rtf1\ansi\ansicpg1252\deff0\pard\qc\b x\b0\par})", {}},
        {R"({\rtf1\viewkind4\lang1033 x\lang1033\~y{\*\generator Msftedit;}})",
         {"\\viewkind", "\\lang", "\\~", "\\*", "\\generator"}},
        {R"({\rtf1\qr right\sb120\uc1 x})", {"\\qr", "\\sb", "\\uc"}},
        {R"({\rtf1\fs big\b2 x\par0})",
         {"\\fs with a wrong parameter", "\\b with a wrong parameter", "\\par with a wrong parameter"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf::WordsOutsideSubset(c.rtf), c.outside) << c.rtf;
}

TEST_F(RtfTest, ToleratedWordsAreReadAndSkippedDestinationsAreNotInTheSubset)
{
    // Each word in the subset table is found by Find_Control_Word as that very entry, and is
    // neither tolerated nor a skipped destination, so the three lists share no name.
    for (const rtf::ControlWord& w : rtf::kControlWords) {
        EXPECT_EQ(rtf::Find_Control_Word(w.name), &w) << w.name;
        EXPECT_EQ(rtf::Find_Tolerated_Word(w.name), nullptr) << w.name;
        EXPECT_FALSE(rtf::Is_Skipped_Destination(w.name)) << w.name;
    }
    const std::pair<const char*, QString> cases[] = {
        {R"({\rtf1{\fonttbl{\f0\froman\fprq2\fbidi Times;}}\f0 serif})", "serif"},
        {R"({\rtf1\uc2 x\u233\'65\'65y})", QString::fromUtf8("xéy")},
    };
    for (const auto& [rtf, shown] : cases)
        EXPECT_EQ(rtf::ToPlainText(rtf), shown) << rtf;
}

}  // namespace
}  // namespace vx
