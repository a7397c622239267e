#pragma once
// The help topic window: an RTF text (the quick-start tips) or one of the HTML
// help topics of the program folder's help/ folder, with the menu "&Copy All",
// "Keep Help on top" ("On Top" / "Not On Top"), "Print Topic..." and "E&xit".
#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;
class QTextBrowser;
class QTextDocument;

namespace vx {

struct ProgramState;

class CHelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit CHelpDialog(QWidget* parent = nullptr);

    // RTF through CTextFile; false (and an empty text) when unreadable.
    bool LoadRtfFile(const std::string& path);
    void SetRtf(std::string_view rtf);
    // An HTML topic; links to other topics in its folder work. The window
    // title names the topic. False when unreadable or empty.
    bool LoadHtmlFile(const QString& path);

    QTextBrowser* Text() const { return text_; }
    QMenuBar* Menu() const { return menuBar_; }
    QAction* CopyAllAction() const { return copyAll_; }
    QMenu* KeepOnTopMenu() const { return keepOnTop_; }
    QAction* OnTopAction() const { return onTop_; }
    QAction* NotOnTopAction() const { return notOnTop_; }
    QAction* PrintAction() const { return print_; }
    QAction* ExitAction() const { return exit_; }

    // Keeps the window above the others (or not) without closing or hiding
    // it, so a modal run of the window goes on.
    void SetOnTop(bool onTop);
    bool IsOnTop() const;

    // The whole text to the clipboard, as rich and as plain text.
    void CopyAll();

    // Prints the topic: by default through the print dialog; tests and other
    // front ends may replace the printing.
    using PrintHandler = std::function<void(QTextDocument& document, QWidget* owner)>;
    void SetPrintHandler(PrintHandler handler) { printHandler_ = std::move(handler); }
    void PrintTopic();

private:
    void buildMenu();
    void showTopicTitle();

    QMenuBar* menuBar_;
    QTextBrowser* text_;
    QAction* copyAll_ = nullptr;
    QMenu* keepOnTop_ = nullptr;
    QAction* onTop_ = nullptr;
    QAction* notOnTop_ = nullptr;
    QAction* print_ = nullptr;
    QAction* exit_ = nullptr;
    PrintHandler printHandler_;
};

// The help topic file of a context number: help/<context>.html in the program
// folder; context 0 is the default topic help/index.html.
std::string Help_Topic_Path(const ProgramState& st, int context);

// Opens the help topic of the context in a help topic window beside parent
// (the window already open for parent is reused) and returns it. A topic that
// is missing, empty or unreadable shows a "Problem" message naming the file
// instead and returns nullptr: never an empty window; a help window already
// open keeps its topic.
CHelpDialog* Show_Help_Topic(ProgramState& st, QWidget* parent, int context = 0);

}  // namespace vx
