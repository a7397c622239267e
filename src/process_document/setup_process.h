#pragma once
// The Preferences dialog: Automatic Seek (for this run only), and the three
// stored preferences, written to the program options file at each click.
#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace vx {
struct ProgramState;
class CToolTipCtrl;
}

namespace vx::ui {

class CSetupProcess : public QDialog {
    Q_OBJECT
public:
    CSetupProcess(ProgramState& st, QWidget* parent = nullptr);

    static constexpr int kHelpContext = 120;

    QCheckBox* box(const char* objectName) const;
    // extendedSearch, expeditedSearch, likelyErrorsSearch
    QRadioButton* searchModeChoice(const char* objectName) const;
    const CToolTipCtrl& toolTips() const { return *tips_; }

signals:
    void helpRequested(int context);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Pair {
        QCheckBox* on;
        QCheckBox* off;
    };
    Pair addPair(const char* group, const char* onText, const char* offText, const char* name, int left, int top);
    static void tick(const Pair& pair, bool on);
    void addSearchModeChoice();
    void storePreference(const Pair& pair, bool on, void (*set)(ProgramState&, bool));

    ProgramState& st_;
    CToolTipCtrl* tips_ = nullptr;
};

}  // namespace vx::ui
