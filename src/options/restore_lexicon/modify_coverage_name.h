#pragma once
// Change Name: gives one custom lexicon mode a new name of 1 to 12 letters,
// digits and spaces, different from the other custom modes' names (compared
// case-sensitively), and writes the names file at once.
#include "common/ignore_states.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vx {

struct ProgramState;

inline constexpr int kModeNameMaxChars = 12;

class CModify_Coverage_Name : public QDialog {
    Q_OBJECT
public:
    // names: the lexicon mode names held by Setup Custom Lexicons; mode: 3 to 8.
    CModify_Coverage_Name(ProgramState& st, ModeNames& names, int mode, QWidget* parent = nullptr);

    // "OK": refuses an empty or duplicate name with a message, otherwise
    // stores and writes it; closes with OK in every case.
    void accept() override;

    // Whether the last OK stored a name.
    bool renamed() const { return renamed_; }

    QLineEdit* currentNameField() const { return current_; }
    QLineEdit* newNameField() const { return newName_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    void filterTyping();

    ProgramState& st_;
    ModeNames& names_;
    int mode_;
    bool renamed_ = false;
    bool filtering_ = false;

    QLineEdit* current_;
    QLineEdit* newName_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Whether a character may be typed into a lexicon mode name.
bool Mode_Name_Character(QChar c);

}  // namespace vx
