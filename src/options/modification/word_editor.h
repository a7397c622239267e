#pragma once
// The Word Editor: the dialog in which the user types a new user word and
// its usage for Add Word. OK tests the word; an accepted word and usage go
// into the word entry of the lexicon store.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vx {

struct ProgramState;

// Limits of the fields; the stored limits are in common/word_rules.h.
inline constexpr int kOpeningWordLimit = 30;
inline constexpr int kUsageFieldLimit = 100;

class Word_Editor : public QDialog {
    Q_OBJECT
public:
    Word_Editor(ProgramState& st, QWidget* parent = nullptr);

    QLineEdit* wordField() const { return word_; }
    QLineEdit* usageField() const { return usage_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Fills the fields with what the user typed before (after a duplicate
    // word): the word selected for retyping, the usage kept.
    void Offer(const QString& word, const QString& usage);

    // Tests the entry; shows every refusal, or stores the entry and closes
    // with OK.
    void OnOK();

private:
    void OnChangeWord();
    void refuse(const QString& message);

    ProgramState& st_;
    QLineEdit* word_;
    QLineEdit* usage_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace vx
