// The Writer backend against a real headless Writer: documents loaded from
// real .docx and .odt files, walked and changed through the component as the
// program creates it, and Writer asked what it now holds.
#include "cli/cli_fixture.h"
#include "app/main_window_runner.h"
#include "common/recent_documents.h"
#include "component/component_client.h"
#include "component/document_builder.h"
#include "process_document/document_component.h"
#include "ui/process_fixture.h"
#include "writer/headless_writer.h"

#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include <QListView>
#include <QMouseEvent>

#include <utility>

namespace vx::test {
namespace {

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Each Component in the backend tests is made from this name, so that it talks to the Writer
// backend.
constexpr char16_t kWriter[] = u"vxwriter.clsdll";

// The paragraphs of the test documents: the second is a table cell holding
// the bold word "their" (at column 19 of paragraph 2).
const char* const kFirst = "We went to the park after lunch.";
// Eighteen characters ending in a blank, so "their" starts at offset 18 of the cell's paragraph
// and is reported at column 19; the blank in front of kCellAfter keeps the word apart from "food".
const char* const kCellBefore = "Cell: the dog ate ";
const char* const kCellAfter = " food.";
const char* const kLast = "The end came soon enough for all of us.";

// Builds a .docx with the same three paragraphs as the .odt below, so that both cases of a test
// expect the same text, column and location; the cell's paragraph is split into three runs so that
// only "their" carries bold.
std::string docxWithBoldWord()
{
    // xml:space="preserve" on the two plain runs keeps their leading and trailing blanks, which
    // Word XML would otherwise drop and so join "ate" and "their".
    const std::string body =
        wordParagraph(kFirst) +
        "<w:tbl><w:tblGrid><w:gridCol w:w=\"6000\"/></w:tblGrid><w:tr><w:tc><w:p>"
        "<w:r><w:t xml:space=\"preserve\">" + std::string(kCellBefore) + "</w:t></w:r>"
        "<w:r><w:rPr><w:b/></w:rPr><w:t>their</w:t></w:r>"
        "<w:r><w:t xml:space=\"preserve\">" + kCellAfter + "</w:t></w:r>"
        "</w:p></w:tc></w:tr></w:tbl>" +
        wordParagraph(kLast);
    return zipBytes(docxEntries(body));
}

// Starts from the ordinary .odt entries and rewrites only content.xml, leaving every other entry
// as odtEntries made it.
std::string odtWithBoldWord()
{
    ZipEntries entries = odtEntries("");
    for (auto& [name, content] : entries) {
        if (name != "content.xml")
            continue;
        // The automatic text style "B" sets only the bold font weight, and the span gives it to
        // "their" alone; the table has one column, one row and one cell, which makes the cell
        // paragraph 2 of the document text.
        content = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
            "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
            "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" office:version=\"1.2\">"
            "<office:automatic-styles><style:style style:name=\"B\" style:family=\"text\">"
            "<style:text-properties fo:font-weight=\"bold\"/></style:style></office:automatic-styles>"
            "<office:body><office:text><text:p>") + kFirst + "</text:p>"
            "<table:table table:name=\"T\"><table:table-column/><table:table-row><table:table-cell><text:p>" +
            kCellBefore + "<text:span text:style-name=\"B\">their</text:span>" + kCellAfter +
            "</text:p></table:table-cell></table:table-row></table:table><text:p>" + kLast +
            "</text:p></office:text></office:body></office:document-content>";
    }
    return zipBytes(entries);
}

// Every test shares the one Writer of the test program; the first call starts it.
HeadlessWriter& writer() { return HeadlessWriter::instance(); }

// Reads CharWeight from the range's property set; if the value does not extract as a float the
// result stays 0, so a missing weight never passes a comparison with BOLD.
float weightOf(const Reference<text::XTextRange>& range)
{
    Reference<beans::XPropertySet> properties(range, UNO_QUERY_THROW);
    float weight = 0;
    properties->getPropertyValue("CharWeight") >>= weight;
    return weight;
}

// Throws if the document offers no undo manager, so a test fails at once instead of reading a null
// reference.
Reference<document::XUndoManager> undoOf(const Reference<text::XTextDocument>& document)
{
    return Reference<document::XUndoManagerSupplier>(document, UNO_QUERY_THROW)->getUndoManager();
}

class WriterBackendTest : public ::testing::Test {
protected:
    // Skipped tests never touch the registry; the others point it at this test's program folder so
    // the Component is looked up there.
    void SetUp() override
    {
        if (!writer().unavailable().empty())
            GTEST_SKIP() << writer().unavailable();
        com::SetRegistryPath(folder.registryPath());
    }
    // The registry path is reset so a later test does not inherit this folder; closeAll leaves
    // Writer with no documents for the next test.
    void TearDown() override
    {
        if (writer().unavailable().empty())
            writer().closeAll();
        com::SetRegistryPath("");
    }

    // Returns the full path under the test folder, the same string the Component is expected to
    // report as its document path.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder.root() + "/" + name;
        writeFile(path, bytes);
        return path;
    }

    // Walks from the start to the first word that reads `wanted`, as Seek
    // does; its context follows, as for a found word.
    static Context seekTo(Component& c, const std::string& wanted, std::int32_t& position, std::int32_t& cursor)
    {
        // The guard bounds the walk at 1000 words, so a backend that never reports the end cannot
        // hang the test.
        for (int guard = 0; guard < 1000; ++guard) {
            const Word w = c.next(position);
            if (w.status == com::kStatusNoDocument)
                break;
            // Only the text before the first blank is compared, because a word comes back with
            // what follows it, as "there " does after a change.
            if (w.text.substr(0, w.text.find(' ')) == wanted)
                return c.context(cursor);
        }
        // An empty Context is returned so the caller's expectations fail on it rather than crash.
        ADD_FAILURE() << "no word " << wanted;
        return {};
    }

    // Each test gets a fresh folder, and every file a test writes lives in it.
    TempProgramFolder folder;  // its installation registers both backends
};

// The file name is handed to write(), and its extension is what Writer loads the bytes by; bytes
// builds the file's contents.
struct LiveCase {
    const char* name;
    std::string (*bytes)();
};

class WriterLiveChangeTest : public WriterBackendTest, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(WriterLiveChangeTest, ChangeWordLandsInWriterWithItsFormattingAsOneUndoStepAndNothingSaved)
{
    // onDisk keeps the file's bytes as written, so the test can show later that Writer never saved
    // the change.
    const std::string path = write(GetParam().name, GetParam().bytes());
    const std::string onDisk = readFile(path);
    const auto document = writer().load(path);

    // The Component is made after Writer holds the document, and open(path) must then find it
    // among Writer's documents.
    Component c(kWriter);
    ASSERT_EQ(c.open(path), 0);
    EXPECT_EQ(c.documentPath(), path);
    std::int32_t position = 0, cursor = 0;
    // Before the first word the context reports status 0.
    EXPECT_EQ(c.context(cursor).status, 0) << "start of a Seek: no word placed yet";
    const Context found = seekTo(c, "their", position, cursor);
    EXPECT_EQ(found.text, "Cell: the dog ate their food.");
    // Worked: the offset is 18 (the length of kCellBefore), so the status is 19.
    EXPECT_EQ(found.status, 19) << "1 + the word's offset in its context";
    // The location reads paragraph, a colon, column and then '#' with the word's number; the table
    // cell counts as paragraph 2.
    EXPECT_EQ(c.location().substr(0, 5), "2:19#") << "paragraph 2 is the table cell";
    EXPECT_EQ(HeadlessWriter::selection(document), "their") << "the found word is selected in Writer";

    // A successful change returns status 1 and the new word followed by the blank that came after
    // the old one.
    const Word changed = c.replace("there", position);
    EXPECT_EQ(changed.status, 1);
    EXPECT_EQ(changed.text, "there ");
    // Writer joins paragraphs with '\n', so the cell's text lies between the two outer paragraphs.
    EXPECT_EQ(HeadlessWriter::text(document),
              std::string(kFirst) + "\n" + kCellBefore + "there" + kCellAfter + "\n" + kLast);
    // The new word takes the bold of the run it replaced.
    EXPECT_EQ(weightOf(HeadlessWriter::find(document, "there")), awt::FontWeight::BOLD);
    EXPECT_EQ(c.context(cursor).text, "Cell: the dog ate there food.");
    // The walk continues right after the changed word.
    EXPECT_EQ(c.next(position).text, "food");

    // The document is marked modified in Writer while the file keeps its bytes.
    EXPECT_TRUE(Reference<util::XModifiable>(document, UNO_QUERY_THROW)->isModified());
    EXPECT_EQ(readFile(path), onDisk) << "saving stays the user's act";
    const auto undo = undoOf(document);
    // Exactly one undo step holds the whole change: after one undo nothing is left to undo and the
    // old text is back.
    ASSERT_TRUE(undo->isUndoPossible());
    undo->undo();
    EXPECT_FALSE(undo->isUndoPossible()) << "the change is one undo step";
    EXPECT_EQ(HeadlessWriter::text(document),
              std::string(kFirst) + "\n" + kCellBefore + "their" + kCellAfter + "\n" + kLast);

    // A word before a full stop: the stop stays.
    ASSERT_EQ(c.open(path), 0);
    // The document is opened again after the undo, and the walk starts again from its first word.
    position = cursor = 0;
    seekTo(c, "us", position, cursor);
    EXPECT_EQ(c.replace("them", position).status, 1);
    // "us" is followed by the full stop of kLast, and the stop has to stay after "them".
    EXPECT_TRUE(HeadlessWriter::text(document).ends_with(" for all of them.")) << HeadlessWriter::text(document);
}

// The test names come from the file names less their first seven characters: "letter.docx" gives
// "docx" and "letter.odt" gives "odt".
INSTANTIATE_TEST_SUITE_P(Documents, WriterLiveChangeTest,
                         ::testing::Values(LiveCase{"letter.docx", docxWithBoldWord},
                                           LiveCase{"letter.odt", odtWithBoldWord}),
                         [](const auto& info) { return std::string(info.param.name).substr(7); });

TEST_F(WriterBackendTest, AWordEditedInWriterAfterItWasFoundIsNotReplacedAndSeekGoesOnAfterIt)
{
    using Document = Reference<text::XTextDocument>;
    // An edit made in Writer after the word was found, and text that must still be in the document
    // afterwards.
    struct Case {
        const char* edit;
        void (*type)(const Document&);
        const char* reads;
    };
    // The first edit shifts every offset in front of the word; the second leaves the offsets in
    // place but changes the word itself.
    const Case cases[] = {
        {"a sentence typed at the start",
         [](const Document& d) { d->getText()->getStart()->setString(ouString("Typed first. ")); }, "ate their food"},
        {"letters typed onto the word",
         [](const Document& d) { HeadlessWriter::find(d, "their")->getEnd()->setString(ouString("s")); },
         "ate theirs food"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.edit);
        // Each round rewrites and reloads the same file name; the closeAll at the end of a round
        // makes sure it is not already open in Writer for the next.
        const std::string path = write("edited.odt", odtWithBoldWord());
        const auto document = writer().load(path);
        Component c(kWriter);
        ASSERT_EQ(c.open(path), 0);
        std::int32_t position = 0, cursor = 0;
        seekTo(c, "their", position, cursor);

        k.type(document);  // the user types in Writer meanwhile
        // Either edit makes the found word no longer read as found, so nothing is replaced and the
        // user's text stays.
        EXPECT_EQ(c.replace("there", position).status, com::kStatusNotReplaced);
        EXPECT_NE(HeadlessWriter::text(document).find(k.reads), std::string::npos) << HeadlessWriter::text(document);

        // The next Seek reads the text again and goes on after the word.
        EXPECT_GT(c.context(cursor).status, 0);
        EXPECT_EQ(c.next(position).text, "food");
        writer().closeAll();
    }
}

TEST_F(WriterBackendTest, SeekGoesOnInTheTextAsTheUserEditedItInWriterSinceTheLastWord)
{
    const std::string path = write("typed.odt", odtWithBoldWord());
    const auto document = writer().load(path);
    Component c(kWriter);
    ASSERT_EQ(c.open(path), 0);
    std::int32_t position = 0, cursor = 0;
    seekTo(c, "their", position, cursor);
    // Collects the part before the first blank of each of the next `count` words, each followed by
    // '|'.
    const auto nextWords = [&](int count) {
        std::string words;
        for (int i = 0; i < count; ++i) {
            const std::string w = c.next(position).text;
            words += w.substr(0, w.find(' ')) + "|";
        }
        return words;
    };

    // The sentence is typed right after the found word's sentence; the walk returns the full stop
    // as a word of its own and then the typed word.
    HeadlessWriter::find(document, "food.")->getEnd()->setString(ouString(" They're late."));
    EXPECT_EQ(nextWords(3), "food|.|They're|") << "the sentence typed after the word's one";

    // Edited again, the document being modified already: the rest of the
    // paragraph deleted, Seek goes on at the next paragraph's first word.
    HeadlessWriter::find(document, " They're late.")->setString(ouString(""));
    EXPECT_EQ(nextWords(2), "The|end|");
}

TEST_F(WriterBackendTest, ADocumentOpenReadOnlyInWriterIsNeverChanged)
{
    const std::string path = write("locked.docx", docxWithBoldWord());
    // Loaded read only, so Writer refuses the change and the backend has to report it as not
    // replaced.
    const auto document = writer().load(path, true);
    Component c(kWriter);
    ASSERT_EQ(c.open(path), 0);
    std::int32_t position = 0, cursor = 0;
    seekTo(c, "their", position, cursor);
    EXPECT_EQ(c.replace("there", position).status, com::kStatusNotReplaced);
    EXPECT_EQ(HeadlessWriter::text(document).find("there"), std::string::npos);
}

TEST_F(WriterBackendTest, StartStatusesSayWhatWriterHolds)
{
    Component c(kWriter);
    std::int32_t cursor = 0;
    // With no document in Writer, open("") fails as unreadable, and the context then reports the
    // same status.
    EXPECT_EQ(c.open(""), com::kStatusUnreadable) << "Writer without a text document";
    EXPECT_EQ(c.problem(), "LibreOffice Writer has no text document open.");
    EXPECT_EQ(c.context(cursor).status, com::kStatusUnreadable);
    // A path that is not among Writer's documents gives NoDocument, and the problem text names the
    // path.
    EXPECT_EQ(c.open(folder.root() + "/not-open.odt"), com::kStatusNoDocument);
    EXPECT_EQ(c.problem(), folder.root() + "/not-open.odt is not open in LibreOffice Writer.");

    // A document of five words is opened from Writer's front, but is too short to check.
    writer().load(write("short.docx", zipBytes(docxEntries(wordParagraph("Only five words are here.")))));
    EXPECT_EQ(c.open(""), com::kStatusTooFewWords) << "Writer's front document is taken";
    EXPECT_EQ(c.context(cursor).status, com::kStatusTooFewWords);

    const std::string front = write("front.odt", odtWithBoldWord());
    writer().load(front);
    EXPECT_EQ(c.open(""), 0);
    // The test expects the document loaded last to be the one Writer shows in front.
    EXPECT_EQ(c.documentPath(), front) << "of several, the one Writer shows in front";
    EXPECT_EQ(c.problem(), "");
}

TEST_F(WriterBackendTest, AReplacementIsPutBackByItsWordNumberWithItsFormatting)
{
    const std::string path = write("undo.odt", odtWithBoldWord());
    const auto document = writer().load(path);
    Component c(kWriter);
    ASSERT_EQ(c.open(path), 0);
    std::int32_t position = 0, cursor = 0;
    seekTo(c, "their", position, cursor);
    const std::string at = c.location();
    // The word number after '#' in the location; selectWords puts back the word by this number,
    // not by column.
    const std::int32_t index = std::stoi(at.substr(at.find('#') + 1));
    ASSERT_EQ(c.replace("they're", position).status, 1);
    ASSERT_NE(HeadlessWriter::text(document).find("ate they're food."), std::string::npos);

    // The word at that number reads "they're", so selecting it as "there" fails and nothing is
    // selected.
    EXPECT_EQ(c.selectWords(index, "there"), com::kStatusNotReplaced) << "it does not read so";
    ASSERT_EQ(c.selectWords(index, "they're"), 0);
    // The replace after selectWords starts from position 0 and changes the word selectWords just
    // placed.
    position = 0;
    EXPECT_EQ(c.replace("their", position).status, 1);
    EXPECT_NE(HeadlessWriter::text(document).find("ate their food."), std::string::npos) << HeadlessWriter::text(document);
    EXPECT_EQ(weightOf(HeadlessWriter::find(document, "their")), awt::FontWeight::BOLD);

    // Typed onto in Writer since: nothing is put back.
    HeadlessWriter::find(document, "their")->getEnd()->setString(ouString("s"));
    EXPECT_EQ(c.selectWords(index, "their"), com::kStatusNotReplaced);
}

TEST_F(WriterBackendTest, ADocumentClosedInWriterDuringASeekFailsTheCall)
{
    const std::string path = write("closing.docx", docxWithBoldWord());
    const auto document = writer().load(path);
    const std::string onDisk = readFile(path);
    Component c(kWriter);
    ASSERT_EQ(c.open(path), 0);
    std::int32_t position = 0;
    // Three words are walked before the document is closed, so the Component holds a document that
    // no longer exists.
    for (int i = 0; i < 3; ++i)
        c.next(position);
    writer().close(document);

    // ProcessWord writes each word it reaches into this string, and the loop reads the first five
    // characters to stop at "their".
    com::BSTR word = u"01234567890123456789";
    // At most 20 calls; the document has fewer words in front of "their".
    for (int i = 0; i < 20; ++i) {  // on to the word Seek stops at: its context selects it in Writer
        std::int16_t status = 0, result = 0;
        ASSERT_EQ(c.words().ProcessWord(&word, u"", &position, &status, &result), com::S_OK);
        if (word.substr(0, 5) == u"their")
            break;
    }
    std::int32_t cursor = 0;
    std::int16_t status = 0, result = 0;
    com::BSTR context;
    // With the document closed, the context call fails, its result is negative and the file on
    // disk is unchanged.
    EXPECT_TRUE(com::FAILED(c.words().GetContext(&cursor, &status, &context, &result)));
    EXPECT_LT(result, 0);
    EXPECT_EQ(readFile(path), onDisk);
}

// The main window, as the user meets it, on the document open in Writer.
class WriterWindowTest : public ProcessFixture {
protected:
    // Skips before the window is made when Writer is not available.
    void SetUp() override
    {
        if (!writer().unavailable().empty())
            GTEST_SKIP() << writer().unavailable();
    }
    void TearDown() override
    {
        if (writer().unavailable().empty())
            writer().closeAll();
    }

    // Clicks the alternative whose text in column 1 is `word` by sending a press and then a
    // release at the centre of that cell.
    void chooseAlternative(const std::string& word)
    {
        CXListCtrl* list = window->alternativesList();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            if (list->GetItemText(row, 1).toStdString() != word)
                continue;
            // The layout has to be done first, or visualRect may not yet give the row's place.
            list->doItemsLayout();
            const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &press);
            // On release no button is still held, so the buttons argument is NoButton.
            QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &release);
            return;
        }
        ADD_FAILURE() << "no row " << word;
    }
};

TEST_F(WriterWindowTest, TheStartOfferTakesWritersDocumentAndChangeWordLandsThere)
{
    writeLexicon({{"their", "there", "they're"}});
    loadState();
    const std::string path = folder.root() + "/letter.docx";
    writeFile(path, docxWithBoldWord());
    const std::string onDisk = readFile(path);
    const auto document = writer().load(path);

    // A Yes answer to the box takes the document open in Writer; an empty result means no file was
    // chosen and the file chooser is never asked.
    t.boxes.answer(BoxAnswer::Yes);
    bool fileChooserAsked = false;
    EXPECT_EQ(Choose_Writer_Or_File(st, [&] { fileChooserAsked = true; return std::string(); }), "");
    EXPECT_EQ(lastBox(), "Check the document open in LibreOffice Writer: letter.docx");
    EXPECT_FALSE(fileChooserAsked);
    ASSERT_TRUE(Using_Writer_Backend(st));

    openWindow();
    // An empty path opens Writer's front document.
    window->Open_Document("");
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - letter.docx"))) << window->windowTitle().toStdString();
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "their");
    EXPECT_EQ(HeadlessWriter::selection(document), "their");
    chooseAlternative("there");
    window->changeButton()->click();
    EXPECT_FALSE(window->ended()) << st.comErrorText;
    EXPECT_NE(HeadlessWriter::text(document).find("ate there food."), std::string::npos);
    // After the change the window's context shows the new word selected.
    EXPECT_EQ(selectedContext(), "there");
    EXPECT_EQ(readFile(path), onDisk);

    // The window's undo puts the old word back in Writer without saving the file.
    ASSERT_TRUE(window->undoButton()->isEnabled());
    window->undoButton()->click();
    EXPECT_FALSE(window->ended()) << st.comErrorText;
    EXPECT_NE(HeadlessWriter::text(document).find("ate their food."), std::string::npos) << HeadlessWriter::text(document);
    EXPECT_EQ(readFile(path), onDisk);
}

TEST_F(WriterWindowTest, SeekAfterOrDuringAnEditInWriterStopsAtTheWordAsTheDocumentNowReads)
{
    writeLexicon({{"their", "there", "they're"}});
    loadState();
    const std::string path = folder.root() + "/typed.odt";
    writeFile(path, odtWithBoldWord());
    const auto document = writer().load(path);
    // The Writer component is chosen before the window opens on the path.
    st.componentProgId = com::kWriterProgId;
    openWindow(path);
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "their");

    // Text typed after the found word's sentence; the next Seek stops at "They're", a member of
    // the lexicon group.
    HeadlessWriter::find(document, "food.")->getEnd()->setString(ouString(" They're late."));
    window->seekButton()->click();
    EXPECT_EQ(foundWord(), "They're");
    EXPECT_EQ(selectedContext(), "They're");
    EXPECT_EQ(HeadlessWriter::selection(document), "They're");

    // Typed while the Seek walks on: it stops at the typed word.
    bool typed = false;
    // std::exchange returns the old value, so the sentence is typed only on the first pump, while
    // the Seek walks on.
    window->pumpObserver = [&] {
        if (!std::exchange(typed, true))
            HeadlessWriter::find(document, "us.")->getEnd()->setString(ouString(" Their turn."));
    };
    window->seekButton()->click();
    EXPECT_TRUE(typed);
    EXPECT_EQ(foundWord(), "Their");
    EXPECT_EQ(selectedContext(), "Their");
    EXPECT_EQ(HeadlessWriter::selection(document), "Their");
}

TEST_F(WriterWindowTest, SeekWithoutATextDocumentInWriterSaysWhatWriterLacks)
{
    writeLexicon({{"their", "there", "they're"}});
    loadState();
    st.componentProgId = com::kWriterProgId;
    openWindow();
    window->Open_Document("");
    window->seekButton()->click();
    // The box gives the window's own prompt followed by the backend's problem text.
    EXPECT_EQ(lastBox(), "Open a document so that \nVerbatrix can start processing.\n"
                         "LibreOffice Writer has no text document open.");
    EXPECT_FALSE(window->ended());
}

TEST_F(WriterWindowTest, OpenDocumentInTheWindowChecksTheChosenFileAndNotesOnlyIt)
{
    writeLexicon({{"their", "there", "they're"}});
    loadState();
    const std::string inWriter = folder.root() + "/live.odt";
    writeFile(inWriter, odtWithBoldWord());
    writer().load(inWriter);
    const std::string file = folder.root() + "/file.txt";
    writeFile(file, "We saw their dog at the park today.\n");
    st.componentProgId = com::kWriterProgId;
    openWindow();
    window->Open_Document("");
    // A document checked in Writer is not noted among the recent documents.
    EXPECT_TRUE(Read_Recent_Documents(st).empty()) << "a document checked in Writer is opened there again";

    // The window's chooser returns the text file, so Open Document leaves the Writer backend.
    window->chooseDocument = [&] { return file; };
    window->openDocumentButton()->click();
    EXPECT_FALSE(Using_Writer_Backend(st));
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "their");
    chooseAlternative("there");
    window->changeButton()->click();
    EXPECT_EQ(readFile(file), "We saw there dog at the park today.\n");
    // Only the text file is noted as a recent document.
    EXPECT_EQ(Read_Recent_Documents(st), std::vector<std::string>{file});
}

TEST_F(WriterWindowTest, ADocumentClosedInWriterUnderAFoundWordEndsTheWindowWithTheCriticalErrorBox)
{
    writeLexicon({{"their", "there", "they're"}});
    loadState();
    const std::string path = folder.root() + "/closing.odt";
    writeFile(path, odtWithBoldWord());
    const std::string onDisk = readFile(path);
    const auto document = writer().load(path);
    st.componentProgId = com::kWriterProgId;
    openWindow(path);
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "their");

    // Closed between the Seek and the Change, so the change has no document to act on.
    writer().close(document);
    chooseAlternative("there");
    window->changeButton()->click();
    ASSERT_FALSE(t.boxes.shown.empty());
    const BoxRequest& box = t.boxes.shown.back();
    EXPECT_EQ(box.caption, "Critical Error!");
    EXPECT_NE(box.text.find("ProcessWord failed during CHANGE Button action"), std::string::npos) << box.text;
    // The error ends the window with the cancel result, and the file on disk keeps its bytes.
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(window->result(), ui::Process::kResultCancel);
    EXPECT_EQ(readFile(path), onDisk);
}

class WriterCliTest : public CliFixture {
protected:
    // A skipped test returns before CliFixture::SetUp runs.
    void SetUp() override
    {
        if (!writer().unavailable().empty())
            GTEST_SKIP() << writer().unavailable();
        CliFixture::SetUp();
    }
    void TearDown() override
    {
        if (writer().unavailable().empty())
            writer().closeAll();
    }
};

TEST_F(WriterCliTest, ScanWriterReportsTheWordsOfWritersDocumentAndChangesNothing)
{
    const std::string path = this->path("report.odt");
    writeFile(path, odtWithBoldWord());
    const auto document = writer().load(path);
    // The test expects status 1 when words are found, with each found word reported as
    // path:paragraph:column.
    const CliResult r = cli({"scan", "--writer"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find(path + ":2:19: their:"), std::string::npos) << r.out;
    // A scan leaves Writer's view unselected and the document unmodified.
    EXPECT_EQ(HeadlessWriter::selection(document), "") << "a read-only scan leaves Writer's view alone";
    EXPECT_FALSE(Reference<util::XModifiable>(document, UNO_QUERY_THROW)->isModified());

    writer().closeAll();
    const CliResult none = cli({"scan", "--writer"});
    // With no document in Writer the scan ends with status 2 and the backend's problem text.
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("LibreOffice Writer has no text document open."), std::string::npos) << none.err;
}

TEST_F(WriterCliTest, ScanWriterGoesFirstAmongFilesScannedInJobsAndTheSummaryNamesItsDocument)
{
    const std::string inWriter = this->path("live.odt");
    writeFile(inWriter, odtWithBoldWord());
    const auto document = writer().load(inWriter);
    const std::string file = this->path("file.txt");
    writeFile(file, "We saw their dog at the park today.\n");
    const CliResult r = cli({"scan", "--writer", "--jobs", "2", "--summary", file});
    EXPECT_EQ(r.status, 1) << r.err;
    const std::size_t inWriterFound = r.out.find(inWriter + ":2:19: their: their, there, they're\n");
    ASSERT_NE(inWriterFound, std::string::npos) << r.out;
    // Writer's document is reported before the file even with two jobs. Worked: "We saw " is seven
    // characters, so "their" is at column 8.
    EXPECT_LT(inWriterFound, r.out.find(file + ":1:8: their: their, there, they're\n")) << r.out;
    // Worked: the document's paragraphs hold 7, 6 and 9 words, which makes 22 words read.
    EXPECT_NE(r.out.find("\n" + inWriter + ": 22 words read, 8 found: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n" + file + ": 8 words read, 2 found: "), std::string::npos) << r.out;
    // The totals add up both inputs: 22 + 8 = 30 words read and 8 + 2 = 10 found.
    EXPECT_NE(r.out.find("\ntotal: 2 files, 30 words read, 10 found: "), std::string::npos) << r.out;
    EXPECT_EQ(HeadlessWriter::selection(document), "");
}

}  // namespace
}  // namespace vx::test
