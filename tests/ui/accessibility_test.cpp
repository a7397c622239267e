// What assistive technology is told by every window: its caption as its
// name, the text of each static text, and each ignore-state box in words.
#include "controls/help_dialog.h"
#include "options/find_word.h"
#include "options/lexicon_list.h"
#include "options/modification/change_usage.h"
#include "options/modification/modification.h"
#include "options/modification/word_editor.h"
#include "options/restore_lexicon/change_coverage_name.h"
#include "options/restore_lexicon/initialize_ignore_states.h"
#include "options/restore_lexicon/modify_coverage_name.h"
#include "options/restore_lexicon/restore_lexicon.h"
#include "process_document/new_text_dialog.h"
#include "process_document/process.h"
#include "process_document/scan_mode_caution.h"
#include "process_document/setup_process.h"
#include "ui/options_fixture.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace vx {
namespace {

using test::Bytes;

// The name a screen reader reads for a label that shows the text.
QString readableText(const QLabel& label)
{
    QString text = label.text();
    // Rich text, or auto text that Qt judges might be rich, is turned into plain text through a
    // QTextDocument. A tag such as <b> is then not part of the name being compared.
    if (label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    // A doubled && stands for a literal ampersand, while a single & only marks a mnemonic. The
    // pair is parked as \x01 before single ampersands are removed, so "Save && &Quit" becomes
    // "Save \x01 Quit" and then "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// What is wrong in a window: a name other than its caption, labels whose
// accessible name hides their text.
std::vector<std::string> accessibilityFaults(QWidget& window)
{
    std::vector<std::string> faults;
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(&window);
    // A window with no accessible interface also counts as a fault, reported with an empty name.
    if (!self || self->text(QAccessible::Name) != window.windowTitle())
        faults.push_back("window named \"" + (self ? self->text(QAccessible::Name) : QString()).toStdString() +
                         "\", caption \"" + window.windowTitle().toStdString() + "\"");
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Labels with no text have nothing to be read, so they are not compared.
        if (label->text().isEmpty())
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
        const QString name = a ? a->text(QAccessible::Name) : QString();
        // A missing interface gives an empty name, which is reported unless the readable text is
        // empty too.
        if (name != readableText(*label))
            faults.push_back("label \"" + label->text().toStdString() + "\" named \"" + name.toStdString() + "\"");
    }
    return faults;
}

//   0 accept, 1 affect, 2 bare, 3 bear, 4 effect, 5 except, 6 their, 7 there, 8 they're
const Bytes kStates = {0, 1, 9, 0, 0, 0, 4, 5, 13};
// These are the expected words of the status column, row by row, in the same order as kStates and
// the nine fixture words. The last three rows also say "user word".
const char* const kStateWords[] = {
    "Never Ignore",  "Ignore on Expedited Search", "Always Ignore", "Never Ignore", "Never Ignore", "Never Ignore",
    "Never Ignore, user word", "Ignore on Expedited Search, user word", "Always Ignore, user word",
};

class AccessibilityTest : public ::testing::Test, protected test::OptionsFixture {
protected:
    // The fixture is built from the nine words with the kStates bytes as their ignore states.
    AccessibilityTest() : OptionsFixture(nineWords(), kStates)
    {
        // Every nested dialog is rejected at once and help does nothing, so building or showing a
        // window never waits on a modal loop.
        services.run = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
        services.help = [](QWidget*, int) {};
    }

    DialogServices services;
};

TEST_F(AccessibilityTest, EveryWindowIsNamedByItsCaptionAndEveryLabelByItsText)
{
    ModeNames names;
    // The mode names are read before the cases are built, because the Change Name dialog takes
    // them.
    Read_Mode_Names(st, names);
    struct Case {
        const char* window;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const Case cases[] = {
        {"main window",
         [&] {
             auto w = std::make_unique<ui::Process>(st);
             // The main window's own modal dialogs are rejected immediately for the same reason as
             // services.run.
             w->runModal = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
             w->OnInitDialog();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"options sheet",
         [&] {
             auto sheet = std::make_unique<COptions>(st);
             sheet->runDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
             sheet->show();
             // Each of the four tabs is selected in turn before the sheet is returned for
             // checking.
             for (int tab : {kTabModifyLexicon, kTabWordGroups, kTabConfigureSearch, kTabSearchResults})
                 sheet->selectTab(tab);
             return std::unique_ptr<QWidget>(std::move(sheet));
         }},
        {"Find Word", [&] { return std::unique_ptr<QWidget>(std::make_unique<CFindWord>(st)); }},
        {"Add Word", [&] { return std::unique_ptr<QWidget>(std::make_unique<Word_Editor>(st)); }},
        {"Change Usage", [&] { return std::unique_ptr<QWidget>(std::make_unique<CChange_Usage>(st)); }},
        {"Setup Custom Lexicons",
         [&] { return std::unique_ptr<QWidget>(std::make_unique<CChange_Coverage_Name>(st, services)); }},
        {"Change Name",
         [&] { return std::unique_ptr<QWidget>(std::make_unique<CModify_Coverage_Name>(st, names, 3)); }},
        {"Initialize Ignore States",
         [&] {
             return std::unique_ptr<QWidget>(
                 std::make_unique<CInitialize_Ignore_States>(st, QStringLiteral("One"), services));
         }},
        {"Preferences", [&] { return std::unique_ptr<QWidget>(std::make_unique<ui::CSetupProcess>(st)); }},
        {"New Text",
         [&] { return std::unique_ptr<QWidget>(std::make_unique<ui::CSpecify_Special_Word>(QStringLiteral("their"))); }},
        {"Scan Mode Caution", [&] { return std::unique_ptr<QWidget>(std::make_unique<ui::CScanModeCaution>(st)); }},
        {"help topic", [&] {
             auto help = std::make_unique<CHelpDialog>();
             // Help_Topic_Path maps context 120 to 120.html in the help folder, so the help window
             // is checked with a loaded topic.
             help->LoadHtmlFile(QString::fromStdString(Help_Topic_Path(st, 120)));
             return std::unique_ptr<QWidget>(std::move(help));
         }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> window = c.make();
        // The window is shown and pending events are handled before its accessible tree is
        // queried.
        window->show();
        QApplication::processEvents();
        // Comparing against an empty vector prints every fault of the window on failure, and the
        // case name says which window it was.
        EXPECT_EQ(accessibilityFaults(*window), std::vector<std::string>{}) << c.window;
    }
}

// The box cells of a list, in words, as a screen reader gets them.
std::vector<std::string> boxWords(CXListCtrl& list, int rows)
{
    std::vector<std::string> out;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
    // Without a table interface the result is empty, and the comparison with the nine expected
    // words then fails.
    if (!table || !table->tableInterface())
        return out;
    for (int row = 0; row < rows; ++row) {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, kStatusColumn);
        const QString name = cell ? cell->text(QAccessible::Name) : QString();
        const QString description = cell ? cell->text(QAccessible::Description) : QString();
        // When a cell's name and description differ, both are kept, as in "Never Ignore / X", so a
        // disagreement between them shows in the comparison.
        out.push_back(name == description ? name.toStdString() : name.toStdString() + " / " + description.toStdString());
    }
    return out;
}

TEST_F(AccessibilityTest, EveryIgnoreStateBoxSaysItsLookInWords)
{
    const std::vector<std::string> expected(std::begin(kStateWords), std::end(kStateWords));
    openSheet();
    auto& modify = dynamic_cast<CModification&>(*sheet->page(kTabModifyLexicon));
    // The same expected words are checked on two lists, so both pages must describe each box
    // identically.
    EXPECT_EQ(boxWords(*modify.list(), 9), expected) << "Modify Main Lexicon";

    // The Configure for Search page is selected before it is read.
    sheet->selectTab(kTabConfigureSearch);
    auto& configure = dynamic_cast<CRestore_Lexicon&>(*sheet->page(kTabConfigureSearch));
    // The row count is asserted first, so a short list stops the test instead of reading cells
    // that do not exist.
    ASSERT_EQ(configure.list()->GetItemCount(), 9);
    EXPECT_EQ(boxWords(*configure.list(), 9), expected) << "Configure for Search";
}

}  // namespace
}  // namespace vx
