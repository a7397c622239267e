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

// Runs a modal dialog and returns its result. The default shows it with
// exec(); tests put in one that fills the dialog and presses its buttons.
using DialogRunner = std::function<int(QDialog&)>;
inline int Exec_Dialog(QDialog& dialog) { return dialog.exec(); }

// How long a tool tip stays up by default, in milliseconds.
int Default_Tip_Duration(const QString& text);

class OptionsPage : public QWidget {
    Q_OBJECT
public:
    OptionsPage(ProgramState& st, COptions& sheet, const QString& caption);

    const QString& caption() const { return caption_; }

    // Called once, right after the page was made for its tab.
    virtual void OnInitDialog() {}
    // Called every time the page comes to the front.
    virtual void OnSetActive() {}
    // Called when another tab is selected or the sheet's Done button pressed.
    virtual void OnKillActive() {}

protected:
    int runDialog(QDialog& dialog) const;
    // Opens the help file at a help context number.
    void showHelp(int context);
    // Gives a control its tool tip, shown only while the Tool Tips
    // preference is on and kept up four times as long as usual.
    void setTip(QWidget* control, const QString& text);
    // Ends the program through the fatal error box when code is not 0.
    void endOnFailure(int code);

    ProgramState& st_;
    COptions& sheet_;

private:
    QString caption_;
};

// A page that is not built yet: an empty page under its tab.
class CEmptyPage : public OptionsPage {
    Q_OBJECT
public:
    using OptionsPage::OptionsPage;
};

}  // namespace vx
