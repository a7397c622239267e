#pragma once
// Configure for Search: the eight mode boxes show the active lexicon mode and
// make another one active; the word list shows every word's ignore state in
// the active mode, and in a custom mode a click on a word's box moves it to
// its next state; a display filter narrows the list to words in chosen
// states; Find Word and "Set Up Custom Lexicons".
#include "options/options_page.h"
#include "options/restore_lexicon/ignore_cycle.h"

#include <QCheckBox>
#include <array>

class QComboBox;
class QPushButton;

namespace vx {

class CXListCtrl;

inline constexpr int kConfigureSearchHelpContext = 290;
inline constexpr int kIdConfigureWordList = 1033;

// The texts of the display filters, in the order of the drop-down list.
extern const char* const kDisplayFilterTexts[kDisplayFilterCount];

// A mode box: a click within 76 pixels of its right edge does not count.
class CModeBox : public QCheckBox {
    Q_OBJECT
public:
    static constexpr int kRightPartPixels = 76;
    static constexpr int kWidthPixels = 160;  // 107 dialog units
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override;
};

class CRestore_Lexicon : public OptionsPage {
    Q_OBJECT
public:
    CRestore_Lexicon(ProgramState& st, COptions& sheet);

    void OnInitDialog() override;
    void OnSetActive() override;
    int HelpContext() const override { return kConfigureSearchHelpContext; }
    void OnKillActive() override;

    // A word's box was clicked (the list has toggled it already).
    void OnCheckbox(int row, int column);
    // Mode box n clicked (its right part already ruled out).
    void OnModeBox(int mode);
    // Makes mode n active and shows its states.
    void MakeActive(int mode);
    // A display filter chosen in the drop-down list.
    void OnDisplayFilter(int filter);
    void OnDisplayAllWords() { OnDisplayFilter(kShowAllWords); }
    void OnDisplayActiveWords() { OnDisplayFilter(kShowExtendedFound); }
    void OnDisplayAlwaysIgnoreWords() { OnDisplayFilter(kShowExtendedIgnored); }
    void OnDisplayNeverIgnoreWords() { OnDisplayFilter(kShowExpeditedFound); }
    void OnDisplayIgnoreOnQuickSearchWords() { OnDisplayFilter(kShowExpeditedIgnored); }
    void OnDisplayUserWords() { OnDisplayFilter(kShowUserWords); }
    void OnSetUpCustomLexicons();
    void OnFindWord();

    CXListCtrl* list() const { return list_; }
    CModeBox* modeBox(int mode) const { return modeBoxes_[static_cast<size_t>(mode - 1)]; }
    QPushButton* setupButton() const { return setup_; }
    QComboBox* filterList() const { return filter_; }
    QPushButton* findButton() const { return find_; }
    QPushButton* helpButton() const { return help_; }

    // The state a row shows: its filtered entry's while a filter is in use,
    // else the ignore-state array's at the row.
    std::uint8_t RowState(int row) const;

private:
    void setupModeBoxes();
    void ReDisplayData();
    void fillFilterList();
    void fillFilteredRows();
    void setRowBox(int row, std::uint8_t state);

    CXListCtrl* list_;
    std::array<CModeBox*, kLastActiveMode> modeBoxes_{};
    QPushButton* setup_;
    QComboBox* filter_;
    QPushButton* find_;
    QPushButton* help_;
};

}  // namespace vx
