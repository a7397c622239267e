// Seek, Scan, Change Word and New Text through the real document component
// on real .docx documents.
#include "process_fixture.h"

#include "platform/registry.h"
#include "process_document/document_component.h"

#include <QAbstractItemView>
#include <QTimer>

namespace vx::test {
namespace {

using S = std::array<std::string, 8>;

// The eight states that buttonStates() reports once a Seek has stopped on a found word; the tests
// compare the whole array by value, so its order must follow buttonStates(). The fourth entry is
// off here as well as after Stop or Scan.
const S kAfterSeek = {"on", "on", "on", "off", "on", "on", "on", "on"};
// Differs from kAfterSeek only in the second and third entries, which are off; the tests expect it
// after Stop, after a finished Scan, and after a Stop clicked from the pump observer.
const S kAfterStopOrScan = {"on", "off", "off", "off", "on", "on", "on", "on"};

// Adds helpers on top of ProcessFixture to load a lexicon, click an alternative the way a user
// would, and read back the list and the message boxes.
class ProcessSeekTest : public ProcessFixture {
protected:
    // Writes the groups before loading, so the state that loadState builds holds these groups and
    // not the previous ones.
    void useLexicon(const std::vector<LexiconGroup>& groups)
    {
        writeLexicon(groups);
        loadState();
    }

    // Clicks the cell of the alternatives list that shows the word.
    void chooseAlternative(const std::string& word)
    {
        // Rows are matched on column 1, which holds the alternative word; the cell is clicked with
        // real mouse events instead of setting the selection directly.
        CXListCtrl* list = window->alternativesList();
        for (int row = 0; row < list->GetItemCount(); ++row) {
            if (list->GetItemText(row, 1).toStdString() != word)
                continue;
            // Forces a layout so that visualRect returns the cell's current place; before a layout
            // the rect can be stale or empty.
            list->doItemsLayout();
            const QRect cell = list->visualRect(list->model()->index(row, 1));
            // The click must land inside the viewport to reach the cell; an ASSERT here leaves
            // only this helper, so the calling test goes on but is marked failed.
            ASSERT_TRUE(list->viewport()->rect().contains(cell.center())) << word;
            const QPoint at = cell.center();
            // Press then release, both sent straight to the viewport, make up one left click at
            // the cell centre.
            QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &release);
            // The click must have selected exactly the matched row.
            EXPECT_EQ(list->GetSelectedRow(), row) << word;
            return;
        }
        // Reached only when no row shows the word in column 1.
        ADD_FAILURE() << "no row " << word;
    }

    // Returns the column 1 text of each row, top to bottom, up to listRows().
    std::vector<std::string> listWords() const
    {
        std::vector<std::string> out;
        for (int row = 0; row < listRows(); ++row)
            out.push_back(window->alternativesList()->GetItemText(row, 1).toStdString());
        return out;
    }

    // Counts the boxes shown so far whose text is exactly equal; the bool comparison adds 0 or 1.
    size_t countBoxes(const std::string& text) const
    {
        size_t n = 0;
        for (const BoxRequest& b : t.boxes.shown)
            n += b.text == text;
        return n;
    }

    // The exact end-of-document question; tests compare whole texts, so any change in wording must
    // be made here too.
    static constexpr const char* kEndQuestion =
        "Verbatrix has reached the end of your document.\nWould you like to check it from the beginning?";
};

// A long stretch of words that the lexicon does not hold.
std::string filler(int words)
{
    // Eight words, none of which is in any lexicon used by these tests.
    static const char* const pool[] = {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"};
    std::string text;
    for (int i = 0; i < words; ++i)
        text += std::string(pool[i % 8]) + (i % 12 == 11 ? ". " : " ");
    return text;
}

// "their" is set to Always Ignore and "there" to Ignore Expedited, so Extended stops on "there"
// and Expedited passes over it; both modes pass over "their".
TEST_F(ProcessSeekTest, SeekStopsAtFoundWordsAndPassesOverIgnoredOnesInBothSearchModes)
{
    useLexicon({{"their", "there", "they're"}, {"affect", "effect"}, {"then", "than"}});
    setState("their", kAlwaysIgnore);
    setState("there", kIgnoreExpedited);
    const std::string doc =
        writeDocx("modes.docx", {"Rain will affect their plans for the day.", "Then we saw it there on the hill."});
    // The words each mode must stop on, in document order.
    struct Case {
        int searchMode;
        std::vector<std::string> found;
    } cases[] = {
        {kExtended, {"affect", "Then", "there"}},
        {kExpedited, {"affect", "Then"}},
    };
    // Each pass opens the same document again, so both modes start from its beginning.
    for (const Case& c : cases) {
        st.activeMode = 3;  // a custom mode shows the search-mode choice
        openWindow(doc);
        (c.searchMode == kExtended ? window->extendedRadio() : window->expeditedRadio())->click();
        // Taken before the Seeks, so the check after them sees only the boxes they produced.
        const size_t boxesBefore = t.boxes.shown.size();
        // Each click of Seek must move on to the next found word and select it in the context.
        for (const std::string& word : c.found) {
            window->seekButton()->click();
            EXPECT_EQ(foundWord(), word);
            EXPECT_EQ(selectedContext(), word);
            EXPECT_EQ(buttonStates(), kAfterSeek);
            EXPECT_EQ(st.checking.log.back().word, word);
            // A status of 1 marks a word as found and current; after No at the end it falls back
            // to 0.
            EXPECT_EQ(st.checking.wordStatus, 1);
        }
        EXPECT_EQ(t.boxes.shown.size(), boxesBefore) << "no box before the end";
        // The list holds the group of the last found word: "there" belongs to a group of three,
        // "Then" to the two-word group of then and than.
        EXPECT_EQ(listWords().size(), c.found.back() == "there" ? 3u : 2u);

        // The answer is set before the click, because the question box is shown during it.
        t.boxes.answer(BoxAnswer::No);
        window->seekButton()->click();
        ASSERT_EQ(t.boxes.shown.size(), boxesBefore + 1);
        const BoxRequest& question = t.boxes.shown.back();
        EXPECT_EQ(question.text, kEndQuestion);
        EXPECT_EQ(question.caption, "Question");
        EXPECT_EQ(question.buttons, BoxButtons::YesNo);
        // The No button is the default.
        EXPECT_EQ(question.defaultButton, 1);
        EXPECT_EQ(listRows(), 0) << "No empties the list";
        EXPECT_EQ(foundWord(), c.found.back()) << "and keeps the last word on show";
        EXPECT_EQ(st.checking.wordStatus, 0);
        EXPECT_EQ(window->statusLine()->text().toStdString(),
                  "Select Seek or Scan button to resume, or the Exit button to exit Verbatrix");
    }
}

// The group is listed in lexicon order, whichever member was found; the state of each member
// decides its tick and red X.
TEST_F(ProcessSeekTest, TheFoundGroupFillsTheListWithUsagesAndStateBoxes)
{
    useLexicon({{"their", "there", "they're"}});
    setState("there", kAlwaysIgnore);
    setState("they're", kIgnoreExpedited);
    openWindow(writeDocx("group.docx", {"They left their coats in the hall today."}));
    window->seekButton()->click();
    ASSERT_EQ(listWords(), (std::vector<std::string>{"their", "there", "they're"}));
    CXListCtrl* list = window->alternativesList();
    // The usage column text starts with a blank.
    EXPECT_EQ(list->GetItemText(0, 2).toStdString(), " usage of their");
    // "their" has no ignore state, so it is unticked; "there" (Always Ignore) is ticked with a red
    // X and "they're" (Ignore Expedited) is ticked without one.
    EXPECT_EQ(list->GetCheckbox(0, 0), kUnchecked);
    EXPECT_EQ(list->GetCheckbox(1, 0), kChecked);
    EXPECT_TRUE(list->DrawsRedX(1)) << "Always Ignore shows a red X";
    EXPECT_EQ(list->GetCheckbox(2, 0), kChecked);
    EXPECT_FALSE(list->DrawsRedX(2));
    EXPECT_TRUE(st.lists.checkBoxLock) << "the main window's boxes cannot be toggled";
}

// "The" begins the sentence, so the chosen "then" is written as "Then"; inside a sentence the
// choice is written as chosen.
TEST_F(ProcessSeekTest, ChangeWordKeepsTheLeadingCapitalAndWritesTheDocument)
{
    useLexicon({{"the", "then", "than"}});
    const std::string doc = writeDocx("capital.docx", {"The cat sat on the mat all day long."});
    openWindow(doc);

    // Change Word without a choice says so once a word has been read.
    window->seekButton()->click();
    // The found word starts at offset 0, at the start of the sentence.
    ASSERT_EQ(foundWord(), "The");
    EXPECT_EQ(st.checking.foundWordStart, 0);
    // No alternative is chosen yet, so Change shows a message and writes nothing.
    window->changeButton()->click();
    EXPECT_EQ(lastBox(), "You must select a substitute word before clicking on the Change button.");

    chooseAlternative("then");
    ASSERT_TRUE(st.checking.candidateChosen);
    window->changeButton()->click();
    EXPECT_EQ(st.checking.candidate, "Then") << "the candidate keeps the capital";
    // The logged replacement carries a trailing blank after the word.
    EXPECT_EQ(st.checking.log.back().replacement, "Then ");
    EXPECT_EQ(st.checking.log.back().timesReplaced, 1);
    EXPECT_NE(docxText(doc).find("Then cat sat on the mat"), std::string::npos) << docxText(doc);
    // The selection covers only the new word, without the blank that follows it.
    EXPECT_EQ(selectedContext(), "Then") << "the new text is selected, not the blank after it";
    // A Change uses up the choice, so another Change needs a new choice.
    EXPECT_FALSE(st.checking.candidateChosen);

    // Inside the sentence the capital flag is off: the candidate stays as chosen.
    const std::string inner = writeDocx("inner.docx", {"On the mat a cat sat all day long."});
    openWindow(inner);
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "the");
    EXPECT_EQ(st.checking.capitalFlag, 0);
    chooseAlternative("then");
    window->changeButton()->click();
    EXPECT_EQ(st.checking.candidate, "then");
    EXPECT_NE(docxText(inner).find("On then mat a cat"), std::string::npos) << docxText(inner);
}

// With automatic seek on, a Change is followed at once by a Seek, which logs the next found word
// with no replacement yet.
TEST_F(ProcessSeekTest, AutomaticSeekFollowsAReplacement)
{
    useLexicon({{"affect", "effect"}});
    const std::string doc = writeDocx("auto.docx", {"Rain will affect our plans today.", "The effect was plain to all of us."});
    st.automaticSeek = true;
    openWindow(doc);
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "affect");
    chooseAlternative("effect");
    window->changeButton()->click();
    // Only "affect" in the first sentence is replaced.
    EXPECT_NE(docxText(doc).find("Rain will effect our plans"), std::string::npos);
    EXPECT_EQ(foundWord(), "effect") << "the next word was sought at once";
    EXPECT_EQ(selectedContext(), "effect");
    // One entry for the replaced word and one for the word the automatic Seek found.
    ASSERT_EQ(st.checking.log.size(), 2u);
    EXPECT_EQ(st.checking.log[0].replacement, "effect ");
    EXPECT_TRUE(st.checking.log[1].replacement.empty());
}

// The document holds one found word, so the second Seek reaches the end; Yes starts again from the
// beginning and No ends the search while the last word stays on show.
TEST_F(ProcessSeekTest, TheEndOfTheDocumentRestartsOnYesAndNewTextAfterNoChangesNothing)
{
    useLexicon({{"affect", "effect"}});
    const std::string doc = writeDocx("end.docx", {"We will affect the outcome of this today."});
    openWindow(doc);
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "affect");

    t.boxes.answer(BoxAnswer::Yes);
    // Reaches the end and is answered Yes, which searches again from the start and logs "affect" a
    // second time.
    window->seekButton()->click();
    EXPECT_EQ(countBoxes(kEndQuestion), 1u);
    EXPECT_EQ(foundWord(), "affect") << "checked again from the beginning";
    EXPECT_EQ(st.checking.log.size(), 2u);

    t.boxes.answer(BoxAnswer::No);
    // The second question is answered No.
    window->seekButton()->click();
    EXPECT_EQ(countBoxes(kEndQuestion), 2u);
    EXPECT_EQ(buttonStates(), kAfterSeek) << "New Text stays enabled";
    // The raw document XML is taken so that any write by New Text would show.
    const std::string before = documentXmlOf(doc);
    const size_t boxes = t.boxes.shown.size();
    // Runs when the New Text dialog opens: it shows the last found word, takes "alter" and is
    // confirmed with OK.
    answerDialog([](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("currentWord")->text().toStdString(), "affect");
        keyClicks(d.findChild<QLineEdit*>("newText"), QStringLiteral("alter"));
        d.findChild<QPushButton*>("ok")->click();
        return d.result();
    });
    window->newTextButton()->click();
    // After No there is no current word, so New Text writes nothing, shows no box and leaves the
    // last log entry without a replacement.
    EXPECT_EQ(documentXmlOf(doc), before) << "no word was current to replace";
    EXPECT_EQ(t.boxes.shown.size(), boxes);
    EXPECT_TRUE(st.checking.log.back().replacement.empty());
}

// Text typed in New Text replaces the found word as typed, punctuation included, and is logged
// with a trailing blank.
TEST_F(ProcessSeekTest, NewTextReplacesTheFoundWord)
{
    useLexicon({{"affect", "effect"}});
    const std::string doc = writeDocx("newtext.docx", {"Storms affect the harbour every winter here."});
    openWindow(doc);
    window->seekButton()->click();
    answerDialog([](QDialog& d) {
        keyClicks(d.findChild<QLineEdit*>("newText"), QStringLiteral("batter,"));
        d.findChild<QPushButton*>("ok")->click();
        return d.result();
    });
    window->newTextButton()->click();
    EXPECT_NE(docxText(doc).find("Storms batter, the harbour"), std::string::npos);
    EXPECT_EQ(st.checking.log.back().replacement, "batter, ");
}

// About 3000 filler words come before the only found word, so a Seek runs long enough to be
// stopped.
TEST_F(ProcessSeekTest, StopEndsALongSeekAfterTheCurrentWord)
{
    useLexicon({{"affect", "effect"}});
    openWindow(writeDocx("long.docx", {filler(3000), "At last we affect it."}));
    // A zero-time single shot runs only when events are processed, which here happens inside the
    // Seek click while the search runs; it then clicks Stop.
    QTimer::singleShot(0, window->stopButton(), [this] { window->stopButton()->click(); });
    window->seekButton()->click();
    EXPECT_FALSE(window->searchRunning());
    EXPECT_EQ(foundWord(), "");
    // No end question was shown, so the search did not reach the end of the document.
    EXPECT_TRUE(t.boxes.shown.empty()) << "stopped long before the end";
    EXPECT_EQ(buttonStates(), kAfterStopOrScan);
    EXPECT_EQ(st.checking.wordStatus, 0);
    // The position shows the search ended near the start of the roughly 3000 filler words.
    EXPECT_LT(st.checking.documentPosition, 100);
    EXPECT_EQ(window->statusLine()->text().toStdString(),
              "Select Seek or Scan button to resume, or the Exit button to exit Verbatrix");

    // Seek goes on from where it stopped.
    window->seekButton()->click();
    EXPECT_EQ(foundWord(), "affect");
}

// Each of the 300 paragraphs holds "affect", so a search that kept running after the window closed
// would log many words.
TEST_F(ProcessSeekTest, ClosingTheWindowDuringASeekOrScanEndsEveryLoop)
{
    useLexicon({{"affect", "effect"}});
    std::vector<std::string> paragraphs;
    for (int i = 0; i < 300; ++i)
        paragraphs.push_back("Storms affect " + filler(10));
    const std::string doc = writeDocx("exit.docx", paragraphs);
    for (bool scan : {false, true}) {
        // The log is cleared so each pass counts only its own entries.
        st.checking.log.clear();
        openWindow(doc);
        // Ok answers the exit question that closing the window asks.
        t.boxes.answer(BoxAnswer::Ok);  // the exit question
        // The Exit button is disabled while a search runs; the close box is not.
        QTimer::singleShot(0, window.get(), [this] {
            EXPECT_FALSE(window->exitButton()->isEnabled());
            window->close();
        });
        (scan ? window->scanButton() : window->seekButton())->click();
        EXPECT_TRUE(window->ended());
        EXPECT_EQ(window->result(), ui::Process::kResultCancel);
        EXPECT_FALSE(window->searchRunning());
        // At most one entry shows that the loop stopped at or before the first found word once the
        // window closed.
        EXPECT_LT(st.checking.log.size(), 2u) << (scan ? "Scan" : "Seek") << " ran on after Exit";
        EXPECT_EQ(countBoxes(kEndQuestion), 0u);
    }
}

// Scan goes through the whole document and logs each found word; with the caution on, the caution
// dialog is shown once first and Continue lets the scan run.
TEST_F(ProcessSeekTest, ScanShowsAndLogsEveryWordWithOrWithoutTheCaution)
{
    useLexicon({{"affect", "effect"}, {"their", "there"}});
    const std::string doc =
        writeDocx("scan.docx", {"Storms affect the coast.", "Their boats stay in harbour.", "The effect is plain."});
    for (bool caution : {false, true}) {
        // 1 turns the caution on, 0 turns it off.
        st.options.setScanCaution(caution ? 1 : 0);
        st.checking.log.clear();
        openWindow(doc);
        if (caution)
            answerDialog([](QDialog& d) {
                d.findChild<QPushButton*>("ok")->click();
                return d.result();
            });
        // Counts dialogs already shown, so only the caution dialog of this pass is counted.
        const size_t titles = dialogTitles.size();
        t.boxes.answer(BoxAnswer::No);
        window->scanButton()->click();
        EXPECT_EQ(dialogTitles.size(), titles + (caution ? 1 : 0));
        // Three entries: "affect", "Their" and "effect", in document order.
        ASSERT_EQ(st.checking.log.size(), 3u);
        EXPECT_EQ(st.checking.log[1].word, "Their");
        EXPECT_EQ(foundWord(), "effect") << "the last word stays on show";
        EXPECT_EQ(selectedContext(), "effect");
        // The list still holds the two-word group of the last found word, "effect".
        EXPECT_EQ(listRows(), 2) << "the list keeps its rows after No";
        EXPECT_EQ(buttonStates(), kAfterStopOrScan) << "nothing to replace after a scan";
        EXPECT_EQ(st.checking.wordStatus, 0);
        // The scan's summary comes before the end question in one box; the count covers both
        // passes, so it reads 1 after the first pass and 2 after the second.
        EXPECT_EQ(countBoxes("Scan found 3 words; all are listed in View Search Results.\n\nVerbatrix has reached the "
                             "end of your document.\nWould you like to check it from the beginning?"),
                  caution ? 2u : 1u);
    }
}

// The log holds at most 400 entries: the 401st found word, "effect", is shown but not logged, and
// a later Change of an unlogged word must not write into another entry.
TEST_F(ProcessSeekTest, The401stFoundWordIsShownButNotLogged)
{
    useLexicon({{"affect", "effect"}});
    // 400 paragraphs with "affect" and a last one with "effect".
    std::vector<std::string> paragraphs(401, "Storms affect us.");
    paragraphs.back() = "Storms effect change.";
    openWindow(writeDocx("many.docx", paragraphs));
    t.boxes.answer(BoxAnswer::No);
    window->scanButton()->click();
    // The last entry is the 400th "affect"; no entry was made for "effect".
    EXPECT_EQ(st.checking.log.size(), 400u);
    EXPECT_EQ(st.checking.log.back().word, "affect");
    EXPECT_EQ(foundWord(), "effect");

    // A replacement of the unlogged word does not touch another word's entry.
    openWindow(writeDocx("many2.docx", {"Storms effect change in all of us here."}));
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "effect");
    EXPECT_FALSE(st.checking.foundWordLogged);
    chooseAlternative("affect");
    window->changeButton()->click();
    // The last entry belongs to an "affect" from the scan and keeps its empty replacement.
    EXPECT_TRUE(st.checking.log.back().replacement.empty());
}

// A document of fewer than six words, and no document at all, each give a Problem box on Seek or
// Scan; nothing is read and the window stays open.
TEST_F(ProcessSeekTest, StartMessagesForAShortOrMissingDocument)
{
    useLexicon({{"affect", "effect"}});
    struct Case {
        bool scan;
        bool document;
        const char* text;
    } cases[] = {
        {false, true, "Your document is empty. \nVerbatrix requires at least six \nwords in a document to begin processing."},
        {true, true, "Your document is empty. \nVerbatrix requires six or more \nwords in a document to begin processing."},
        {false, false, "Open a document so that \nVerbatrix can start processing."},
    };
    // Three words, fewer than the six that processing requires.
    const std::string shortDoc = writeDocx("short.docx", {"Three words only."});
    for (const Case& c : cases) {
        // An empty path opens the window with no document.
        openWindow(c.document ? shortDoc : std::string());
        if (!c.document) {
            std::int16_t status = 0;
            // Opens the component with an empty path; the call must succeed for the
            // missing-document case to go on.
            ASSERT_TRUE(Open_Document_In_Component(st, "", status));
        }
        (c.scan ? window->scanButton() : window->seekButton())->click();
        EXPECT_EQ(lastBox(), c.text);
        EXPECT_EQ(t.boxes.shown.back().caption, "Problem");
        // Nothing was read, so the next Seek or Scan starts afresh.
        EXPECT_FALSE(st.documentRead);
        EXPECT_FALSE(window->ended());
    }
}

// With the component's registry key removed, Seek fails with a Critical Error box that ends the
// window with Cancel and skips writing the options.
TEST_F(ProcessSeekTest, AnUnregisteredComponentIsACriticalErrorThatEndsTheWindow)
{
    useLexicon({{"affect", "effect"}});
    openWindow(writeDocx("critical.docx", {"Storms affect the coast every year."}));
    // Loads the registry file of the test folder, removes the component's key and saves it before
    // Seek creates the component.
    RegistryFile registry(folder.registryPath());
    ASSERT_TRUE(registry.load());
    registry.removeKey("prjdll.clsdll");
    ASSERT_TRUE(registry.save());
    // The options file is read first and a tool-tips option is then flipped in memory, so a write
    // on the way out would change the file.
    const std::string options = readFile(folder.config(kProgramOptionsFile));
    st.options.setToolTips(st.options.toolTips() ? 0 : 1);

    window->seekButton()->click();
    ASSERT_FALSE(t.boxes.shown.empty());
    const BoxRequest& box = t.boxes.shown.back();
    EXPECT_EQ(box.caption, "Critical Error!");
    EXPECT_EQ(box.icon, BoxIcon::Stop);
    // rfind from position 0 returns 0 only when the text begins with the prefix.
    EXPECT_EQ(box.text.rfind(Critical_Error_Prefix(), 0), 0u);
    // A Seek failure is reported as a NEXT Button action.
    EXPECT_NE(box.text.find("during NEXT Button action"), std::string::npos) << box.text;
    EXPECT_TRUE(window->ended());
    EXPECT_EQ(window->result(), ui::Process::kResultCancel);
    EXPECT_EQ(readFile(folder.config(kProgramOptionsFile)), options) << "the options are not written";
}

// Each code names a method and a button action; the error is printed in hex with a trailing "h",
// so 0xFFFF becomes "0xFFFFh" and 0x80004005 becomes "0x80004005h".
TEST(MethodErrorTexts, NameTheMethodAndTheCommand)
{
    struct Case {
        int code;
        std::uint32_t error;
        const char* tail;
    } cases[] = {
        {kChangeProcessWord, 0xFFFF, " ProcessWord failed during CHANGE Button action. Error = 0xFFFFh"},
        {kChangeGetContext, 0x80004005, " GetContext failed during CHANGE Button action. Error = 0x80004005h"},
        {kNextProcessWord, 0xFFFE, " ProcessWord failed during NEXT Button action. Error = 0xFFFEh"},
        {kNextGetContext, 0x80004003, " GetContext failed during NEXT Button action. Error = 0x80004003h"},
        {kCancelGetContext, 0xFF9B, " GetContext failed during CANCEL Button action. Error = 0xFF9Bh"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Method_Error_Text(c.code, c.error), Critical_Error_Prefix() + c.tail);
    // A code outside the known ones gives an empty text.
    EXPECT_EQ(Method_Error_Text(10010, 1), "");
}

// Records the button states while a search runs, through the window's pump observer, and checks
// them against the states after Seek, after Scan and after Stop.
TEST_F(ProcessSeekTest, ButtonStatesAtEveryMoment)
{
    useLexicon({{"affect", "effect"}});
    // The found word sits after 50 filler words, so the window pumps events before reaching it.
    openWindow(writeDocx("buttons.docx", {filler(50) + "storms affect us.", filler(50)}));
    std::vector<S> duringSearch;
    // Called each time the window pumps events during a search; only a change of states is
    // recorded, so each entry differs from the one before.
    window->pumpObserver = [&] {
        if (duringSearch.empty() || duringSearch.back() != buttonStates())
            duringSearch.push_back(buttonStates());
    };
    window->seekButton()->click();
    // The first state recorded during a Seek.
    EXPECT_EQ(duringSearch.front(), (S{"on", "off", "off", "on", "off", "off", "off", "off"}));
    EXPECT_EQ(buttonStates(), kAfterSeek);

    duringSearch.clear();
    // No answers the end question that the Scan reaches.
    t.boxes.answer(BoxAnswer::No);
    window->scanButton()->click();
    // During a Scan the first entry is off, unlike during a Seek.
    EXPECT_EQ(duringSearch.front(), (S{"off", "off", "off", "on", "off", "off", "off", "off"}));
    EXPECT_EQ(buttonStates(), kAfterStopOrScan);

    openWindow(writeDocx("buttons2.docx", {filler(50) + "storms affect us."}));
    // Clicks Stop at the first pump, before the found word is reached.
    window->pumpObserver = [this] { window->stopButton()->click(); };
    window->seekButton()->click();
    EXPECT_EQ(buttonStates(), kAfterStopOrScan);
}

}  // namespace
}  // namespace vx::test
