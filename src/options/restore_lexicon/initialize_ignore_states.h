#pragma once
// Initialize Ignore States: the user picks one ignore state for every word of
// the active lexicon mode and confirms it. The dialog only chooses; Setup
// Custom Lexicons applies the choice when the dialog closed with "Done".
#include "options/restore_lexicon/dialog_services.h"
#include "options/restore_lexicon/ignore_cycle.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vx {

struct ProgramState;
class CProgressCtrl;

inline constexpr int kInitializeHelpContext = 340;

class CInitialize_Ignore_States : public QDialog {
    Q_OBJECT
public:
    // modeName: the active lexicon mode's name as shown (UTF-8).
    CInitialize_Ignore_States(ProgramState& st, const QString& modeName, DialogServices services,
                              QWidget* parent = nullptr);

    // State box 1, 2 or 3 clicked (unmark, check mark, red X).
    void OnChooseState(int state);
    // "Done": asks again for a chosen state, then closes with OK.
    void accept() override;
    // "Cancel", Escape and the close box: nothing chosen.
    void reject() override;

    int chosenState() const { return chosen_; }
    bool confirmed() const { return confirmed_; }

    QLineEdit* nameField() const { return name_; }
    QCheckBox* stateBox(int state) const { return boxes_[static_cast<size_t>(state - 1)]; }
    CProgressCtrl* progress() const { return progress_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

    // The question asked for a state, and the completion text of its animation.
    static QString WarningText(int state, const QString& modeName);
    static QString CompletionText(int state, const QString& modeName);

protected:
    // F1 opens the dialog's help topic, as its Help button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool askToProceed(int state);
    void setTicks(int state);

    ProgramState& st_;
    DialogServices services_;
    QString modeName_;
    int chosen_ = kInitialNone;
    bool confirmed_ = false;

    QLineEdit* name_;
    std::array<QCheckBox*, 3> boxes_{};
    CProgressCtrl* progress_;
    QPushButton* help_;
    QPushButton* cancel_;
    QPushButton* done_;
};

}  // namespace vx
