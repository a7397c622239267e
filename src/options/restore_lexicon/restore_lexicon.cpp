/*
 * Implements the Configure for Search page. Each word's ignore state comes from st_.ignore.bytes
 * by row, or from st_.searchConfig.filtered while a display filter is in use; filtered entries
 * keep the word's position in that array. RowState is the one reader of that choice, and
 * OnCheckbox writes to both stores so they agree. Making another mode active saves the current
 * mode's coverage, activates the new one and reruns OnSetActive, which resets the filter, rebuilds
 * the rows and locks the boxes for standard modes.
 */
#include "options/restore_lexicon/restore_lexicon.h"

#include "common/data_codes.h"
#include "common/program_state.h"
#include "list_ctrl/x_list_ctrl.h"
#include "options/find_word.h"
#include "options/lexicon_list.h"
#include "options/options_sheet.h"
#include "options/restore_lexicon/change_coverage_name.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vx {

// OnDisplayFilter takes the drop-down index as the filter id, so this order has to match the
// display-filter constants, with kShowAllWords at the index fillFilterList selects.
const char* const kDisplayFilterTexts[kDisplayFilterCount] = {
    "All words in Lexicon (Any Condition)",
    "Found on Extended Search (No Red X)",
    "NOT Found on Extended Search (Red X)",
    "Found on Expedited Search (No Red X or Check)",
    "NOT Found on Expedited Search (Red X or Check)",
    "All Users' Added Words (Green Surround)",
};

namespace {

// Shows the wait cursor while the object lives; the destructor restores it on every way out of the
// enclosing scope.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// Captions indexed by mode minus one; they stay on the boxes whenever Read_Mode_Names fails.
const char* const kTemplateCaptions[kLastActiveMode] = {"Complete Standard", "Abridged Standard", "One", "Two",
                                                        "Three", "Four", "Five", "Six"};

// Modes 1 and 2 are the standard ones: their ignore states cannot be changed and Set Up Custom
// Lexicons is disabled for them.
bool Is_Standard_Mode(int mode) { return mode == 1 || mode == 2; }

QPushButton* makeButton(QWidget* parent, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setAccessibleName(text);
    b->setAutoDefault(false);
    return b;
}

// Mode names are held in code page 1252 and converted to UTF-8 before Qt sees them.
QString Shown(const std::string& cp1252Text) { return QString::fromStdString(cp1252::toUtf8(cp1252Text)); }

}  // namespace

// With the 160-pixel width, a click at x = 83 counts (160 - 83 = 77 > 76) while x = 84 does not,
// so only the left 84 pixels respond.
bool CModeBox::hitButton(const QPoint& pos) const
{
    // The whole box answers a click except its right part.
    return rect().contains(pos) && width() - pos.x() > kRightPartPixels;
}

OptionsPage* Make_Configure_Search_Page(ProgramState& st, COptions& sheet) { return new CRestore_Lexicon(st, sheet); }

CRestore_Lexicon::CRestore_Lexicon(ProgramState& st, COptions& sheet)
    : OptionsPage(st, sheet, QStringLiteral("Configure for Search"))
{
    list_ = new CXListCtrl(st.lists, kIdConfigureWordList, this);
    list_->setAccessibleName(QStringLiteral("Lexicon words and their ignore states"));
    list_->SetSingleSelection(true);
    list_->setMinimumSize(500, 300);

    auto* modes = new QGroupBox(QStringLiteral("Lexicon to Display"), this);
    auto* modesLayout = new QVBoxLayout(modes);
    for (int mode = 1; mode <= kLastActiveMode; ++mode) {
        auto* box = new CModeBox(QString::fromLatin1(kTemplateCaptions[mode - 1]), modes);
        box->setFixedWidth(CModeBox::kWidthPixels);
        box->setAccessibleName(box->text());
        box->setContextMenuPolicy(Qt::NoContextMenu);
        modesLayout->addWidget(box);
        // modeBox(mode) reads slot mode - 1, so it is valid only for modes 1 to kLastActiveMode.
        modeBoxes_[static_cast<size_t>(mode - 1)] = box;
        // The mode is captured by value, so each box reports its own number.
        connect(box, &QCheckBox::clicked, this, [this, mode] { OnModeBox(mode); });
    }
    setup_ = makeButton(modes, QStringLiteral("Set Up Custom Lexicons"));
    modesLayout->addWidget(setup_);

    auto* filterLabel = new QLabel(QStringLiteral("Status of Words to Display (Condition of Ignore Box)"), this);
    filterLabel->setWordWrap(true);
    filter_ = new QComboBox(this);
    filter_->setAccessibleName(QStringLiteral("Status of Words to Display"));
    filterLabel->setBuddy(filter_);

    find_ = makeButton(this, QStringLiteral("Find Word"));
    help_ = makeButton(this, QStringLiteral("Help"));

    auto* side = new QVBoxLayout;
    side->addWidget(modes);
    side->addWidget(filterLabel);
    side->addWidget(filter_);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(find_);
    buttons->addStretch();
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setContextMenuPolicy(Qt::NoContextMenu);

    connect(list_, &CXListCtrl::checkboxClicked, this, &CRestore_Lexicon::OnCheckbox);
    connect(filter_, &QComboBox::activated, this, &CRestore_Lexicon::OnDisplayFilter);
    connect(setup_, &QPushButton::clicked, this, &CRestore_Lexicon::OnSetUpCustomLexicons);
    connect(find_, &QPushButton::clicked, this, &CRestore_Lexicon::OnFindWord);
    connect(help_, &QPushButton::clicked, this, [this] { showHelp(kConfigureSearchHelpContext); });
}

// Any row outside the current store reads as 0; for example, with three filtered entries, row 5
// gives 0 rather than reading past the vector.
std::uint8_t CRestore_Lexicon::RowState(int row) const
{
    const SearchConfigState& config = st_.searchConfig;
    if (config.filterInUse)
        return row >= 0 && row < static_cast<int>(config.filtered.size()) ? config.filtered[size_t(row)].state
                                                                           : std::uint8_t(0);
    return row >= 0 && row < kIgnoreArraySize ? st_.ignore.bytes[size_t(row)] : std::uint8_t(0);
}

// --- creation, activation, leaving ----------------------------------------

void CRestore_Lexicon::OnInitDialog()
{
    st_.lists.ownerPage = kOwnerConfigureSearch;
    Push_Module(st_, kModConfigureForSearch);
    setTip(find_, QStringLiteral("Click to Find a word in the Lexicon."));
    setTip(help_, QStringLiteral("Click to Access Help text."));
    for (CModeBox* box : modeBoxes_)
        setTip(box, QStringLiteral("Click in Box to designate this is Active Lexicon."));
    setTip(setup_, QStringLiteral("Click to Modify lexicon."));

    st_.searchConfig.displayFilter = kShowAllWords;
    st_.searchConfig.filterInUse = false;
    setupModeBoxes();
    endOnFailure(Load_Lexicon(st_));
    Push_Module(st_, kModConfigureForSearch);

    Create_Lexicon_Columns(st_, *list_, QStringLiteral("Ignore"), false);
    // The list takes each row's state from RowState, so what it shows follows filterInUse without
    // the list knowing about filters.
    list_->SetRowStateSource([this](int row) { return RowState(row); });
    Fill_Lexicon_Rows(st_, *list_);
    Select_List_Row(*list_, kTopVisibleRow);
    fillFilterList();
}

void CRestore_Lexicon::OnSetActive()
{
    st_.lists.ownerPage = kOwnerConfigureSearch;
    // Each time the page is shown the filter goes back to all words, so the filtered entries are
    // no longer consulted.
    st_.searchConfig.displayFilter = kShowAllWords;
    st_.searchConfig.filterInUse = false;
    setupModeBoxes();
    ReDisplayData();
    UpdateListCtrl(st_, *list_);
    fillFilterList();
    Select_List_Row(*list_, kTopVisibleRow);
    // In a standard mode the list's checkboxes are locked; OnCheckbox sets the same flag again on
    // each click.
    st_.lists.checkBoxLock = Is_Standard_Mode(st_.activeMode);
}

void CRestore_Lexicon::OnKillActive()
{
    st_.searchConfig.filterInUse = false;
    st_.parameters.setSearchMode(st_.searchMode);
    // The ignore states are handed on with argument 1; a failing code goes to endOnFailure.
    endOnFailure(Transfer_Checkmark_Data(st_, 1));
    All_Ignored_Warning(st_);
}

void CRestore_Lexicon::setupModeBoxes()
{
    const int active = st_.activeMode;
    for (int mode = 1; mode <= kLastActiveMode; ++mode)
        modeBox(mode)->setChecked(mode == active);
    // An active mode outside 1 to kLastActiveMode leaves the setup button's enabled state as it
    // was.
    if (active >= 1 && active <= kLastActiveMode)
        setup_->setEnabled(!Is_Standard_Mode(active));
    ModeNames names;
    // On failure no box is relabelled, so each keeps its template caption or the name read last
    // time.
    if (Read_Mode_Names(st_, names) != 0)
        return;  // the boxes keep the captions they have
    for (int mode = 1; mode <= kLastActiveMode; ++mode) {
        const QString caption = Shown(Mode_Name(names, mode));
        modeBox(mode)->setText(caption);
        modeBox(mode)->setAccessibleName(caption);
    }
}

void CRestore_Lexicon::ReDisplayData()
{
    WaitCursor wait;
    list_->SetRedraw(false);
    list_->DeleteAllItems();
    Fill_Lexicon_Rows(st_, *list_);
    list_->SetRedraw(true);
}

void CRestore_Lexicon::fillFilterList()
{
    // Blocked so that clearing and refilling the drop-down from code emits no signals.
    const QSignalBlocker quiet(filter_);
    filter_->clear();
    for (const char* text : kDisplayFilterTexts)
        filter_->addItem(QString::fromLatin1(text));
    filter_->setCurrentIndex(kShowAllWords);
}

// --- a word's box ------------------------------------------------------------

void CRestore_Lexicon::setRowBox(int row, std::uint8_t state)
{
    // Only kCheckBit decides the box; the other bits of the state do not show in it.
    list_->SetCheckbox(row, kStatusColumn, (state & kCheckBit) ? kChecked : kUnchecked);
}

void CRestore_Lexicon::OnCheckbox(int row, int column)
{
    if (column != kStatusColumn)
        return;
    SearchConfigState& config = st_.searchConfig;
    // The bound follows the store RowState reads: the filtered entries while a filter is in use,
    // else the lexicon's word count.
    const int rows = config.filterInUse ? static_cast<int>(config.filtered.size()) : st_.lexicon.wordCount();
    if (row < 0 || row >= rows)
        return;
    // The list has already flipped the box, so setting it again from the unchanged state undoes
    // the click.
    if (Is_Standard_Mode(st_.activeMode)) {
        // The standard modes cannot be changed: the box shows its state again.
        st_.lists.checkBoxLock = true;
        setRowBox(row, RowState(row));
        return;
    }
    st_.lists.checkBoxLock = false;
    list_->SetRedraw(false);
    const std::uint8_t oldState = RowState(row);
    // newState is the state that follows oldState in the ignore cycle; both stores below receive
    // it.
    const std::uint8_t newState = Next_Ignore_State(oldState);
    if (config.filterInUse) {
        FilteredEntry& entry = config.filtered[size_t(row)];
        entry.state = newState;
        // entry.position indexes the ignore-state array, so the filtered copy and the array hold
        // the same state for this word.
        st_.ignore.bytes[entry.position] = newState;
    } else {
        st_.ignore.bytes[size_t(row)] = newState;
    }
    setRowBox(row, newState);
    list_->SetRedraw(true);
    // Called with both states only after the stores have changed, before the warning check.
    Move_Ignore_Count(st_, oldState, newState);
    All_Ignored_Warning(st_);
}

// --- mode boxes --------------------------------------------------------------

void CRestore_Lexicon::OnModeBox(int mode) { MakeActive(mode); }

void CRestore_Lexicon::MakeActive(int mode)
{
    if (mode < 1 || mode > kLastActiveMode)
        return;
    // Clicking the already checked box unchecks it, so it is checked again before the message.
    if (mode == st_.activeMode) {
        modeBox(mode)->setChecked(true);
        st_.showBox({"You have selected the same lexicon.", "Warning", BoxIcon::Information, BoxButtons::Ok, 0});
        return;
    }
    // The current mode's states are saved before another mode replaces them.
    Save_Coverage(st_, st_.activeMode);
    for (int m = 1; m <= kLastActiveMode; ++m)
        modeBox(m)->setChecked(m == mode);
    const int rc = Activate_Lexicon_Mode(st_, mode);
    // When the new mode's coverage file cannot be used, setupModeBoxes re-checks the boxes from
    // st_.activeMode, undoing the ticks set just above.
    if (rc == kCoverageFileUnusable) {
        ModeNames names;
        Read_Mode_Names(st_, names);
        st_.showBox({"The lexicon '" + cp1252::toUtf8(Mode_Name(names, mode)) +
                         "' cannot be made active:\nits file " + Coverage_File_Name(mode) +
                         " is missing or damaged.\nThe active lexicon stays '" +
                         cp1252::toUtf8(Mode_Name(names, st_.activeMode)) + "'.",
                     "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        setupModeBoxes();
        return;
    }
    endOnFailure(rc);
    // OnSetActive resets the filter, rebuilds the rows and sets the checkbox lock for the new
    // mode.
    OnSetActive();
}

// --- display filters ---------------------------------------------------------

void CRestore_Lexicon::OnDisplayFilter(int filter)
{
    if (filter < 0 || filter >= kDisplayFilterCount)
        return;
    SearchConfigState& config = st_.searchConfig;
    config.displayFilter = filter;
    // filterInUse switches RowState and OnCheckbox to the filtered entries for every filter except
    // all words.
    config.filterInUse = filter != kShowAllWords;
    {
        // The OnDisplay handlers call in with a fixed filter, so the drop-down is set to match;
        // the blocker keeps that from emitting signals.
        const QSignalBlocker quiet(filter_);
        filter_->setCurrentIndex(filter);
    }
    WaitCursor wait;
    list_->SetRedraw(false);
    list_->DeleteAllItems();
    if (filter == kShowAllWords) {
        config.filtered.clear();
        Fill_Lexicon_Rows(st_, *list_);
    } else {
        // The filtered entries are rebuilt from the current states each time a filter is chosen.
        config.filtered = Build_Filtered_Entries(st_, filter);
        fillFilteredRows();
    }
    list_->SetRedraw(true);
}

void CRestore_Lexicon::fillFilteredRows()
{
    const std::vector<FilteredEntry>& entries = st_.searchConfig.filtered;
    std::vector<LexiconRow> rows;
    rows.reserve(entries.size());
    for (const FilteredEntry& entry : entries)
        rows.push_back({entry.position, entry.state});
    Fill_Lexicon_Rows(st_, *list_, rows);
}

// --- buttons -----------------------------------------------------------------

void CRestore_Lexicon::OnSetUpCustomLexicons()
{
    // Nothing happens in a standard mode; setupModeBoxes also disables the button there.
    if (Is_Standard_Mode(st_.activeMode))
        return;
    // The states edited here reach the active mode's coverage file first, so
    // that a copy starts from them.
    Save_Coverage(st_, st_.activeMode);
    DialogServices services;
    services.run = sheet_.runDialog;
    services.help = sheet_.showHelp;
    {
        // The dialog is scoped so it is destroyed before OnSetActive reloads names, modes and
        // rows.
        CChange_Coverage_Name dialog(st_, services, this);
        services.runDialog(dialog);
    }
    OnSetActive();
}

void CRestore_Lexicon::OnFindWord() { Run_Find_Word(st_, this, sheet_.runDialog, *list_); }

}  // namespace vx
