#pragma once
// The caution window shown before a Scan while the Scan Mode Caution Screen
// preference is on.
#include <QDialog>

class QCheckBox;
class QPushButton;
class QTextEdit;

namespace vx {
struct ProgramState;
}

namespace vx::ui {

class CScanModeCaution : public QDialog {
    Q_OBJECT
public:
    CScanModeCaution(ProgramState& st, QWidget* parent = nullptr);

    QCheckBox* dontShowAgain() const { return dontShow_; }
    QTextEdit* cautionText() const { return text_; }

signals:
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ProgramState& st_;
    QTextEdit* text_;
    QCheckBox* dontShow_;
};

}  // namespace vx::ui
