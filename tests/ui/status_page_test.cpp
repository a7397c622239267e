// View Search Results over a temporary program folder: the summary computed
// from the search results log, the detail rows, sorting by a column, and
// Clear Document Status.
#include "options/status/found_word_compare.h"
#include "options/status/report_ctrl.h"
#include "options/status/report_sort.h"
#include "options/status/search_summary.h"
#include "options/status/status.h"
#include "ui/options_fixture.h"

#include <QHeaderView>
#include <QPushButton>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Builds a log entry that is always marked found. timesReplaced is 1 exactly when a replacement is
// given, so found("there", 0, "their ") counts one replacement and found("there") counts none.
SearchLogEntry found(const std::string& word, std::uint8_t state = 0, const std::string& replacement = "")
{
    SearchLogEntry e;
    e.word = word;
    e.ignoreState = state;
    e.found = 1;
    e.replacement = replacement;
    e.timesReplaced = replacement.empty() ? 0 : 1;
    return e;
}

// One summary row reduced to word, times found and times replaced. The defaulted == lets whole
// vectors of rows be compared in one EXPECT_EQ.
struct Row {
    std::string word;
    int found, replaced;
    bool operator==(const Row&) const = default;
};
// gtest finds this PrintTo by argument lookup, so a failing comparison prints rows as "word
// found/replaced" rather than raw bytes.
void PrintTo(const Row& r, std::ostream* out) { *out << r.word << " " << r.found << "/" << r.replaced; }

// Runs the summary with Same_Found_Word as the word equality test and keeps the rows in the order
// Compute_Search_Summary returns them.
std::vector<Row> summaryOf(const std::vector<SearchLogEntry>& log)
{
    std::vector<Row> rows;
    for (const SummaryRow& r : Compute_Search_Summary(log, Same_Found_Word))
        rows.push_back({r.word, r.timesFound, r.timesReplaced});
    return rows;
}

TEST(SearchSummary, CountsEachWordOnceWithItsOwnReplacements)
{
    struct Case {
        const char* what;
        std::vector<SearchLogEntry> log;
        std::vector<Row> rows;
    };
    // Case two: "There", "there" and "THERE" fold into one row of 3 shown with the first spelling,
    // and "they're" and "theyre" fold into a row of 2. Case three: replacements count per found
    // word, not per replacement text, so "their" gives 1/1 and "they're" gives 2/1 even though
    // both were replaced with "there ".
    const Case cases[] = {
        {"there three times, twice replaced",
         {found("there", 0, "their "), found("there", 0, "their "), found("there")},
         {{"there", 3, 2}}},
        {"case and punctuation ignored, first spelling shown",
         {found("There"), found("affect"), found("there"), found("THERE"), found("they're"), found("theyre")},
         {{"There", 3, 0}, {"affect", 1, 0}, {"they're", 2, 0}}},
        {"two words replaced with the same text",
         {found("their", 0, "there "), found("they're", 0, "there "), found("they're")},
         {{"their", 1, 1}, {"they're", 2, 1}}},
        {"an empty log", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(summaryOf(c.log), c.rows) << c.what;
        EXPECT_EQ(summaryOf(c.log), summaryOf(c.log)) << c.what;  // the log is only read
    }
}

TEST(SearchSummary, DetailCellTexts)
{
    // The two leading spaces are part of the cell text. The detail list shows them in its Found
    // column, and the report sort compares them as text.
    EXPECT_STREQ(Found_Cell_Text(1), "  Yes");
    EXPECT_STREQ(Found_Cell_Text(0), "  No");
    // Ignore states are paired with the image each must give: 0 and 4 give an empty box, 1 and 5 a
    // check mark, and 9 and 13 a red X. Within each pair the states differ by 4 and map to the
    // same image.
    const std::pair<std::uint8_t, StatusImage> images[] = {
        {0, kImageEmptyBox}, {4, kImageEmptyBox}, {1, kImageCheckMark}, {5, kImageCheckMark}, {9, kImageRedX}, {13, kImageRedX}};
    for (const auto& [state, image] : images)
        EXPECT_EQ(Status_Image_For(state), image) << int(state);
}

TEST(ReportSort, CellsCompareAsHexThenDecimalThenDateThenText)
{
    struct Case {
        QString a, b;
        int order;  // sign of the comparison
    };
    // Worked cases: "add" and "fa" read as hex 2781 and 250, so the result is positive even though
    // "add" sorts first as text. "12/31/2023" sorts before "1/2/2024" as a date, though as text it
    // would sort after. "ten" is not a number, so "10" against "ten" falls back to text.
    const Case cases[] = {
        {"9", "10", -1},               // numbers, not text
        {"ff", "100", -1},             // both hexadecimal: 255 < 256
        {"add", "fa", 1},              // words that read as hexadecimal compare as numbers
        {"2.5%", "10%", -1},           // decimal with a percent sign
        {"-3", "2", -1},
        {"12/31/2023", "1/2/2024", -1},  // dates
        {"2024-01-02", "2023-12-31", 1},
        {"their", "there", -1},        // text
        {"There", "their", -1},        // case-sensitive: capitals first
        {"  Yes", "  No", 1},
        {"10", "ten", -1},             // mixed: text
        {"same", "same", 0},
    };
    for (const Case& c : cases) {
        const int got = Compare_Report_Cells(c.a, c.b);
        // Only the sign is checked, because the comparison may return any magnitude. (got > 0) -
        // (got < 0) maps the result to -1, 0 or 1.
        EXPECT_EQ((got > 0) - (got < 0), c.order) << c.a.toStdString() << " / " << c.b.toStdString();
    }
}

// Tests fill st.checking.log before their first call to page(). That call opens the sheet once and
// moves to the Search Results tab, and later calls reuse the same sheet.
class StatusPageTest : public ::testing::Test, protected test::OptionsFixture {
protected:
    CStatus& page()
    {
        if (!sheet)
            openSheet();
        if (sheet->currentTab() != kTabSearchResults)
            sheet->selectTab(kTabSearchResults);
        // A dynamic_cast to a reference throws std::bad_cast if the tab's page is not a CStatus,
        // which fails the test instead of yielding null.
        return dynamic_cast<CStatus&>(*sheet->page(kTabSearchResults));
    }
    // Collects the text of column c for every row, top to bottom, so a whole column can be
    // compared at once.
    static std::vector<QString> column(const CReportCtrl& list, int c)
    {
        std::vector<QString> out;
        for (int r = 0; r < list.GetItemCount(); ++r)
            out.push_back(list.GetItemText(r, c));
        return out;
    }
};

TEST_F(StatusPageTest, ShowsTheSummaryAndTheDetails)
{
    st.checking.log = {found("there", 0, "their "), found("There", 1, "their "), found("there", 13),
                       found("affect", 5)};
    st.checking.log[3].found = 0;
    CStatus& p = page();
    CReportCtrl& summary = *p.summaryList();
    CReportCtrl& details = *p.detailList();
    EXPECT_EQ(summary.horizontalHeaderItem(0)->text(), "Found Word");
    EXPECT_EQ(summary.horizontalHeaderItem(2)->text(), "Times Replaced");
    EXPECT_EQ(details.horizontalHeaderItem(3)->text(), "New Word or Text");
    // "there", "There" and "there" fold into one summary row shown as "there", with 3 found and 2
    // replaced. "affect" follows in order of first appearance.
    EXPECT_EQ(column(summary, 0), (std::vector<QString>{"there", "affect"}));
    EXPECT_EQ(column(summary, 1), (std::vector<QString>{"3", "1"}));
    EXPECT_EQ(column(summary, 2), (std::vector<QString>{"2", "0"}));
    EXPECT_EQ(column(details, 0), (std::vector<QString>{"there", "There", "there", "affect"}));
    EXPECT_EQ(column(details, 2), (std::vector<QString>{"  Yes", "  Yes", "  Yes", "  No"}));
    EXPECT_EQ(column(details, 3), (std::vector<QString>{"their ", "their ", "", ""}));
    std::vector<int> images;
    for (int r = 0; r < 4; ++r)
        images.push_back(details.GetItemImage(r, 1));
    EXPECT_EQ(images, (std::vector<int>{kImageEmptyBox, kImageCheckMark, kImageRedX, kImageCheckMark}));
    EXPECT_FALSE(details.item(2, 1)->icon().isNull());
    // checkBoxLock is set while Search Results is shown. It stays set after a trip to Modify
    // Lexicon and back, and it is cleared only on the Run Verbatrix tab.
    EXPECT_TRUE(st.lists.checkBoxLock);
    sheet->selectTab(kTabModifyLexicon);
    sheet->selectTab(kTabSearchResults);
    EXPECT_TRUE(st.lists.checkBoxLock);
    sheet->selectTab(kTabRunVerbatrix);
    EXPECT_FALSE(st.lists.checkBoxLock);
}

TEST_F(StatusPageTest, AFullLogShowsFourHundredRows)
{
    // The capacity is expected to be 400. i % 2 alternates between "there" and "their", giving 200
    // each. i % 4 == 0 holds only for even i, which are all "there", so "there" gets 100
    // replacements and "their" none.
    for (int i = 0; i < kSearchLogCapacity; ++i)
        st.checking.log.push_back(found(i % 2 ? "their" : "there", 0, i % 4 == 0 ? "they're " : ""));
    CStatus& p = page();
    EXPECT_EQ(p.detailList()->GetItemCount(), 400);
    EXPECT_EQ(column(*p.summaryList(), 1), (std::vector<QString>{"200", "200"}));
    EXPECT_EQ(column(*p.summaryList(), 2), (std::vector<QString>{"100", "0"}));
}

TEST_F(StatusPageTest, AHeaderClickSortsAndASecondClickReverses)
{
    // "Bare" and "bear" differ in letters, not only in case, so they stay separate rows: bear 2,
    // affect 1, their 3, Bare 1.
    st.checking.log = {found("bear"), found("affect"), found("bear"), found("their"), found("their"),
                       found("their"), found("Bare")};
    CStatus& p = page();
    CReportCtrl& summary = *p.summaryList();
    // Sorting by times found puts the tie "affect" and "Bare" in the order they had before the
    // sort.
    summary.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(summary, 0), (std::vector<QString>{"affect", "Bare", "bear", "their"}));
    EXPECT_EQ(column(summary, 1), (std::vector<QString>{"1", "1", "2", "3"}));
    summary.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(summary, 1), (std::vector<QString>{"3", "2", "1", "1"}));
    // A text sort is case-sensitive, so capital "Bare" comes before "affect".
    summary.horizontalHeader()->sectionClicked(0);  // words: text, case-sensitively
    EXPECT_EQ(column(summary, 0), (std::vector<QString>{"Bare", "affect", "bear", "their"}));

    // Images travel with their rows.
    CReportCtrl& details = *p.detailList();
    // Every entry has state 0, so row 0 is the only red X. Two sorts later, whichever row holds
    // the red X must still show the word that row 0 had.
    details.SetItemImage(0, 1, kImageRedX);
    const QString word = details.GetItemText(0, 0);
    details.horizontalHeader()->sectionClicked(0);
    details.horizontalHeader()->sectionClicked(0);
    for (int r = 0; r < details.GetItemCount(); ++r)
        if (details.GetItemImage(r, 1) == kImageRedX) {
            EXPECT_EQ(details.GetItemText(r, 0), word);
        }
}

TEST_F(StatusPageTest, ClearDocumentStatusAsksFirst)
{
    st.checking.log = {found("there", 0, "their "), found("affect")};
    CStatus& p = page();
    const std::string question = "Are you sure that you want to delete all current document status information?";
    // With the default answer No, the question appears once and both the log and the list stay as
    // they were.
    p.clearButton()->click();  // the default answer: No
    ASSERT_EQ(t.boxes.texts(), (std::vector<std::string>{question}));
    EXPECT_EQ(t.boxes.shown[0].icon, BoxIcon::Question);
    EXPECT_EQ(t.boxes.shown[0].buttons, BoxButtons::YesNo);
    EXPECT_EQ(st.checking.log.size(), 2u);
    EXPECT_EQ(p.detailList()->GetItemCount(), 2);

    // After Yes, the log, both lists and the summary table are all emptied.
    t.boxes.answer(BoxAnswer::Yes);
    p.clearButton()->click();
    EXPECT_TRUE(st.checking.log.empty());
    EXPECT_EQ(p.summaryList()->GetItemCount(), 0);
    EXPECT_EQ(p.detailList()->GetItemCount(), 0);
    EXPECT_TRUE(p.summaryTable().empty());

    // An empty log still asks.
    p.clearButton()->click();
    // Three questions in all: the click on an already empty log still asks before doing anything.
    EXPECT_EQ(t.boxes.texts().size(), 3u);
    p.helpButton()->click();
    EXPECT_EQ(helpContexts, (std::vector<int>{180}));
}

TEST_F(StatusPageTest, EveryControlHasAnAccessibleName)
{
    CStatus& p = page();
    for (QWidget* w : {static_cast<QWidget*>(p.summaryList()), static_cast<QWidget*>(p.detailList()),
                       static_cast<QWidget*>(p.clearButton()), static_cast<QWidget*>(p.helpButton())})
        EXPECT_FALSE(w->accessibleName().isEmpty());
}

}  // namespace
}  // namespace vx
