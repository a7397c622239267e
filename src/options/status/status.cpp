/*
 * The View Search Results page has three report lists: a summary per distinct found word, one
 * detail row per log entry, and the words Ignore All passed over in this run. OnInitDialog fills
 * all three once from st_.checking.log and the run's ignored words. st_.lists.checkBoxLock is set
 * while the page is active and cleared when it is left. Clear Document Status asks first, then
 * empties the log, the kept summary rows, and the summary and detail lists.
 */
#include "options/status/status.h"

#include "common/program_state.h"
#include "options/options_sheet.h"
#include "options/status/found_word_compare.h"
#include "options/status/report_ctrl.h"
#include "platform/codepage.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vx {
namespace {

// The wait cursor is restored on every way out of the scope that holds it.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// Log words are cp1252 bytes; they are shown through UTF-8 so that characters beyond ASCII come
// out right.
QString Shown(std::string_view cp1252Text) { return QString::fromStdString(cp1252::toUtf8(cp1252Text)); }

// Every image shares the same grey-edged white box; `look` takes a StatusImage value and adds a
// black check or a red X inside it.
QPixmap Box_Image(int look)
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(2, 2, 12, 12), Qt::white);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (look == kImageCheckMark) {
        p.setPen(QPen(Qt::black, 2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 5)}));
    } else if (look == kImageRedX) {
        p.setPen(QPen(QColor(220, 0, 0), 2));
        p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
        p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
    }
    return image;
}

enum SummaryColumn : int { kFoundWordColumn = 0, kTimesFoundColumn = 1, kTimesReplacedColumn = 2 };
enum DetailColumn : int { kScannedWordColumn = 0, kStatusColumn = 1, kFoundColumn = 2, kNewWordColumn = 3 };

}  // namespace

QList<QIcon> Status_Images()
{
    // The order must match StatusImage (0 empty box, 1 check mark, 2 red X), because the enum
    // value is used as the index into this list.
    return {QIcon(Box_Image(kImageEmptyBox)), QIcon(Box_Image(kImageCheckMark)), QIcon(Box_Image(kImageRedX))};
}

CStatus::CStatus(ProgramState& st, COptions& sheet) : OptionsPage(st, sheet, QStringLiteral("View Search Results"))
{
    auto* summaryLabel = new QLabel(QStringLiteral("Summary of Document"), this);
    summary_ = new CReportCtrl(this);
    summary_->setAccessibleName(QStringLiteral("Summary of Document"));
    summaryLabel->setBuddy(summary_);
    auto* detailLabel = new QLabel(QStringLiteral("Detailed Document Information"), this);
    details_ = new CReportCtrl(this);
    details_->setAccessibleName(QStringLiteral("Detailed Document Information"));
    detailLabel->setBuddy(details_);
    clear_ = new QPushButton(QStringLiteral("Clear Document Status"), this);
    clear_->setAccessibleName(QStringLiteral("Clear Document Status"));
    help_ = new QPushButton(QStringLiteral("Help"), this);
    help_->setAccessibleName(QStringLiteral("Help"));
    auto* ignoredLabel = new QLabel(QStringLiteral("Ignored in This Document"), this);
    ignored_ = new CReportCtrl(this);
    ignored_->setObjectName(QStringLiteral("ignoredWords"));
    ignored_->setAccessibleName(QStringLiteral("Ignored in This Document"));
    ignoredLabel->setBuddy(ignored_);

    // The summary stands at the top left, two thirds as wide as the details.
    // Beside it, the words that Ignore All passes over.
    auto* top = new QHBoxLayout;
    auto* summaryColumn = new QVBoxLayout;
    summaryColumn->addWidget(summaryLabel);
    summaryColumn->addWidget(summary_);
    top->addLayout(summaryColumn, 2);
    auto* ignoredColumn = new QVBoxLayout;
    ignoredColumn->addWidget(ignoredLabel);
    ignoredColumn->addWidget(ignored_);
    top->addLayout(ignoredColumn, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(details_, 3);
    middle->addStretch(0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear_);
    buttons->addStretch();
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    // The summary row and the detail area share the extra height in the ratio 2 to 4.
    layout->addLayout(top, 2);
    layout->addWidget(detailLabel);
    layout->addLayout(middle, 4);
    layout->addLayout(buttons);

    connect(clear_, &QPushButton::clicked, this, &CStatus::OnClearDocumentStatus);
    connect(help_, &QPushButton::clicked, this, [this] { showHelp(kSearchResultsHelpContext); });
}

void CStatus::OnInitDialog()
{
    buildLists();
}

// The lock is held exactly while this page is the active one; OnKillActive releases it.
void CStatus::OnSetActive() { st_.lists.checkBoxLock = true; }

void CStatus::OnKillActive() { st_.lists.checkBoxLock = false; }

// InsertColumn appends, so this must run only once per page, which OnInitDialog ensures.
void CStatus::buildLists()
{
    WaitCursor wait;
    summary_->setUpdatesEnabled(false);
    details_->setUpdatesEnabled(false);
    // The image list must be set before any SetItemImage below, since a cell's icon is looked up
    // when its image is set.
    details_->SetImageList(Status_Images());

    summary_->InsertColumn(QStringLiteral("Found Word"), Qt::AlignHCenter, 28);
    summary_->InsertColumn(QStringLiteral("Times Found"), Qt::AlignHCenter, 16);
    summary_->InsertColumn(QStringLiteral("Times Replaced"), Qt::AlignHCenter, 16);
    // The empty fourth column has no share, so it takes whatever width the three sized columns
    // leave.
    summary_->InsertColumn(QString(), Qt::AlignHCenter, 0);
    summary_->SetGridLines(true);
    // The rows are kept in summaryTable_ as well, so summaryTable() gives them without reading the
    // list back.
    summaryTable_ = Compute_Search_Summary(st_.checking.log, Same_Found_Word);
    for (const SummaryRow& row : summaryTable_) {
        const int r = summary_->InsertItem(Shown(row.word));
        summary_->SetItemText(r, kTimesFoundColumn, QString::number(row.timesFound));
        summary_->SetItemText(r, kTimesReplacedColumn, QString::number(row.timesReplaced));
    }

    details_->InsertColumn(QStringLiteral("Scanned Word"), Qt::AlignLeft, 19);
    details_->InsertColumn(QStringLiteral("Status"), Qt::AlignLeft, 5);
    details_->InsertColumn(QStringLiteral("Found"), Qt::AlignLeft, 7);
    details_->InsertColumn(QStringLiteral("New Word or Text"), Qt::AlignLeft, 0);
    details_->SetGridLines(true);
    // Without this the Status column would refuse its images, so it must come before the rows are
    // filled.
    details_->SetSubItemImages(true);
    for (const SearchLogEntry& entry : st_.checking.log) {
        const int r = details_->InsertItem(Shown(entry.word));
        details_->SetItemImage(r, kStatusColumn, Status_Image_For(entry.ignoreState));
        details_->SetItemText(r, kFoundColumn, QString::fromLatin1(Found_Cell_Text(entry.found)));
        details_->SetItemText(r, kNewWordColumn, Shown(entry.replacement));
    }
    // Column 0 takes 36/64 of the width and the count column the rest; this list is filled with
    // its updates left on.
    ignored_->InsertColumn(QStringLiteral("Ignored Word"), Qt::AlignLeft, 36);
    ignored_->InsertColumn(QStringLiteral("Stops Skipped"), Qt::AlignHCenter, 0);
    ignored_->SetGridLines(true);
    for (const IgnoredWord& word : st_.checking.run.ignoredWords()) {
        const int r = ignored_->InsertItem(Shown(word.word));
        ignored_->SetItemText(r, 1, QString::number(word.skipped));
    }
    summary_->setUpdatesEnabled(true);
    details_->setUpdatesEnabled(true);
}

void CStatus::OnClearDocumentStatus()
{
    const BoxAnswer answer =
        st_.showBox({"Are you sure that you want to delete all current document status information?", "Question",
                     BoxIcon::Question, BoxButtons::YesNo, 1});
    if (answer != BoxAnswer::Yes)
        return;
    // Only the log, the summary rows and the list rows are cleared; the columns stay, and the
    // ignored-words list is left as it is.
    st_.checking.log.clear();
    summaryTable_.clear();
    summary_->DeleteAllItems();
    details_->DeleteAllItems();
}

OptionsPage* Make_Search_Results_Page(ProgramState& st, COptions& sheet) { return new CStatus(st, sheet); }

}  // namespace vx
