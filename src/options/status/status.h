#pragma once
// View Search Results: the summary of the words found and replaced since the
// program started (or since the last clearing) and one detail row per found
// occurrence, both from the search results log; "Clear Document Status"
// empties the log.
#include "options/options_page.h"
#include "options/status/search_summary.h"

#include <vector>

class QPushButton;

namespace vx {

class CReportCtrl;

inline constexpr int kSearchResultsHelpContext = 180;

class CStatus : public OptionsPage {
    Q_OBJECT
public:
    CStatus(ProgramState& st, COptions& sheet);

    void OnInitDialog() override;
    void OnSetActive() override;
    int HelpContext() const override { return kSearchResultsHelpContext; }
    void OnKillActive() override;

    void OnClearDocumentStatus();

    CReportCtrl* summaryList() const { return summary_; }
    CReportCtrl* detailList() const { return details_; }
    CReportCtrl* ignoredList() const { return ignored_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* helpButton() const { return help_; }
    const std::vector<SummaryRow>& summaryTable() const { return summaryTable_; }

private:
    void buildLists();

    CReportCtrl* summary_;
    CReportCtrl* details_;
    CReportCtrl* ignored_;  // the words Ignore All passes over in this run
    QPushButton* clear_;
    QPushButton* help_;
    std::vector<SummaryRow> summaryTable_;
};

// The status images of the detail list: empty box, check mark, red X.
QList<QIcon> Status_Images();

}  // namespace vx
