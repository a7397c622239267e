// The check-box list control as the pages use it: box looks and the red-X
// rule, clicks with and without the check-box lock, the notification, the
// last clicked list, disabled rows, colours, a full lexicon's worth of rows,
// selection and scrolling, and the empty-list hints.
#include "list_ctrl/x_list_ctrl.h"
#include "ui/controls_qt.h"

#include "common/ignore_states.h"

#include <QAbstractItemModel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace vx {
namespace {

using test::countPixels;
using test::isDark;
using test::isReddish;

// The id of the list under test; the last-clicked checks compare against it.
constexpr int kListId = 1092;

// Records each emission of a (row, column) signal of a list.
class Recorder {
public:
    // Connects the given member signal to a lambda that appends each (row, column) it sends.
    Recorder(CXListCtrl& list, void (CXListCtrl::*signal)(int, int))
    {
        QObject::connect(&list, signal, &context_, [this](int row, int column) { seen_.emplace_back(row, column); });
    }
    int size() const { return static_cast<int>(seen_.size()); }
    const std::pair<int, int>& back() const { return seen_.back(); }

private:
    QObject context_;  // ends the connection with the recorder
    std::vector<std::pair<int, int>> seen_;
};

class ListCtrlTest : public ::testing::Test, private test::WithQtApp {
protected:
    ListCtrlTest()
    {
        // Three columns 70, 140 and 180 wide in a 420 by 240 list, with grid lines; column 0 holds
        // the boxes.
        list.resize(420, 240);
        list.InsertColumn(0, "Status", Qt::AlignLeft, 70);
        list.InsertColumn(1, "Alternative Words", Qt::AlignLeft, 140);
        list.InsertColumn(2, "Usages", Qt::AlignLeft, 180);
        list.SetGridLines(true);
        list.show();
    }

    // Each word gets a new row at the end, with empty text and an unticked box in column 0 and the
    // word in column 1.
    void addRows(const std::vector<QString>& words)
    {
        for (const QString& w : words) {
            const int row = list.InsertItem(list.GetItemCount(), QString());
            list.SetCheckbox(row, 0, kUnchecked);
            list.SetItemText(row, 1, w);
        }
        // Events are processed so the new rows are laid out before visualRect is used on them.
        QApplication::processEvents();
    }

    // The centre of a cell in viewport coordinates, which is where the clicks are sent.
    QPoint cellCentre(int row, int column) const { return list.visualRect(list.model()->index(row, column)).center(); }

    void click(int row, int column) { test::sendClick(list.viewport(), cellCentre(row, column)); }

    QImage viewportImage() { return list.viewport()->grab().toImage(); }
    QRect cellRect(int row, int column) const { return list.visualRect(list.model()->index(row, column)); }

    ListCtrlShared shared;
    CXListCtrl list{shared, kListId};
};

TEST_F(ListCtrlTest, RedXRuleByOwnerPageAndStateByte)
{
    addRows({"there", "their", "they're"});
    std::uint8_t state = 0;
    // Every row reads its state byte from the local variable, so each case changes it before
    // asking.
    list.SetRowStateSource([&](int) { return state; });

    struct Case {
        int owner;
        std::uint8_t state;
        bool redX;
    };
    // A red X needs an always-ignore byte, plain or user, under the main window, modify lexicon or
    // configure search owner; word groups and no owner never draw it, nor do the expedited and
    // never states or the red-X bit alone.
    const Case cases[] = {
        {kOwnerMainWindow, kAlwaysIgnore, true},       {kOwnerModifyLexicon, kAlwaysIgnore, true},
        {kOwnerConfigureSearch, kAlwaysIgnore, true},  {kOwnerModifyLexicon, kUserAlwaysIgnore, true},
        {kOwnerWordGroups, kAlwaysIgnore, false},      {kOwnerNone, kAlwaysIgnore, false},
        {kOwnerModifyLexicon, kIgnoreExpedited, false}, {kOwnerModifyLexicon, kUserIgnoreExpedited, false},
        {kOwnerModifyLexicon, kNeverIgnore, false},     {kOwnerModifyLexicon, kRedXBit, false},
    };
    for (const Case& c : cases) {
        shared.ownerPage = c.owner;
        state = c.state;
        EXPECT_EQ(list.DrawsRedX(1), c.redX) << "owner " << c.owner << " state " << int(c.state);
    }

    // An empty function leaves the list without a state source.
    list.SetRowStateSource({});
    shared.ownerPage = kOwnerModifyLexicon;
    EXPECT_FALSE(list.DrawsRedX(1)) << "no state source, no red X";
}

TEST_F(ListCtrlTest, TickedBoxDrawsRedXOrCheckMarkAndEmptyBoxNeither)
{
    addRows({"affect", "effect", "effectual"});
    list.SetCheckbox(0, 0, kChecked);    // Always Ignore word
    list.SetCheckbox(1, 0, kChecked);    // Ignore on Expedited Search
    list.SetCheckbox(2, 0, kUnchecked);  // Never Ignore
    const std::uint8_t states[] = {kAlwaysIgnore, kIgnoreExpedited, kNeverIgnore};
    list.SetRowStateSource([&](int row) { return states[row]; });

    struct Look {
        int owner;
        int row;
        bool red;
        bool mark;
    };
    const Look looks[] = {
        {kOwnerModifyLexicon, 0, true, false},  // red X
        {kOwnerWordGroups, 0, false, true},     // same byte, plain check mark
        {kOwnerModifyLexicon, 1, false, true},  // check mark
        {kOwnerModifyLexicon, 2, false, false}, // empty box
    };
    // Only the owner changes between grabs, so the same rows are drawn under each owner's rule.
    for (const Look& l : looks) {
        shared.ownerPage = l.owner;
        const QImage image = viewportImage();
        const QRect box = cellRect(l.row, 0);
        // More than 3 reddish pixels in the box counts as a red X and more than 3 dark ones as a
        // check mark.
        EXPECT_EQ(countPixels(image, box, isReddish) > 3, l.red) << "owner " << l.owner << " row " << l.row;
        EXPECT_EQ(countPixels(image, box, isDark) > 3, l.mark) << "owner " << l.owner << " row " << l.row;
    }
}

TEST_F(ListCtrlTest, ClickTogglesBoxAndNotifiesRowAndColumn)
{
    addRows({"accept", "except"});
    // Row 1 gets a ticked box in column 2 as well, to show boxes outside column 0 toggle too.
    list.SetCheckbox(1, 2, kChecked);  // a box outside column 0
    Recorder boxes(list, &CXListCtrl::checkboxClicked);
    Recorder clicks(list, &CXListCtrl::listClicked);

    struct Step {
        int row, column;
        int expectedState;  // -1: the cell has no box
    };
    // Row 1 column 0 goes on then off, row 1 column 2 goes from ticked to unticked, and row 0
    // column 1 has no box.
    const Step steps[] = {{1, 0, kChecked}, {1, 0, kUnchecked}, {1, 2, kUnchecked}, {0, 1, -1}};
    for (const Step& s : steps) {
        const int before = int(boxes.size());
        click(s.row, s.column);
        EXPECT_EQ(list.GetCheckbox(s.row, s.column), s.expectedState);
        EXPECT_EQ(list.GetSelectedRow(), s.row) << "the click also selects the row";
        // Every click selects its row and sends listClicked; checkboxClicked comes only from a
        // cell with a box.
        if (s.expectedState < 0) {
            EXPECT_EQ(boxes.size(), before) << "a cell without a box sends no notification";
        } else {
            ASSERT_EQ(boxes.size(), before + 1);
            EXPECT_EQ(boxes.back().first, s.row);
            EXPECT_EQ(boxes.back().second, s.column);
        }
        EXPECT_EQ(clicks.back().first, s.row);
    }
    // Four clicks, four listClicked signals.
    EXPECT_EQ(clicks.size(), 4);
}

TEST_F(ListCtrlTest, NotificationComesAfterToggleAndBeforeSelection)
{
    addRows({"lose", "loose"});
    list.SelectRow(0);
    std::optional<std::pair<int, int>> seen;  // box state, selected row at the signal
    // Records the box state and the selected row at the moment the signal arrives.
    QObject::connect(&list, &CXListCtrl::checkboxClicked, &list,
            [&](int row, int column) { seen.emplace(list.GetCheckbox(row, column), list.GetSelectedRow()); });
    click(1, 0);
    ASSERT_TRUE(seen);
    // At the signal the box already shows its new state while row 0 is still selected; the
    // selection moves to row 1 only afterwards.
    EXPECT_EQ(seen->first, kChecked);
    EXPECT_EQ(seen->second, 0);
    EXPECT_EQ(list.GetSelectedRow(), 1);
}

TEST_F(ListCtrlTest, LockSwallowsColumnZeroClicksOnly)
{
    addRows({"principal", "principle"});
    list.SetCheckbox(0, 2, kUnchecked);
    list.SelectRow(0);
    // With the lock on, a click in column 0 is swallowed whole.
    shared.checkBoxLock = true;
    Recorder boxes(list, &CXListCtrl::checkboxClicked);
    Recorder clicks(list, &CXListCtrl::listClicked);

    click(1, 0);
    EXPECT_EQ(list.GetCheckbox(1, 0), kUnchecked);
    EXPECT_EQ(list.GetSelectedRow(), 0) << "the swallowed click does not select";
    EXPECT_EQ(boxes.size(), 0);
    EXPECT_EQ(clicks.size(), 0);
    // The swallowed click still updates the shared last-clicked id and row count.
    EXPECT_EQ(shared.lastClickedId, kListId) << "the click still counts as the last clicked list";
    EXPECT_EQ(shared.lastClickedRows, 2);

    // A double click in column 0 under the lock is swallowed as well.
    const QPoint at = cellCentre(1, 0);
    // A double-click event sent straight to the viewport at the same cell.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), QPointF(list.viewport()->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &dbl);
    EXPECT_EQ(list.GetCheckbox(1, 0), kUnchecked);
    EXPECT_EQ(list.GetSelectedRow(), 0);

    // Other columns keep working.
    click(0, 2);
    // The box in column 2 still toggles under the lock.
    EXPECT_EQ(list.GetCheckbox(0, 2), kChecked);
    EXPECT_EQ(boxes.size(), 1);
    click(1, 1);
    EXPECT_EQ(list.GetSelectedRow(), 1);

    shared.checkBoxLock = false;
    // With the lock off the same column 0 click toggles again.
    click(1, 0);
    EXPECT_EQ(list.GetCheckbox(1, 0), kChecked);
}

TEST_F(ListCtrlTest, LastClickedListRecordsIdAndRowCountEvenBelowTheRows)
{
    addRows({"form", "from", "farm"});
    // A second list sharing the same record, with id 1083 and one row.
    CXListCtrl other(shared, 1083);
    other.InsertColumn(0, "Group");
    other.InsertItem(0, "x");
    other.resize(200, 200);
    other.show();

    Recorder clicks(list, &CXListCtrl::listClicked);
    // Five pixels above the bottom of the viewport, below all three rows.
    test::sendClick(list.viewport(), QPoint(20, list.viewport()->height() - 5));
    EXPECT_EQ(shared.lastClickedId, kListId);
    EXPECT_EQ(shared.lastClickedRows, 3);
    ASSERT_EQ(clicks.size(), 1);
    // A click below the rows reports row -1.
    EXPECT_EQ(clicks.back().first, -1);

    test::sendClick(other.viewport(), other.visualRect(other.model()->index(0, 0)).center());
    // The shared record follows whichever list was clicked last.
    EXPECT_EQ(shared.lastClickedId, 1083);
    EXPECT_EQ(shared.lastClickedRows, 1);
}

TEST_F(ListCtrlTest, DisabledRowDrawsGreyTextAndKeepsItsData)
{
    addRows({"trial", "trail"});
    list.SetCheckbox(0, 0, kChecked);
    list.SetCheckbox(1, 0, kChecked);
    // The disabled row keeps its text and box; only the drawing changes.
    ASSERT_TRUE(list.EnableItem(1, false));
    EXPECT_TRUE(list.IsItemEnabled(0));
    EXPECT_FALSE(list.IsItemEnabled(1));
    EXPECT_EQ(list.GetItemText(1, 1), "trail");

    const QImage image = viewportImage();
    EXPECT_GT(countPixels(image, cellRect(0, 1), isDark), 5) << "enabled text is dark";
    // No dark pixels in the disabled cells shows the text and the check mark are drawn lighter.
    EXPECT_EQ(countPixels(image, cellRect(1, 1), isDark), 0) << "disabled text is grey";
    EXPECT_EQ(countPixels(image, cellRect(1, 0), isDark), 0) << "disabled check mark is grey";
    // Grey here means red below 230 and within 20 of blue.
    auto grey = [](const QColor& c) { return c.red() < 230 && std::abs(c.red() - c.blue()) < 20; };
    EXPECT_GT(countPixels(image, cellRect(1, 1), grey), 5);

    list.EnableItem(1, true);
    EXPECT_GT(countPixels(viewportImage(), cellRect(1, 1), isDark), 5);
}

TEST_F(ListCtrlTest, CellColoursAreDrawnAndDefaultsFollowThePalette)
{
    addRows({"causal", "casual"});
    const QColor userGreen(155, 255, 165);
    // This overload sets the text and background colours; an invalid QColor keeps the default for
    // that colour.
    ASSERT_TRUE(list.SetItemText(0, 1, "causal", QColor(), userGreen));
    ASSERT_TRUE(list.SetItemColors(1, 2, Qt::blue, QColor()));
    EXPECT_EQ(list.GetItemBackColor(0, 1), userGreen);
    EXPECT_FALSE(list.GetItemTextColor(0, 1).isValid());
    EXPECT_EQ(list.GetItemTextColor(1, 2), QColor(Qt::blue));

    const QImage image = viewportImage();
    const QRect cell = cellRect(0, 1);
    // Three pixels left of the cell's right edge, clear of the text.
    const QPoint inside(cell.right() - 3, cell.center().y());
    EXPECT_EQ(image.pixelColor(inside), userGreen);
    const QRect plain = cellRect(0, 2);
    // A cell with no colour of its own shows the palette's Base colour.
    EXPECT_EQ(image.pixelColor(plain.right() - 3, plain.center().y()), list.palette().color(QPalette::Base));

    // Back to the default.
    list.SetItemColors(0, 1, QColor(), QColor());
    EXPECT_EQ(viewportImage().pixelColor(inside), list.palette().color(QPalette::Base));
}

TEST_F(ListCtrlTest, OutOfRangeOperationsDoNothingAndReportFailure)
{
    addRows({"its"});
    // An insert position must lie from 0 to the row count; 3 and -1 are outside.
    EXPECT_EQ(list.InsertItem(3, "x"), -1);
    EXPECT_EQ(list.InsertItem(-1, "x"), -1);
    EXPECT_FALSE(list.SetItemText(1, 0, "x"));
    EXPECT_FALSE(list.SetItemText(0, 3, "x"));
    EXPECT_FALSE(list.SetItemText(0, -1, "x", Qt::red, Qt::red));
    EXPECT_FALSE(list.SetItemColors(-1, 0, Qt::red, Qt::red));
    EXPECT_FALSE(list.SetCheckbox(0, 3, kChecked));
    EXPECT_FALSE(list.SetCheckbox(0, 0, 2)) << "only -1, 0 and 1 are states";
    EXPECT_FALSE(list.EnableItem(1, false));
    EXPECT_FALSE(list.DeleteItem(1));
    EXPECT_FALSE(list.SelectRow(1));
    EXPECT_FALSE(list.ScrollRowToTop(5));
    EXPECT_FALSE(list.SetColumnWidth(3, 10));
    // A missing column reports width -1.
    EXPECT_EQ(list.GetColumnWidth(3), -1);
    // A row out of range reads as having no box.
    EXPECT_EQ(list.GetCheckbox(4, 0), kNoCheckbox);
    // The failed calls changed nothing.
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemText(0, 1), "its");

    CXListCtrl bare(shared);
    // A list without columns cannot take rows.
    EXPECT_EQ(bare.InsertItem(0, "no columns"), -1);
}

TEST_F(ListCtrlTest, InsertAndDeleteShiftRowsWithTheirRecords)
{
    addRows({"a", "c"});
    // Inserting at 1 pushes "c" down to row 2; the new row gets its column 0 text and no box.
    ASSERT_EQ(list.InsertItem(1, "b-status"), 1);
    EXPECT_EQ(list.GetItemText(1, 0), "b-status");
    EXPECT_EQ(list.GetCheckbox(1, 0), kNoCheckbox) << "a new row has default records";
    EXPECT_EQ(list.GetItemText(2, 1), "c");
    list.SetCheckbox(2, 0, kChecked);
    list.EnableItem(2, false);

    // Deleting row 0 moves the ticked, disabled record from row 2 up to row 1.
    ASSERT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetCheckbox(1, 0), kChecked);
    EXPECT_FALSE(list.IsItemEnabled(1));

    ASSERT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    // Clearing the list also clears the selection.
    EXPECT_EQ(list.GetSelectedRow(), -1);
}

TEST_F(ListCtrlTest, ColumnsHaveHeadingsAlignmentAndWidths)
{
    // Column 0 takes the default width; column 1's right alignment is read back through the header
    // data.
    CXListCtrl counts(shared);
    counts.InsertColumn(0, "Word");
    counts.InsertColumn(1, "Count", Qt::AlignRight, 60);
    EXPECT_EQ(counts.GetColumnCount(), 2);
    EXPECT_EQ(counts.GetColumnHeading(1), "Count");
    EXPECT_EQ(counts.GetColumnWidth(1), 60);
    const int align = counts.model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    EXPECT_TRUE(align & Qt::AlignRight);
    ASSERT_TRUE(counts.SetColumnWidth(0, 123));
    EXPECT_EQ(counts.GetColumnWidth(0), 123);

    // The main window's three columns from the list's width, as its page computes them.
    const int w = 343 * 2 - 2;
    // With w = 684 the columns are 684 × 7 / 64 = 74 and 684 × 14 / 64 = 149 with integer
    // division, and 684 − 74 − 149 − 2 = 459.
    const int widths[] = {w * 7 / 64, w * 14 / 64, w - w * 7 / 64 - w * 14 / 64 - 2};
    for (int c = 0; c < 3; ++c)
        list.SetColumnWidth(c, widths[c]);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(list.GetColumnWidth(c), widths[c]);
}

TEST_F(ListCtrlTest, FullLexiconFillsInBatchesSelectsAndScrolls)
{
    constexpr int kRows = 2499;
    // Redraw is off during the fill and on again after it.
    list.SetRedraw(false);
    for (int i = 0; i < kRows; ++i) {
        const int row = list.InsertItem(i, QString());
        // Every third row is ticked; 2496 is a multiple of 3.
        list.SetCheckbox(row, 0, i % 3 == 0 ? kChecked : kUnchecked);
        // Four-digit zero-padded numbers, so row 1234 reads "word1234".
        list.SetItemText(row, 1, QStringLiteral("word%1").arg(i, 4, 10, QLatin1Char('0')));
        if (i % 10 == 9)
            QApplication::processEvents();  // batches of ten, as the pages fill
    }
    list.SetRedraw(true);
    ASSERT_EQ(list.GetItemCount(), kRows);
    EXPECT_EQ(list.GetItemText(1234, 1), "word1234");
    EXPECT_EQ(list.GetCheckbox(2496, 0), kChecked);

    // A row counts as shown when its first cell meets the viewport.
    auto shown = [&](int row) { return list.viewport()->rect().intersects(cellRect(row, 0)); };
    // Selecting a far row scrolls it into view, so row 0 leaves the view.
    ASSERT_TRUE(list.SelectRow(2000));
    EXPECT_EQ(list.GetSelectedRow(), 2000);
    EXPECT_EQ(list.currentIndex().row(), 2000) << "the selected row is also the focused one";
    EXPECT_TRUE(shown(2000));
    EXPECT_FALSE(shown(0));

    ASSERT_TRUE(list.ScrollRowToTop(1000));
    EXPECT_EQ(list.GetTopIndex(), 1000);
    ASSERT_TRUE(list.ScrollRowToTop(kRows - 1));
    EXPECT_TRUE(shown(kRows - 1)) << "the last row cannot leave the bottom of the view";
    // The last row cannot reach the top; the view stops with it in sight, its top index less than
    // one page above it.
    EXPECT_GT(list.GetTopIndex(), kRows - 1 - list.GetCountPerPage());

    // The bulk insert gives the same rows.
    CXListCtrl bulk(shared);
    bulk.InsertColumn(0, "Word");
    QStringList words;
    for (int i = 0; i < kRows; ++i)
        words << QStringLiteral("w%1").arg(i);
    // InsertItems returns the index of the first inserted row.
    ASSERT_EQ(bulk.InsertItems(0, words), 0);
    EXPECT_EQ(bulk.GetItemCount(), kRows);
    EXPECT_EQ(bulk.GetItemText(kRows - 1, 0), "w2498");
}

TEST_F(ListCtrlTest, SingleSelectionKeepsOneRow)
{
    addRows({"then", "than"});
    list.SelectRow(0);
    list.SelectRow(1);
    // Selecting another row replaces the selection.
    EXPECT_EQ(list.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list.GetSelectedRow(), 1);
}

TEST_F(ListCtrlTest, FullRowSelectHighlightsEveryCellOrOnlyTheFirst)
{
    addRows({"fewer", "less"});
    // The list gets focus before the grabs below.
    list.setFocus();
    list.SelectRow(1);
    const QColor base = list.palette().color(QPalette::Base);
    for (bool fullRow : {true, false}) {
        list.SetFullRowSelect(fullRow);
        const QImage image = viewportImage();
        const QRect first = cellRect(1, 0), usage = cellRect(1, 2);
        EXPECT_NE(image.pixelColor(first.right() - 2, first.center().y()), base) << fullRow;
        // With full-row select the usage cell is highlighted too; without it only the first cell
        // differs from Base.
        EXPECT_EQ(image.pixelColor(usage.right() - 3, usage.center().y()) == base, !fullRow) << fullRow;
    }
}

TEST_F(ListCtrlTest, EmptyListShowsTheOwnerPagesHint)
{
    // Only the configure search and word groups owners have hints; the others leave an empty list
    // blank.
    const std::pair<int, QString> hints[] = {
        {kOwnerConfigureSearch, "No Words are available for this Display type."},
        {kOwnerWordGroups, "Select an Alternative Word to display its group here."},
        {kOwnerMainWindow, ""},
        {kOwnerModifyLexicon, ""},
    };
    for (const auto& [owner, text] : hints) {
        shared.ownerPage = owner;
        EXPECT_EQ(list.EmptyListText(), text) << "owner " << owner;
        const int inked = countPixels(viewportImage(), list.viewport()->rect(), isDark);
        EXPECT_EQ(inked > 0, !text.isEmpty()) << "owner " << owner;
    }
    shared.ownerPage = kOwnerConfigureSearch;
    addRows({"whose"});
    // The area from just under row 0 to the bottom of the viewport.
    const QRect belowRows(0, cellRect(0, 0).bottom() + 2, list.viewport()->width(), list.viewport()->height());
    EXPECT_EQ(countPixels(viewportImage(), belowRows, isDark), 0)
        << "no hint once the list has rows";
}

TEST_F(ListCtrlTest, ReportsItselfToAccessibilityTools)
{
    // The list carries an accessible name before one is set.
    EXPECT_FALSE(list.accessibleName().isEmpty());
    list.setAccessibleName("Alternative Words");
    addRows({"weather"});
    list.SetCheckbox(0, 0, kChecked);
    // The model reports each box through CheckStateRole and each cell's text through
    // AccessibleTextRole.
    EXPECT_EQ(list.model()->data(list.model()->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(list.model()->data(list.model()->index(0, 1), Qt::AccessibleTextRole).toString(), "weather");
}

}  // namespace
}  // namespace vx
