#pragma once
// The caution window shown before a Scan while the Scan Mode Caution Screen
// preference is on.
#include <QDialog>

#include <initializer_list>

class QCheckBox;
class QPushButton;

namespace vx {
struct ProgramState;
class CRichEditPanel;
}

namespace vx::ui {

class CScanModeCaution : public QDialog {
    Q_OBJECT
public:
    CScanModeCaution(ProgramState& st, QWidget* parent = nullptr);

    QCheckBox* dontShowAgain() const { return dontShow_; }
    CRichEditPanel* cautionText() const { return text_; }

signals:
    void helpRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void growToShowWholeText(std::initializer_list<QWidget*> below);

    ProgramState& st_;
    CRichEditPanel* text_;
    QCheckBox* dontShow_;
};

}  // namespace vx::ui
