#pragma once
// A page of the options sheet: created when its tab is first selected, told
// when it comes to the front and when it is left.
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>

namespace vx {

struct ProgramState;
class COptions;
class CToolTipCtrl;

// Runs a modal dialog and returns its result. The default shows it with
// exec(); tests put in one that fills the dialog and presses its buttons.
using DialogRunner = std::function<int(QDialog&)>;
inline int Exec_Dialog(QDialog& dialog) { return dialog.exec(); }

class OptionsPage : public QWidget {
    Q_OBJECT
public:
    OptionsPage(ProgramState& st, COptions& sheet, const QString& caption);

    const QString& caption() const { return caption_; }
    // The page's tool tips (active while the Tool Tips preference is on).
    CToolTipCtrl* toolTips() const { return tips_; }

    // Called once, right after the page was made for its tab.
    virtual void OnInitDialog() {}
    // Called every time the page comes to the front.
    virtual void OnSetActive() {}
    // Called when another tab is selected or the sheet's Done button pressed.
    virtual void OnKillActive() {}
    // The help topic that F1 opens while the page is shown (0: the default topic).
    virtual int HelpContext() const { return 0; }

protected:
    int runDialog(QDialog& dialog) const;
    // Opens the help file at a help context number.
    void showHelp(int context);
    // Gives a control its tool tip, shown only while the Tool Tips
    // preference is on and kept up four times as long as usual; the second
    // form asks for the text each time the tip is due (empty: no tip).
    void setTip(QWidget* control, const QString& text);
    void setTip(QWidget* control, std::function<QString()> request);
    // Ends the program through the fatal error box when code is not 0.
    void endOnFailure(int code);

    ProgramState& st_;
    COptions& sheet_;

private:
    QString caption_;
    CToolTipCtrl* tips_;
};

// A page that is not built yet: an empty page under its tab.
class CEmptyPage : public OptionsPage {
    Q_OBJECT
public:
    using OptionsPage::OptionsPage;
};

}  // namespace vx
