#pragma once
// Change Usage: shows a user word with its present usage and takes a new
// usage, which Replace puts into the word entry of the lexicon store.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vx {

struct ProgramState;

inline constexpr int kNewUsageLimit = 100;

class CChange_Usage : public QDialog {
    Q_OBJECT
public:
    CChange_Usage(ProgramState& st, QWidget* parent = nullptr);

    QLineEdit* wordField() const { return word_; }
    QLineEdit* currentUsageField() const { return current_; }
    QLineEdit* newUsageField() const { return newUsage_; }
    QPushButton* replaceButton() const { return replace_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Stores the new usage in the word entry and closes with OK, unless the
    // usage cannot stay on one lexicon line (then a message; the dialog stays).
    void OnReplace();

private:
    void OnInitDialog();

    ProgramState& st_;
    QLineEdit* word_;
    QLineEdit* current_;
    QLineEdit* newUsage_;
    QPushButton* replace_;
    QPushButton* cancel_;
};

}  // namespace vx
