// The word entry dialogs: the Word Editor's typing filter, limits and OK
// messages; Find Word's prompts and colon rule; Change Usage's fields and
// its refusal of usages that would break the lexicon line.
#include "options/find_word.h"
#include "options/modification/change_usage.h"
#include "options/modification/word_editor.h"
#include "platform/codepage.h"
#include "support/test_support.h"
#include "ui/controls_qt.h"
#include "ui/options_fixture.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace vx {
namespace {

using test::typeInto;

const std::string kBeginHyphen = "Words cannot BEGIN with a hyphen. \nPlease try again.";
const std::string kEndHyphen = "Words cannot END with a hyphen. \nPlease try again.";
const std::string kManyHyphens = "You entered more than one hyphen. \nPlease try again. Maximum of ONE hyphen.";
const std::string kBeginQuote = "Words cannot BEGIN with a single quote. \nPlease try again.";
const std::string kManyQuotes =
    "You entered more than one single quote. \nPlease try again. Maximum of ONE single quote.";

// Each test gets a fresh TestState. Dialogs read and write st, and t.boxes records the message
// boxes they request, in order.
class WordEditorTest : public ::testing::Test, protected test::WithQtApp {
protected:
    test::TestState t;
    // st binds to a member of t, so t must be declared first: members are initialized in
    // declaration order.
    ProgramState& st = t.st;
};

struct TypedCase {
    const char* typed;      // typed key by key
    const char* shown;      // the field afterwards
    std::vector<std::string> messages;  // the boxes OK shows, in order
};

TEST_F(WordEditorTest, TypedWordsAndTheMessagesOfOk)
{
    // Typing lowers capitals ("Don't" gives "don't") and drops '#'. The OK messages show their
    // order: hyphen checks come before quote checks. "-" gives both hyphen messages, "'a-" gives
    // the END hyphen message before the BEGIN quote one, and "it''s--" reports hyphens before
    // quotes.
    const TypedCase cases[] = {
        {"Don't", "don't", {}},
        {"boys'", "boys'", {}},
        {"'tis", "'tis", {kBeginQuote}},
        {"-", "-", {kBeginHyphen, kEndHyphen}},
        {"well-to-do", "well-to-do", {kManyHyphens}},
        {"'a-", "'a-", {kEndHyphen, kBeginQuote}},
        {"ab#", "ab", {}},
        {"it''s--", "it''s--", {kManyHyphens, kManyQuotes}},
        {"", "", {"Blank entries are not valid words. \nPlease enter a word and try again."}},
        {"caf\u00e9 x", "cafx", {}},  // letters above 127 and blanks are dropped as typed
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both the recorded boxes and the stored entry are reset, so each case sees only its own
        // messages and its own accepted word.
        t.boxes.shown.clear();
        st.lexicon.entry = {};
        Word_Editor editor(st);
        EXPECT_EQ(editor.windowTitle(), "Add Word");
        typeInto(editor.wordField(), QString::fromUtf8(c.typed));
        EXPECT_EQ(editor.wordField()->text(), QString::fromUtf8(c.shown));
        editor.okButton()->click();
        EXPECT_EQ(t.boxes.texts(), c.messages);
        for (const BoxRequest& box : t.boxes.shown) {
            EXPECT_EQ(box.caption, "Problem");
            EXPECT_EQ(box.icon, BoxIcon::Stop);
        }
        const bool accepted = c.messages.empty();
        // A refused OK leaves result() at Rejected, the stored word empty and the field unchanged,
        // so the user can correct what was typed.
        EXPECT_EQ(editor.result(), accepted ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(st.lexicon.entry.word, accepted ? std::string(c.shown) : std::string());
        if (!accepted) {
            EXPECT_EQ(editor.wordField()->text(), QString::fromUtf8(c.shown)) << "the text stays as typed";
        }
    }
}

// setText skips the key-by-key filter that typeInto goes through. A space, a '.', a line break in
// the usage or an unstorable usage character therefore reach OK and must be refused there, with
// exactly one box each.
TEST_F(WordEditorTest, PastedTextThatTheFilterCannotSeeIsRefusedAtOk)
{
    struct Pasted {
        const char* word;
        const char* usage;
        const char* messageStart;
    } cases[] = {
        {"a b", "", "You entered a space."},
        {"a.b", "", "Words may hold only lower-case letters, digits, one hyphen"},
        {"ok", "first line\nsecond line", "A usage must fit on one line."},
        {"ok", "\xe2\x86\x92 arrow", "The usage holds a character that Verbatrix cannot store."},
    };
    for (const Pasted& c : cases) {
        SCOPED_TRACE(c.word);
        t.boxes.shown.clear();
        Word_Editor editor(st);
        editor.wordField()->setText(QString::fromUtf8(c.word));
        editor.usageField()->setText(QString::fromUtf8(c.usage));
        editor.okButton()->click();
        ASSERT_EQ(t.boxes.shown.size(), 1u);
        // rfind with position 0 can only match at the start, so this checks that the message
        // begins with messageStart.
        EXPECT_EQ(t.boxes.shown[0].text.rfind(c.messageStart, 0), 0u) << t.boxes.shown[0].text;
        EXPECT_EQ(editor.result(), QDialog::Rejected);
    }
}

// Worked limits: the field allows 30 characters, keeps 28 after typing, and 27 are stored. The
// usage shows 100 of the 121 characters typed, and 97 are stored.
TEST_F(WordEditorTest, StoredWordAndUsageAreCutToTheirLimits)
{
    Word_Editor editor(st);
    EXPECT_EQ(editor.wordField()->maxLength(), 30);
    typeInto(editor.wordField(), QString(30, QLatin1Char('w')));
    EXPECT_EQ(editor.wordField()->text().size(), 28) << "28 from the first change on";
    typeInto(editor.usageField(), QString(120, QLatin1Char('u')) + QString::fromUtf8("\u00e9"));
    EXPECT_EQ(editor.usageField()->text().size(), 100);
    editor.okButton()->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(st.lexicon.entry.word, std::string(27, 'w'));
    EXPECT_EQ(st.lexicon.entry.usage, std::string(97, 'u'));
}

TEST_F(WordEditorTest, AnEmptyUsageIsStoredEmptyAndCp1252UsagesAreKept)
{
    // The stored usage is converted back with cp1252::toUtf8 and must equal what was typed. An
    // empty usage stays empty, and across both runs no box appears.
    for (const char* usage : {"", "na\xc3\xafve \xe2\x80\x94 caf\xc3\xa9"}) {
        Word_Editor editor(st);
        typeInto(editor.wordField(), "naive");
        editor.usageField()->setText(QString::fromUtf8(usage));
        editor.okButton()->click();
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        EXPECT_EQ(cp1252::toUtf8(st.lexicon.entry.usage), usage);
    }
    EXPECT_TRUE(t.boxes.shown.empty());
}

// Only kFindNotFound changes the dialog: it says "another" and names lastSearchedWord in brackets.
// Both the not-yet and found results show the first prompt and an empty status line.
TEST_F(WordEditorTest, FindWordPromptsFollowTheLastSearch)
{
    struct Case {
        int result;
        const char* prompt;
        const char* status;
    } cases[] = {
        {kFindNotYet, "Enter word to find", ""},
        {kFindNotFound, "Enter another word to find", "Your word [thier] was not found...."},
        {kFindFound, "Enter word to find", ""},
    };
    st.sheet.lastSearchedWord = "thier";
    for (const Case& c : cases) {
        st.sheet.findResult = c.result;
        CFindWord dialog(st);
        EXPECT_EQ(dialog.windowTitle(), "Find Word");
        EXPECT_EQ(dialog.prompt()->text(), c.prompt);
        EXPECT_EQ(dialog.statusLine()->text(), c.status);
    }
}

TEST_F(WordEditorTest, FindWordKeepsAColonAndDoneForgetsTheSearch)
{
    CFindWord search(st);
    // Find Word's filter lowers the capital and drops '#' but keeps the colon. Search accepts and
    // records the word as the last searched one.
    typeInto(search.wordField(), "Re:#");
    EXPECT_EQ(search.wordField()->text(), "re:");
    search.searchButton()->click();
    EXPECT_EQ(search.result(), QDialog::Accepted);
    EXPECT_EQ(search.word(), "re:");
    EXPECT_EQ(st.sheet.lastSearchedWord, "re:");

    st.sheet.findResult = kFindNotFound;
    CFindWord done(st);
    // Done rejects the dialog and resets findResult to kFindNotYet, so the next Find Word opens
    // with the first prompt.
    done.doneButton()->click();
    EXPECT_EQ(done.result(), QDialog::Rejected);
    EXPECT_EQ(st.sheet.findResult, kFindNotYet);

    Word_Editor editor(st);
    typeInto(editor.wordField(), "re:");
    EXPECT_EQ(editor.wordField()->text(), "re") << "the Word Editor drops the colon";
}

TEST_F(WordEditorTest, ChangeUsageShowsTheEntryAndReplacesOnlyAStorableUsage)
{
    // The new usage field starts as a copy of the current usage, and only it can be edited.
    st.lexicon.entry = {3, "brake", "to slow down"};
    CChange_Usage dialog(st);
    EXPECT_EQ(dialog.windowTitle(), "Change Usage");
    EXPECT_EQ(dialog.wordField()->text(), "brake");
    EXPECT_EQ(dialog.currentUsageField()->text(), "to slow down");
    EXPECT_EQ(dialog.newUsageField()->text(), "to slow down");
    EXPECT_TRUE(dialog.wordField()->isReadOnly());
    EXPECT_TRUE(dialog.currentUsageField()->isReadOnly());
    EXPECT_EQ(dialog.newUsageField()->maxLength(), 100);

    // A usage holding a line break is refused with a Problem box and the stored usage is
    // unchanged. An empty new usage is then accepted and stored empty.
    dialog.newUsageField()->setText("to slow\r\ndown");
    dialog.replaceButton()->click();
    ASSERT_EQ(t.boxes.shown.size(), 1u);
    EXPECT_EQ(t.boxes.shown[0].caption, "Problem");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(st.lexicon.entry.usage, "to slow down");

    dialog.newUsageField()->clear();
    dialog.replaceButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(st.lexicon.entry.usage, "");
}

}  // namespace
}  // namespace vx
