#pragma once
// The options sheet: five tabs (Modify Main Lexicon, Define Word Groups,
// Configure for Search, View Search Results, Run Verbatrix) with a single
// "Done" button. Each page is made when its tab is first selected; changing
// tabs runs the leave step of the page that is left, then the activation of
// the page that is selected.
#include "options/options_page.h"

#include <QDialog>
#include <array>
#include <functional>

class QPushButton;
class QStackedWidget;
class QTabBar;

namespace vx {

struct ProgramState;

enum OptionsTab : int {
    kTabModifyLexicon = 0,
    kTabWordGroups = 1,
    kTabConfigureSearch = 2,
    kTabSearchResults = 3,
    kTabRunVerbatrix = 4,
    kOptionsTabCount = 5,
};

// Makes the page of one tab; the sheet owns it.
using PageFactory = std::function<OptionsPage*(ProgramState&, COptions&)>;
using PageFactories = std::array<PageFactory, kOptionsTabCount>;

// The page of each tab. Configure for Search and View Search Results are
// made by the two functions below, so that their pages plug in there.
PageFactories Default_Page_Factories();
OptionsPage* Make_Modify_Lexicon_Page(ProgramState& st, COptions& sheet);
OptionsPage* Make_Word_Groups_Page(ProgramState& st, COptions& sheet);
OptionsPage* Make_Configure_Search_Page(ProgramState& st, COptions& sheet);
OptionsPage* Make_Search_Results_Page(ProgramState& st, COptions& sheet);
OptionsPage* Make_Run_Verbatrix_Page(ProgramState& st, COptions& sheet);

inline constexpr const char* kOptionsCaption = "Verbatrix Options [American Standard 2.0]";

class COptions : public QDialog {
    Q_OBJECT
public:
    COptions(ProgramState& st, QWidget* parent = nullptr, PageFactories factories = Default_Page_Factories());
    ~COptions() override;

    // How the pages run their modal dialogs (tests replace it).
    DialogRunner runDialog = Exec_Dialog;
    // How the pages' Help buttons open the help file at a context number.
    std::function<void(QWidget* parent, int context)> showHelp;

    // The tab shown, and selecting a tab as a click on it does.
    int currentTab() const { return current_; }
    void selectTab(int tab);
    // The page of a tab, or null while its tab has not been selected.
    OptionsPage* page(int tab) const { return pages_[static_cast<size_t>(tab)]; }
    OptionsPage* currentPage() const { return current_ < 0 ? nullptr : page(current_); }

    QTabBar* tabBar() const { return tabs_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Hides Cancel and captions OK "Done" (the first page does this when it
    // comes to the front; neither changes back while the sheet is open).
    void ShowSingleDoneButton();

    // The Done button: the shown page's leave step, then the sheet closes.
    void OnDone();
    // Ends the sheet with a result (the Run Verbatrix page).
    void EndSheet(int result) { done(result); }

protected:
    void showEvent(QShowEvent* event) override;
    // F1 opens the help topic of the page shown.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnTabSelected(int tab);
    OptionsPage* ensurePage(int tab);

    ProgramState& st_;
    PageFactories factories_;
    std::array<OptionsPage*, kOptionsTabCount> pages_{};
    QTabBar* tabs_;
    QStackedWidget* stack_;
    QPushButton* ok_;
    QPushButton* cancel_;
    int current_ = -1;
};

// Runs the sheet for the main window's Options button: resets the Find Word
// result and the check-box lock, shows the sheet modally and, once it has
// closed, runs the closing step. Returns the sheet's result. Afterwards the
// main window refills its alternatives and its list of lexicon modes, sets
// its caption and shows or hides its search-mode choices.
int Run_Options_Sheet(ProgramState& st, QWidget* parent);

// The closing step: when the last page that filled a word list was Modify
// Main Lexicon or Configure for Search, the active mode's ignore states go
// to its coverage file (a write failure ends in the fatal error box).
void Close_Options_Sheet(ProgramState& st);

}  // namespace vx
