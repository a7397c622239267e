// The context model in the main window: the Likely Errors search mode, the
// suggested alternative in the list and on the status line, and the third
// choice in Preferences; real windows, real .docx documents, the real model.
#include "process_fixture.h"

#include "process_document/setup_process.h"
#include "common/run_memory.h"
#include "platform/codepage.h"

#include <QRadioButton>

namespace vx::test {
namespace {

// Each test starts from a three-group lexicon with custom mode 3 active, so the Likely Errors
// choice is shown.
class ProcessContextTest : public ProcessFixture {
protected:
    void SetUp() override
    {
        writeLexicon({{"their", "there", "they're"}, {"its", "it's"}, {"then", "than"}});
        loadState();
        st.activeMode = 3;  // a custom mode shows the search-mode choice
    }

    // Looks the word up in column 1 of the alternatives list and returns -1 when no row holds it.
    int rowOf(const std::string& word) const
    {
        CXListCtrl* list = window->alternativesList();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row, 1).toStdString() == word)
                return row;
        return -1;
    }

    // The rows marked as suggested: "Suggested" in the Status cell (also what
    // assistive tools read), the row bold, the reason in its tool tip.
    std::vector<std::string> suggestedRows() const
    {
        CXListCtrl* list = window->alternativesList();
        std::vector<std::string> out;
        for (int row = 0; row < list->GetItemCount(); ++row) {
            // The Status cell's accessible text marks a row as suggested. Each marked row must
            // also be bold in all three columns and name its word in every tool tip; those EXPECTs
            // fail rather than filter the row out.
            const QModelIndex status = list->model()->index(row, 0);
            if (list->model()->data(status, Qt::AccessibleTextRole).toString() != QStringLiteral("Suggested"))
                continue;
            out.push_back(list->GetItemText(row, 1).toStdString());
            for (int column = 0; column < 3; ++column) {
                EXPECT_TRUE(list->IsItemBold(row, column));
                EXPECT_TRUE(list->model()->data(list->model()->index(row, column), Qt::ToolTipRole)
                                .toString()
                                .contains(list->GetItemText(row, 1)));
            }
        }
        return out;
    }

    std::string statusText() const { return window->statusLine()->text().toStdString(); }

    // The status line expected when the found word has no suggestion.
    static constexpr const char* kResume = "Select Seek or Scan button to resume, or the Exit button to exit Verbatrix";
};

// "Their" and "then" fit their sentences; "there" and "it's" do not. Likely Errors should
// therefore stop only at the second and third sentences.
const std::vector<std::string> kLetter = {"Their house is next to the river today.",
                                          "I think there going to the park later.",
                                          "The dog wagged it's tail at us again.", "We ate dinner and then we went home."};

TEST_F(ProcessContextTest, LikelyErrorsStopsOnlyWhereAnotherWordFitsAndChangeWordPutsTheSuggestionIn)
{
    const std::string doc = writeDocx("letter.docx", kLetter);
    openWindow(doc);
    ASSERT_FALSE(window->likelyErrorsRadio()->isHidden());
    EXPECT_EQ(window->likelyErrorsRadio()->text().toStdString(), "Likely Errors Search Mode");
    window->likelyErrorsRadio()->click();
    EXPECT_EQ(st.searchMode, kLikelyErrors);
    EXPECT_FALSE(window->extendedRadio()->isChecked());
    EXPECT_FALSE(window->expeditedRadio()->isChecked());

    struct Stop {
        const char* word;
        const char* suggestion;
    } stops[] = {{"there", "they're"}, {"it's", "its"}};
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.word);
        window->seekButton()->click();
        ASSERT_EQ(foundWord(), stop.word);
        EXPECT_EQ(suggestedRows(), std::vector<std::string>{stop.suggestion});
        EXPECT_EQ(window->alternativesList()->GetSelectedRow(), rowOf(stop.suggestion)) << "pre-selected";
        EXPECT_EQ(statusText(), std::string("“") + stop.suggestion + "” may fit this sentence better.");
        // Change Word puts the suggestion in at once.
        window->changeButton()->click();
        EXPECT_EQ(lastBox(), "") << "no box asks for a substitute first";
    }
    const std::string text = docxText(doc);
    EXPECT_NE(text.find("I think they're going to the park later."), std::string::npos) << text;
    EXPECT_NE(text.find("The dog wagged its tail at us again."), std::string::npos) << text;
    EXPECT_NE(text.find("Their house"), std::string::npos) << "a word that fits is left alone";

    t.boxes.answer(BoxAnswer::No);
    window->seekButton()->click();
    // Answering No declines the restart question. The Seek passes "then" without stopping and
    // reaches the end of the document.
    EXPECT_EQ(lastBox(), "Verbatrix has reached the end of your document.\nWould you like to check it from the beginning?")
        << "then, which fits, is not a stop";
}

TEST_F(ProcessContextTest, EverySearchModeMarksTheSuggestionAndOnlyThere)
{
    openWindow(writeDocx("letter.docx", kLetter));
    window->extendedRadio()->click();
    // Extended mode stops at every group word, including "Their", which has no suggestion. The
    // status line then shows the resume text.
    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "Their");
    EXPECT_TRUE(suggestedRows().empty());
    EXPECT_EQ(statusText(), kResume);
    // Nothing is marked chosen when no alternative is suggested.
    EXPECT_FALSE(st.checking.candidateChosen);

    window->seekButton()->click();
    ASSERT_EQ(foundWord(), "there");
    EXPECT_EQ(suggestedRows(), std::vector<std::string>{"they're"});
    EXPECT_EQ(statusText(), "“they're” may fit this sentence better.");

    // Scan shows the suggestion of each word it reports, in Likely Errors mode only those.
    window->likelyErrorsRadio()->click();
    // No is queued so the question at the end of the document is declined and the scan stops
    // there.
    t.boxes.answer(BoxAnswer::No);
    window->scanButton()->click();
    EXPECT_EQ(foundWord(), "it's") << "the last likely error";
    EXPECT_EQ(suggestedRows(), std::vector<std::string>{"its"});
    // At the end of the document the scan's summary takes the status line.
    EXPECT_EQ(statusText(), cp1252::toUtf8(Scan_Summary_Text(st.checking.run.scan)));
}

TEST_F(ProcessContextTest, TheChoiceShowsUnderTheSameRuleAndPreferencesOffersTheThirdMode)
{
    struct Case {
        int activeMode;
        bool shown;
    } cases[] = {{1, false}, {2, false}, {3, true}, {8, true}};
    for (const Case& c : cases) {
        st.activeMode = c.activeMode;
        openWindow();
        EXPECT_EQ(!window->likelyErrorsRadio()->isHidden(), c.shown) << c.activeMode;
        EXPECT_EQ(window->likelyErrorsRadio()->isHidden(), window->extendedRadio()->isHidden());
    }

    st.activeMode = 3;
    openWindow();
    answerDialog([](QDialog& dialog) {
        auto* prefs = dynamic_cast<ui::CSetupProcess*>(&dialog);
        EXPECT_NE(prefs, nullptr);
        // Returns Rejected when some other dialog appears, so the window's dialog run ends instead
        // of waiting.
        if (!prefs)
            return static_cast<int>(QDialog::Rejected);
        EXPECT_TRUE(prefs->searchModeChoice("extendedSearch")->isChecked()) << "the mode that suits a custom mode";
        EXPECT_EQ(prefs->searchModeChoice("likelyErrorsSearch")->text().toStdString(), "Likely Errors Search Mode");
        prefs->searchModeChoice("likelyErrorsSearch")->click();
        return static_cast<int>(QDialog::Accepted);
    });
    window->preferencesButton()->click();
    // Accepting Preferences carries the third mode into the state and into the main window's radio
    // buttons.
    EXPECT_EQ(st.searchMode, kLikelyErrors);
    EXPECT_TRUE(window->likelyErrorsRadio()->isChecked());
    EXPECT_FALSE(window->extendedRadio()->isChecked());
}

}  // namespace
}  // namespace vx::test
