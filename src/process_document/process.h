#pragma once
// The main window: the found word in its context, the group's alternatives,
// the command buttons, the active-lexicon and search-mode choices and the
// status line. Seek, Scan, Change Word and New Text run here on the one
// user-interface thread; their per-word step lives below the windows
// (common/word_check.h), this class keeps the loops, the message pumping and
// the display.
#include "process_document/button_states.h"
#include "process_document/modal_runner.h"

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace vx {
struct ProgramState;
class DocumentComponent;
class CRichEditPanel;
class CToolTipCtrl;
class CXColorStatic;
class CXListCtrl;
}  // namespace vx

namespace vx::ui {

class Process : public QDialog {
    Q_OBJECT
public:
    // Results the window ends with.
    enum Result : int { kResultOk = 1, kResultCancel = 2 };

    explicit Process(ProgramState& st, QWidget* parent = nullptr);
    ~Process() override;

    // --- Seams, set before the window opens -------------------------------
    // Runs every modal dialog of the window (New Text, caution, Preferences,
    // quick-start tips); tests answer them here.
    ModalRunner runModal;
    // Opens a help topic by context number (0: the default topic); by
    // default the help topic window of the program folder's topics.
    std::function<void(QWidget* owner, int context)> showHelp;
    // The options sheet; until it exists the Options button opens nothing.
    std::function<void(ProgramState&, QWidget* owner)> optionsSheet;
    // Hands a document's path to the document component; false when it was refused.
    std::function<bool(const std::string& path)> openDocument;
    // Called each time Pump_Messages takes the events (benchmarks measure the gaps).
    std::function<void()> pumpObserver;
    // Asks for the document that Open Document opens; empty when none was
    // chosen. By default the chooser with the recent documents.
    std::function<std::string()> chooseDocument;

    // Window creation: icons, tool tips, panel text, buttons, status line,
    // columns, quick-start tips, mode names and the two choices. Runs once.
    void OnInitDialog();
    // OnInitDialog, then the window's own modal loop; returns its result.
    int runModally();

    // --- Commands ------------------------------------------------------
    void OnButtonNext();                               // Seek
    void OnButtonChange();                             // Change Word
    void OnButtonSpecialWord();                        // New Text
    void OnClickProcessOptionalWords(int column);      // click in the alternatives list
    void OnButtonScan();                               // Scan
    void OnButtonOptions();                            // Options
    void OnStop();                                     // Stop
    void OnPreferences();                              // Preferences
    void OnHelp();                                     // Help
    void OnCancel();                                   // Exit, close box, Escape
    void OnActiveLexiconChange(int item);              // combo box selection
    void OnTimer();                                    // the status line's blink
    // A document chosen or dropped. `progId` names the component that checks
    // it from now on (empty: the one in use); with the Writer backend, an
    // empty path is the document Writer shows in front.
    bool Open_Document(const std::string& path, const std::string& progId = {});
    void OnButtonOpenDocument();                       // Open Document
    void OnButtonIgnoreAll();                          // Ignore All
    void OnButtonUndo();                               // Undo Change

    // --- Window state -------------------------------------------------
    void Set_Button_States(const ButtonCodes& codes);
    void Set_Status_Line(bool clearWord, bool clearContext, bool clearList, bool blink, int message, bool steady);
    void Pump_Messages();
    using PumpClock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kPumpInterval{10};
    PumpClock::time_point lastPump_{};  // none yet in the command running
    bool Inoperable_Lexicon() const;
    void Fill_Alternatives();

    // For tests and the start-up: the controls by their roles.
    QPushButton* seekButton() const { return seek_; }
    QPushButton* changeButton() const { return change_; }
    QPushButton* newTextButton() const { return newText_; }
    QPushButton* stopButton() const { return stop_; }
    QPushButton* scanButton() const { return scan_; }
    QPushButton* preferencesButton() const { return preferences_; }
    QPushButton* optionsButton() const { return options_; }
    QPushButton* helpButton() const { return help_; }
    QPushButton* exitButton() const { return exit_; }
    QPushButton* openDocumentButton() const { return openDocument_; }
    QPushButton* ignoreAllButton() const { return ignoreAll_; }
    QPushButton* undoButton() const { return undo_; }
    QLabel* documentName() const { return documentName_; }
    CRichEditPanel* contextBox() const { return context_; }
    QLineEdit* foundWordBox() const { return foundWord_; }
    CXListCtrl* alternativesList() const { return list_; }
    CXColorStatic* statusLine() const { return statusLine_; }
    QComboBox* activeLexiconBox() const { return lexicon_; }
    QRadioButton* extendedRadio() const { return extended_; }
    QRadioButton* expeditedRadio() const { return expedited_; }
    QRadioButton* likelyErrorsRadio() const { return likely_; }
    CRichEditPanel* panel() const { return panel_; }
    const CToolTipCtrl& toolTips() const { return *tips_; }
    bool blinking() const { return blink_.isActive(); }
    bool searchRunning() const { return seekLoop_ || scanOuter_ || scanInner_; }
    bool ended() const { return ended_; }

    static const char* const kStatusMessages[3];
    // The documents the window takes: .txt, .md, .docx and .odt.
    static bool Is_Document_Path(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void Set_Alternatives_Columns();
    void fillModeNames();
    void showSearchModeChoice();
    void setSearchMode(int mode);
    void checkSearchMode();
    void markSuggestion();
    void runSeekLoop(DocumentComponent& doc);
    void runScanLoop(DocumentComponent& doc);
    bool startContext(DocumentComponent& doc, bool scan);
    bool askRestartAtEnd(bool scan);
    bool showFoundWord(DocumentComponent& doc, const std::string& word, int contextStatus, int failureCode);
    void showContext(const std::u16string& context, int contextStatus);
    void selectFoundWord(const QString& word);
    void showStartMessage(int contextStatus, bool scan);
    bool documentExists() const;
    void showDocumentProblem(const char* text);
    void showNotReplaced();
    void showIdleStatus();
    void criticalError();
    void endWindow(int result);
    void clearLoopFlags();
    void showHelpTopic(int context, QWidget* owner = nullptr);
    void showQuickStartTips();
    void applyToolTipsPreference();
    void setTabOrderByReading();
    void layOutControls();
    bool endRunOnDocument();
    bool tellComponentWhereCheckStands();
    void showDocumentName(const std::string& path);
    void noteChange(DocumentComponent& doc, const std::string& original);
    void selectInContext(int start, int length);
    void showSteadyText(const QString& text);

    ProgramState& st_;

    CRichEditPanel* context_ = nullptr;
    QComboBox* lexicon_ = nullptr;
    QRadioButton* extended_ = nullptr;
    QRadioButton* expedited_ = nullptr;
    QRadioButton* likely_ = nullptr;
    QLineEdit* foundWord_ = nullptr;
    CXListCtrl* list_ = nullptr;
    CXColorStatic* statusLine_ = nullptr;
    QPushButton* seek_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* newText_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* scan_ = nullptr;
    QPushButton* preferences_ = nullptr;
    QPushButton* options_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* openDocument_ = nullptr;
    QPushButton* ignoreAll_ = nullptr;
    QPushButton* undo_ = nullptr;
    QLabel* documentName_ = nullptr;
    CRichEditPanel* panel_ = nullptr;
    // Each control's place at the window's own size; extra room goes to the
    // context box and the alternatives list.
    struct Placement {
        QWidget* widget;
        QRect designed;
        double moveX, moveY, growX, growY;
    };
    std::vector<Placement> placements_;
    QSize designedSize_;

    CToolTipCtrl* tips_ = nullptr;
    QTimer blink_;
    bool statusShown_ = false;  // the blink phase

    bool initialised_ = false;
    bool seekStarted_ = false;
    bool stopFlag_ = false;
    bool seekLoop_ = false;
    bool scanOuter_ = false;
    bool scanInner_ = false;
    bool scanContinue_ = false;
    bool ended_ = false;
    std::string documentPath_;  // the document handed to the component (UTF-8), empty when none
    int foundTextStart_ = -1;  // where the found word is selected in the context box
    std::string currentText_;  // cp1252: what the current word reads in the document now
    QString afterSeekText_;    // shown on the status line when the next Seek ends (a change before it)
    QString suggestionMessage_;  // for the word on show; empty when nothing is suggested
    // The component's text arguments, with the contents they hold before the first call.
    std::u16string word16_ = u"01234567890123456789";
    std::u16string context16_ = u"01234567890123456789012345678901234567890123456789012345678901234567890123456789";
};

}  // namespace vx::ui
