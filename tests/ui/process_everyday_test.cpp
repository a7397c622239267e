// Everyday use of the main window through the real component on real .docx
// documents: opening another document, Ignore All, Undo Change, Automatic
// Seek after a change, apostrophes, the scan summary, keyboard and layout.
#include "process_fixture.h"

#include "common/recent_documents.h"
#include "controls/help_dialog.h"
#include "options/options_sheet.h"
#include "options/status/report_ctrl.h"
#include "options/status/status.h"
#include "platform/file_ops.h"
#include "process_document/open_document_dialog.h"
#include "process_document/scan_mode_caution.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSizeGrip>
#include <QTest>

#include <set>

namespace vx::test {
namespace {

// Helpers that drive the main window as a user would: mouse clicks on list cells and keys sent to
// the window.
class ProcessEverydayTest : public ProcessFixture {
protected:
    // The lexicon is written before the state is loaded, so the loaded state sees the new groups.
    void useLexicon(const std::vector<LexiconGroup>& groups)
    {
        writeLexicon(groups);
        loadState();
    }

    QPoint cellCentre(const std::string& word)
    {
        CXListCtrl* list = window->alternativesList();
        // Lays the items out first so visualRect gives real positions even before the list has
        // painted.
        list->doItemsLayout();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row, 1).toStdString() == word)
                return list->visualRect(list->model()->index(row, 1)).center();
        // When the word is missing, the failure is recorded and a null point returned. The click
        // then lands at the viewport's top left corner.
        ADD_FAILURE() << "no row " << word;
        return {};
    }
    void chooseAlternative(const std::string& word)
    {
        QTest::mouseClick(window->alternativesList()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(word));
    }
    // Keys as the keyboard sends them, shortcuts and mnemonics included.
    void press(int key, Qt::KeyboardModifiers modifiers)
    {
        // Shortcuts and mnemonics fire only in the active window, so the window is activated
        // before each key.
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
        if (modifiers & Qt::AltModifier)
            QTest::qWait(250);  // a mnemonic presses its button visibly before the click
    }
    std::string status() const { return window->statusLine()->text().toStdString(); }
    std::string body(const std::string& path) const { return docxText(path); }
};

TEST_F(ProcessEverydayTest, OpenDocumentEndsTheRunOnTheOldOneAndOffersTheRecentOnes)
{
    useLexicon({{"their", "there"}});
    const std::string first = writeDocx("first.docx", {"Their dog sat on the mat all day."});
    const std::string second = writeDocx("second.docx", {"The cat sat over there all day long."});
    openWindow(first);
    EXPECT_EQ(window->documentName()->text().toStdString(), "first.docx");
    EXPECT_EQ(window->documentName()->toolTip().toStdString(), first);
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "Their");

    // Ctrl+O: the run on the first document ends as Exit ends it.
    const std::string parameters = folder.config("Program_Parameters.dat");
    const std::string states = folder.config("Current_Search_Checkmark_Status.dat");
    const std::string options = folder.config("Verbatrix_Program_Options.dat");
    for (const std::string& f : {parameters, states, options})
        ASSERT_TRUE(files::removeFile(f));
    // This hook replaces the chooser and returns the second document at once, with no dialog.
    window->chooseDocument = [&] { return second; };
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(componentDocumentPath(), second);
    for (const std::string& f : {parameters, states, options})
        EXPECT_TRUE(files::exists(f)) << f << " written as at Exit";
    EXPECT_EQ(window->documentName()->text().toStdString(), "second.docx");
    EXPECT_EQ(foundWord(), "");
    EXPECT_FALSE(window->ended()) << "the program goes on";
    window->seekButton()->click();
    // The stop at "there" rather than nothing shows the run restarted at the top of the new
    // document.
    EXPECT_EQ(foundWord(), "there") << "the new document is checked from its start";
    // The most recent document comes first: the second, then the first.
    EXPECT_EQ(Read_Recent_Documents(st), (std::vector<std::string>{second, first}));

    // The button opens the chooser with the recent documents, newest first.
    window->chooseDocument = nullptr;
    answerDialog([&](QDialog& d) {
        auto& chooser = dynamic_cast<ui::COpenDocument&>(d);
        QListWidget* list = chooser.recentList();
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->toolTip().toStdString(), second);
        // Row 1 holds the older entry, the first document. Opening it moves it back to the front
        // of the recent list.
        list->setCurrentRow(1);
        chooser.openButton()->click();
        return d.result();
    });
    window->openDocumentButton()->click();
    EXPECT_EQ(dialogTitles.back(), "Open Document");
    EXPECT_EQ(componentDocumentPath(), first);
    EXPECT_EQ(Read_Recent_Documents(st), (std::vector<std::string>{first, second}));

    // Cancel in the chooser keeps the document.
    answerDialog([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    window->openDocumentButton()->click();
    EXPECT_EQ(componentDocumentPath(), first);
}

TEST_F(ProcessEverydayTest, IgnoreAllPassesOverTheWordForTheRestOfTheRunOnly)
{
    useLexicon({{"their", "there"}});
    const std::string doc =
        writeDocx("ignore.docx", {"Their house is near the road.", "Their car is red and small.",
                                  "THEIR dog barks over there all night."});
    openWindow(doc);
    EXPECT_TRUE(window->ignoreAllButton()->isHidden()) << "nothing to ignore before a word is found";
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "Their");
    // Kept to show that Ignore All changes only the run's memory, never the stored ignore states.
    const auto statesBefore = st.ignore.bytes;
    press(Qt::Key_I, Qt::AltModifier);  // the button's mnemonic
    // Ignore All seeks on by itself. It passes "Their" in the second sentence and "THEIR" in the
    // third, ignoring case, which gives the count of 2.
    EXPECT_EQ(foundWord(), "there") << "Seek went on at once, past both other their";
    EXPECT_EQ(st.ignore.bytes, statesBefore) << "ignore states untouched";
    ASSERT_EQ(st.checking.run.ignoredWords().size(), 1u);
    // skipped counts the later stops passed over, not the stop where Ignore All was pressed.
    EXPECT_EQ(st.checking.run.ignoredWords()[0].skipped, 2);

    // View Search Results lists the word with its skipped stops.
    COptions sheet(st);
    sheet.selectTab(kTabSearchResults);
    auto& page = dynamic_cast<CStatus&>(*sheet.page(kTabSearchResults));
    ASSERT_EQ(page.ignoredList()->GetItemCount(), 1);
    EXPECT_EQ(page.ignoredList()->GetItemText(0, 0).toStdString(), "Their");
    EXPECT_EQ(page.ignoredList()->GetItemText(0, 1).toStdString(), "2");

    // Another document forgets it.
    window->chooseDocument = [&] { return doc; };
    // Reopening, even the same file, starts a new run. The ignored list empties and "Their" stops
    // again.
    window->openDocumentButton()->click();
    EXPECT_TRUE(st.checking.run.ignoredWords().empty());
    window->seekButton()->click();
    EXPECT_EQ(foundWord(), "Their");
}

TEST_F(ProcessEverydayTest, UndoPutsBackChangesInTurnAndRefusesWhenTheTextChanged)
{
    useLexicon({{"their", "there"}});
    const std::string doc =
        writeDocx("undo.docx", {"Their dog sat there on the mat. The cat sat their all day long."});
    openWindow(doc);
    // Undo stays disabled until a change has been made.
    EXPECT_FALSE(window->undoButton()->isEnabled());
    window->seekButton()->click();
    chooseAlternative("there");
    window->changeButton()->click();
    // The replacement takes on the capital of the word it replaces: "Their" becomes "There".
    EXPECT_EQ(status(), "Changed \u201CTheir\u201D to \u201CThere\u201D.");
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "there");
    // The New Text dialog gets the two words typed into its field and is confirmed with its OK
    // button.
    answerDialog([](QDialog& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>("newText"), QStringLiteral("over here"));
        d.findChild<QPushButton*>("ok")->click();
        return d.result();
    });
    window->newTextButton()->click();
    ASSERT_NE(body(doc).find("There dog sat over here on the mat"), std::string::npos) << body(doc);
    ASSERT_EQ(st.checking.log.size(), 2u);
    // The second log entry is expected to hold the typed text with a trailing space.
    EXPECT_EQ(st.checking.log[1].replacement, "over here ");
    EXPECT_TRUE(window->undoButton()->isEnabled());

    // Ctrl+Z undoes the latest change first; the older change follows with the button below.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(body(doc).find("There dog sat there on the mat"), std::string::npos) << body(doc);
    EXPECT_EQ(st.checking.log[1].replacement, "") << "the log drops the undone replacement";
    // The undone entry counts no replacements, as if the change had never been made.
    EXPECT_EQ(st.checking.log[1].timesReplaced, 0);
    EXPECT_EQ(status(), "Changed \u201Cover here\u201D back to \u201Cthere\u201D.");
    // The restored word is left selected in the context box.
    EXPECT_EQ(selectedContext(), "there");

    window->undoButton()->click();
    EXPECT_NE(body(doc).find("Their dog sat there on the mat"), std::string::npos) << body(doc);
    EXPECT_EQ(st.checking.log[0].replacement, "");
    EXPECT_FALSE(window->undoButton()->isEnabled()) << "nothing more to undo";

    // A change whose text was edited outside is refused, and the file kept.
    window->seekButton()->click();
    // The first Seek stops at "there" in the first sentence; the second reaches the lowercase
    // "their" in the second sentence.
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "their");
    chooseAlternative("there");
    window->changeButton()->click();
    ASSERT_NE(body(doc).find("The cat sat there all day"), std::string::npos) << body(doc);
    // The file is rewritten outside the program so that "there" no longer stands where the change
    // put it. Undo must compare the document before writing.
    writeFile(doc, docxBytes({"Their dog sat there on the mat. The cat sat here all day long."}));
    const std::string edited = readFile(doc);
    window->undoButton()->click();
    EXPECT_EQ(lastBox(), "The change to \u201Cthere\u201D cannot be undone: the document no longer reads so at that place.");
    // The refused undo must not touch the file; its bytes stay exactly as edited.
    EXPECT_EQ(readFile(doc), edited);
}

TEST_F(ProcessEverydayTest, AutomaticSeekFollowsEveryKindOfChangeAndNamesIt)
{
    useLexicon({{"their", "there"}});
    // Each way of changing runs on a freshly written document, so every pass starts from the same
    // text.
    enum class Way { Button, DoubleClick, NewText };
    for (Way way : {Way::Button, Way::DoubleClick, Way::NewText}) {
        openWindow(writeDocx("auto.docx", {"Their dog sat on the mat. Then their cat came home."}));
        // Automatic Seek is switched on after opening and back off at the end of each pass.
        st.automaticSeek = true;
        window->seekButton()->click();
        ASSERT_EQ(foundWord(), "Their");
        switch (way) {
        case Way::Button:
            chooseAlternative("there");
            window->changeButton()->click();
            break;
        case Way::DoubleClick:  // a press and release, then the second press as a double click
            chooseAlternative("there");
            // The first click selects the cell. The double click then applies it as Change Word
            // would.
            QTest::mouseDClick(window->alternativesList()->viewport(), Qt::LeftButton, Qt::NoModifier,
                               cellCentre("there"));
            break;
        case Way::NewText:
            answerDialog([](QDialog& d) {
                QTest::keyClicks(d.findChild<QLineEdit*>("newText"), QStringLiteral("there"));
                d.findChild<QPushButton*>("ok")->click();
                return d.result();
            });
            window->newTextButton()->click();
            break;
        }
        // Reaching the second "their" without a Seek click shows Seek ran by itself after the
        // change.
        EXPECT_EQ(foundWord(), "their") << "the next Seek ran by itself, way " << static_cast<int>(way);
        EXPECT_EQ(status(), "Changed \u201CTheir\u201D to \u201CThere\u201D.") << static_cast<int>(way);
        st.automaticSeek = false;
    }
}

TEST_F(ProcessEverydayTest, ReplacementsWriteTheDocumentsApostrophe)
{
    useLexicon({{"its", "it's"}});
    struct Case {
        const char* text;
        const char* after;
    } cases[] = {
        {"It\u2019s plain that its roof leaks in rain.", "that it\u2019s roof"},
        {"It's plain that its roof leaks in rain.", "that it's roof"},
    };
    for (const Case& c : cases) {
        openWindow(writeDocx("apostrophe.docx", {c.text}));
        window->seekButton()->click();
        // The first Seek stops at the "It's" that opens the sentence; the second reaches "its".
        window->seekButton()->click();
        ASSERT_EQ(foundWord(), "its");
        chooseAlternative("it's");
        window->changeButton()->click();
        EXPECT_NE(body(componentDocumentPath()).find(c.after), std::string::npos) << body(componentDocumentPath());
    }
}

TEST_F(ProcessEverydayTest, AScanEndsWithASummaryThatSaysWhenTheLogWasFull)
{
    useLexicon({{"affect", "effect"}, {"their", "there"}});
    openWindow(writeDocx("full.docx", {"Storms affect the coast.", "Their boats stay in harbour.", "The effect is plain."}));
    // 399 entries leave one place in a log that holds 400. The scan finds three group words but
    // can log only one, hence "1 of 3".
    st.checking.log.resize(399);  // one place left in the log
    t.boxes.answer(BoxAnswer::No);
    window->scanButton()->click();
    const std::string summary = "1 of 3 found words are listed in View Search Results.";
    // The box text begins with the summary and may go on; the status line holds the summary alone.
    EXPECT_EQ(lastBox().substr(0, summary.size()), summary);
    EXPECT_EQ(status(), summary);
    EXPECT_EQ(st.checking.log.size(), 400u);
}

TEST_F(ProcessEverydayTest, EveryButtonHasAMnemonicAndTabStartsAtSeekInReadingOrder)
{
    useLexicon({{"their", "there"}});
    openWindow(writeDocx("keys.docx", {"Their dog sat on the mat all day."}));
    QPushButton* const buttons[] = {window->seekButton(),  window->changeButton(),   window->newTextButton(),
                                    window->stopButton(),  window->scanButton(),     window->preferencesButton(),
                                    window->optionsButton(), window->ignoreAllButton(), window->helpButton(),
                                    window->exitButton(),  window->undoButton(),     window->openDocumentButton()};
    // Mnemonic letters are compared in lower case, so "S" and "s" count as the same letter.
    std::set<QChar> letters;
    for (QPushButton* b : buttons) {
        const QString text = b->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << text.toStdString();
        // The letter after the first ampersand is the mnemonic. A failed insert means two buttons
        // share it.
        EXPECT_TRUE(letters.insert(text.at(amp + 1).toLower()).second) << "mnemonic used twice: " << text.toStdString();
        // Screen readers speak accessible names, so a name must not carry the ampersand.
        EXPECT_EQ(b->accessibleName().contains(QLatin1Char('&')), false);
    }
    EXPECT_EQ(window->seekButton()->text().toStdString(), "&Seek");
    EXPECT_EQ(window->exitButton()->text().toStdString(), "E&xit");

    QApplication::setActiveWindow(window.get());
    // Focus starts in the context box; only the first Tab moves it to Seek.
    EXPECT_EQ(window->focusWidget(), window->contextBox()) << "Enter there still ends the window";
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(window->focusWidget(), window->seekButton()) << "the first Tab";
    std::vector<QWidget*> chain;
    // Collects every Tab stop after Seek until the chain wraps back to Seek. The cap of 40 keeps a
    // chain that never wraps from looping forever.
    for (QWidget* w = window->seekButton()->nextInFocusChain(); w != window->seekButton() && chain.size() < 40;
         w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain.push_back(w);
    const std::vector<QWidget*> expected = {window->changeButton(), window->newTextButton(), window->stopButton(),
                                            window->scanButton(),   window->preferencesButton(),
                                            window->optionsButton(), window->ignoreAllButton(),
                                            window->helpButton(),   window->exitButton()};
    ASSERT_GE(chain.size(), expected.size());
    // Only the first nine stops must be the buttons in this order; further stops, such as the
    // list, may follow.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), chain.begin())) << "the buttons row by row after Seek";

    // The keyboard's row in the alternatives list shows a frame while the list has the focus.
    window->seekButton()->click();
    CXListCtrl* list = window->alternativesList();
    // The picture without focus is taken first. Tab focus should make row 0 current, select
    // nothing and change the picture by drawing the focus frame.
    list->clearFocus();
    const QImage without = list->grab().toImage();
    list->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(list->GetSelectedRow(), -1) << "the focus chooses nothing";
    EXPECT_NE(list->grab().toImage(), without);
}

TEST_F(ProcessEverydayTest, TheScanCautionShowsItsWholeTextFromTheTop)
{
    loadState();
    const QFont normal = QApplication::font();
    // 0 keeps the application font; 14 points enlarges it for the second pass.
    for (int points : {0, 14}) {
        if (points) {
            QFont big = normal;
            big.setPointSize(points);
            QApplication::setFont(big);
        }
        ui::CScanModeCaution caution(st);
        caution.show();
        QApplication::processEvents();
        auto* text = caution.findChild<QTextEdit*>("cautionText");
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->toPlainText().isEmpty()) << "the installed caution text";
        // The text must start within two text lines of the dialog's top.
        EXPECT_LT(text->y(), 2 * caution.fontMetrics().height()) << "no empty space on top";
        // A scroll bar maximum of 0 means the whole text fits without scrolling, down to its last
        // paragraph.
        EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << "the last paragraph shows, font " << points;
        auto* box = caution.findChild<QCheckBox*>("dontShowAgain");
        EXPECT_GE(box->y(), text->geometry().bottom()) << "the check box stays below the text";
        EXPECT_TRUE(caution.rect().contains(caution.findChild<QPushButton*>("ok")->geometry()));
    }
    // Restores the font so later tests see the default size.
    QApplication::setFont(normal);
}

TEST_F(ProcessEverydayTest, TheOptionsSheetAndTheHelpWindowCanBeResizedAndMaximised)
{
    useLexicon({{"their", "there"}});
    COptions sheet(st);
    CHelpDialog help;
    for (QDialog* d : std::initializer_list<QDialog*>{&sheet, &help}) {
        const std::string name = d->metaObject()->className();
        EXPECT_TRUE(d->windowFlags() & Qt::WindowMaximizeButtonHint) << name;
        EXPECT_GT(d->minimumWidth(), 0) << name;
        EXPECT_GE(d->width(), d->minimumWidth()) << name;
        // Growing by 200 by 150 must be taken exactly as asked.
        const QSize larger = d->size() + QSize(200, 150);
        d->resize(larger);
        EXPECT_EQ(d->size(), larger) << name;
        d->resize(10, 10);
        // Asking for 10 by 10 is clamped to the dialog's minimum size.
        EXPECT_EQ(d->size(), d->minimumSize()) << name << " stops at its smallest size";
    }
}

// Run also at twice the scale (ui_layout_at_double_scale).
class ProcessLayoutTest : public ProcessEverydayTest {};

TEST_F(ProcessLayoutTest, TheWindowGrowsAndFitsItsTextsAtEveryFontSize)
{
    useLexicon({{"their", "there"}});
    const QFont normal = QApplication::font();
    // 0 keeps the application font; 16 points enlarges it for the second pass.
    for (int points : {0, 16}) {
        if (points) {
            QFont big = normal;
            big.setPointSize(points);
            QApplication::setFont(big);
        }
        openWindow(writeDocx("layout.docx", {"Their dog sat on the mat all day."}));
        // The window opens at its minimum size, so it can grow but not shrink.
        EXPECT_EQ(window->minimumSize(), window->size()) << "opens at its own size, its smallest";
        const int contextHeight = window->contextBox()->height();
        const int listHeight = window->alternativesList()->height();
        // Checked at the smallest size and again after growing by 300 by 240.
        for (const QSize grow : {QSize(0, 0), QSize(300, 240)}) {
            window->resize(window->minimumSize() + grow);
            QApplication::processEvents();
            const QRect inside = window->rect();
            std::vector<QWidget*> shown;
            // Only visible direct children are checked. Group boxes are left out because they
            // frame other widgets, and the size grip because it sits in a corner over them.
            for (QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisible() && !qobject_cast<QGroupBox*>(w) && !qobject_cast<QSizeGrip*>(w))
                    shown.push_back(w);
            for (QWidget* w : shown) {
                EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString();
                if (auto* b = qobject_cast<QPushButton*>(w)) {
                    // A button may be up to 8 pixels narrower than its size hint before its text
                    // counts as clipped.
                    EXPECT_LE(b->sizeHint().width() - 8, b->width()) << "text clipped: " << b->text().toStdString();
                }
                for (QWidget* other : shown)
                    if (other != w && w->geometry().intersects(other->geometry()) &&
                        w->objectName() != QStringLiteral("activeLexicon"))
                        ADD_FAILURE() << w->objectName().toStdString() << " overlaps "
                                      << other->objectName().toStdString() << " at grow " << grow.width();
            }
        }
        // After growing, the context box must be more than two text lines taller, and the list
        // taller too.
        EXPECT_GT(window->contextBox()->height(), contextHeight + 2 * window->fontMetrics().height())
            << "two more lines of context";
        EXPECT_GT(window->alternativesList()->height(), listHeight);
        EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        // Destroyed so the next pass opens a new window under the new font.
        window.reset();
    }
    QApplication::setFont(normal);
}

}  // namespace
}  // namespace vx::test
