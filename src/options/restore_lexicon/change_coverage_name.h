#pragma once
// Setup Custom Lexicons: copies the ignore states of any lexicon mode into a
// custom mode, renames the custom modes (Change Name) and sets every word of
// the active mode to one state (Initialize Ignore States). "Done" writes the
// lexicon mode names; Escape and the close box do not.
#include "options/restore_lexicon/dialog_services.h"
#include "options/restore_lexicon/ignore_cycle.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace vx {

struct ProgramState;
class CProgressCtrl;

inline constexpr int kSetupCustomHelpContext = 320;
inline constexpr int kFirstCustomMode = 3;
inline constexpr int kCustomModeCount = 6;

class CChange_Coverage_Name : public QDialog {
    Q_OBJECT
public:
    CChange_Coverage_Name(ProgramState& st, DialogServices services, QWidget* parent = nullptr);

    void OnCopyFrom(int mode);  // 1 to 8
    void OnCopyTo(int mode);    // 3 to 8
    void OnCopy();
    void OnSelectRenameRow(int row);
    void OnChangeName();
    void OnInitialize();
    // "Done": the lexicon mode names are written, then the dialog closes.
    void accept() override;

    int copyFrom() const { return copyFrom_; }
    int copyTo() const { return copyTo_; }
    const ModeNames& names() const { return names_; }

    QCheckBox* copyFromBox(int mode) const { return from_[static_cast<size_t>(mode - 1)]; }
    QCheckBox* copyToBox(int mode) const { return to_[static_cast<size_t>(mode - kFirstCustomMode)]; }
    QPushButton* copyButton() const { return copy_; }
    QListWidget* nameList() const { return list_; }
    QPushButton* changeNameButton() const { return changeName_; }
    QPushButton* initializeButton() const { return initialize_; }
    CProgressCtrl* progress() const { return progress_; }
    QPushButton* helpButton() const { return help_; }
    QPushButton* doneButton() const { return done_; }

protected:
    // F1 opens the dialog's help topic, as its Help button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString shownName(int mode) const;
    void captionMode(int mode);
    bool copyCoverage();
    void setTips();

    ProgramState& st_;
    DialogServices services_;
    ModeNames names_;
    int copyFrom_ = 0;
    int copyTo_ = 0;

    std::array<QCheckBox*, kLastActiveMode> from_{};
    std::array<QCheckBox*, kCustomModeCount> to_{};
    QPushButton* copy_;
    QListWidget* list_;
    QPushButton* changeName_;
    QPushButton* initialize_;
    CProgressCtrl* progress_;
    QPushButton* help_;
    QPushButton* done_;
};

}  // namespace vx
