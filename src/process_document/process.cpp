#include "common/program_state.h"
#include "process_document/process.h"

#include "common/data_codes.h"
#include "common/recent_documents.h"
#include "common/run_memory.h"
#include "common/word_check.h"
#include "controls/help_dialog.h"
#include "controls/rich_edit_panel.h"
#include "controls/tool_tip_ctrl.h"
#include "controls/x_color_static.h"
#include "list_ctrl/x_list_ctrl.h"
#include "platform/codepage.h"
#include "platform/file_name_text.h"
#include "process_document/dialog_units.h"
#include "process_document/document_component.h"
#include "process_document/process_texts.h"
#include "process_document/scan_mode_caution.h"
#include "process_document/setup_process.h"
#include "process_document/new_text_dialog.h"
#include "process_document/open_document_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

namespace vx::ui {
namespace {

const QColor kBlinkColour(255, 255, 0);
const QColor kSteadyColour(240, 240, 240);
const QColor kUserWordGreen(155, 255, 165);
constexpr int kBlinkMilliseconds = 250;
constexpr int kContextLimit = 1024;
constexpr int kContextKept = 1023;
constexpr int kCutSearchStart = 1022;

QString fromCp(const std::string& cp1252) { return QString::fromStdString(cp1252::toUtf8(cp1252)); }
std::string toCp(const QString& text) { return cp1252::fromUtf8(text.toStdString()); }
QString fromWide(const std::u16string& wide)
{
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The first whole-word occurrence of the word, case ignored, from `from` on; -1 when none.
int findWholeWord(const QString& text, const QString& word, int from)
{
    if (word.isEmpty())
        return -1;
    for (qsizetype at = text.indexOf(word, from, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + word.size();
        const bool startsWord = at == 0 || !isWordCharacter(text.at(at - 1)) || !isWordCharacter(word.front());
        const bool endsWord = end >= text.size() || !isWordCharacter(text.at(end)) || !isWordCharacter(word.back());
        if (startsWord && endsWord)
            return static_cast<int>(at);
    }
    return -1;
}

// The loop's wait cursor, lifted while a question is on show.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

BoxRequest problem(std::string text) { return {std::move(text), "Problem", BoxIcon::Stop, BoxButtons::Ok, 0}; }

}  // namespace

const char* const Process::kStatusMessages[3] = {
    "Searching",
    "Select Seek or Scan button to resume, or the Exit button to exit Verbatrix",
    "Select Seek or Scan button to start processing your document.",
};

Process::Process(ProgramState& st, QWidget* parent) : QDialog(parent), st_(st)
{
    setObjectName(QStringLiteral("Process"));
    setWindowTitle(QString::fromUtf8(kProcessCaption));
    setAcceptDrops(true);
    createControls();
    blink_.setInterval(kBlinkMilliseconds);
    connect(&blink_, &QTimer::timeout, this, &Process::OnTimer);
}

Process::~Process() = default;

// ---------------------------------------------------------------------------
// Controls

void Process::createControls()
{
    const DialogUnits du(*this);
    designedSize_ = QSize(du.x(357), du.y(226));
    setMinimumSize(designedSize_);
    resize(designedSize_);
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);

    // Places a control and notes how it follows a larger window: moved by
    // the share of the extra width and height, grown by the share.
    auto put = [&](QWidget* w, int left, int top, int width, int height, double moveX = 0, double moveY = 0,
                   double growX = 0, double growY = 0) {
        du.place(w, left, top, width, height);
        placements_.push_back({w, w->geometry(), moveX, moveY, growX, growY});
    };
    auto named = [](QWidget* w, const char* object, const QString& accessible) {
        w->setObjectName(QString::fromUtf8(object));
        w->setAccessibleName(accessible);
    };
    auto label = [&](const char* text, int left, int top, int width, double moveY = 0) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setAccessibleName(l->text());
        put(l, left, top, width, 8, 0, moveY);
        return l;
    };
    // The context box takes 40 % of the extra height, the alternatives list the rest.
    constexpr double kContextShare = 0.4;
    // A button of the two rows keeps its column's share of the extra width.
    auto button = [&](const char* text, const char* object, int left, int top, int width = 52, double moveX = -1,
                      double moveY = 1) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        named(b, object, b->text().remove(QLatin1Char('&')));
        b->setAutoDefault(false);  // the window has no default button
        put(b, left, top, width, 14, moveX >= 0 ? moveX : (left - 7) / 291.0, moveY);
        return b;
    };

    label("Context", 7, 1, 32);
    documentName_ = new QLabel(this);
    documentName_->setObjectName(QStringLiteral("documentName"));
    documentName_->setAccessibleName(QStringLiteral("Document"));
    documentName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    put(documentName_, 40, 1, 179, 9, 0, 0, 1);
    context_ = new CRichEditPanel(this);
    named(context_, "context", QStringLiteral("Context"));
    // The found word stays selected, and visibly so, while the box has no focus.
    QPalette palette = context_->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    context_->setPalette(palette);
    put(context_, 7, 11, 212, 35, 0, 0, 1, kContextShare);

    auto* group = new QGroupBox(QStringLiteral("Active Lexicon"), this);
    group->setAccessibleName(group->title());
    put(group, 232, 7, 118, 64, 1);
    lexicon_ = new QComboBox(this);
    named(lexicon_, "activeLexicon", QStringLiteral("Active Lexicon"));
    put(lexicon_, 238, 20, 104, 14, 1);
    extended_ = new QRadioButton(QStringLiteral("Extended Search Mode"), this);
    named(extended_, "extendedSearch", extended_->text());
    put(extended_, 238, 36, 104, 10, 1);
    expedited_ = new QRadioButton(QStringLiteral("Expedited Search Mode"), this);
    named(expedited_, "expeditedSearch", expedited_->text());
    put(expedited_, 238, 48, 104, 10, 1);
    likely_ = new QRadioButton(QStringLiteral("Likely Errors Search Mode"), this);
    named(likely_, "likelyErrorsSearch", likely_->text());
    put(likely_, 238, 60, 104, 10, 1);

    label("Found Word", 7, 52, 60, kContextShare);
    foundWord_ = new QLineEdit(this);
    named(foundWord_, "foundWord", QStringLiteral("Found Word"));
    foundWord_->setReadOnly(true);
    put(foundWord_, 7, 60, 79, 12, 0, kContextShare);
    undo_ = button("&Undo Change", "undoChange", 91, 59, 52, 1, kContextShare);
    openDocument_ = button("Open &Document...", "openDocument", 149, 59, 70, 1, kContextShare);

    list_ = new CXListCtrl(st_.lists, 1092, this);
    named(list_, "alternatives", QStringLiteral("Alternative Words"));
    list_->SetFullRowSelect(true);
    list_->SetGridLines(true);
    list_->SetSingleSelection(true);
    // The red X of an Always Ignore member comes from the per-row state table.
    list_->SetRowStateSource([this](int row) {
        return row >= 0 && row < static_cast<int>(st_.checking.rowStates.size())
                   ? st_.checking.rowStates[static_cast<size_t>(row)]
                   : std::uint8_t{0};
    });
    put(list_, 7, 76, 343, 74, 0, kContextShare, 1, 1 - kContextShare);

    statusLine_ = new CXColorStatic(this);
    // Its message is its accessible name, so a screen reader reads it.
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    statusLine_->setAccessibleDescription(QStringLiteral("Status"));
    statusLine_->setAlignment(Qt::AlignCenter);
    put(statusLine_, 27, 153, 303, 9, 0, 1, 1);

    seek_ = button("&Seek", "seek", 7, 167);
    change_ = button("&Change Word", "changeWord", 81, 167);
    newText_ = button("&New Text", "newText", 153, 167);
    stop_ = button("S&top", "stop", 226, 167);
    stop_->hide();
    scan_ = button("Sc&an", "scan", 298, 167);
    preferences_ = button("&Preferences", "preferences", 7, 185);
    options_ = button("&Options", "options", 81, 185);
    ignoreAll_ = button("&Ignore All", "ignoreAll", 153, 185);
    ignoreAll_->hide();
    help_ = button("&Help", "help", 226, 185);
    exit_ = button("E&xit", "exit", 298, 185);
    undo_->setEnabled(false);

    panel_ = new CRichEditPanel(this);
    named(panel_, "panel", QStringLiteral("Verbatrix"));
    panel_->SetPassive(true);
    panel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    put(panel_, 21, 204, 315, 12, 0, 1, 1);

    setTabOrderByReading();
    auto* openShortcut = new QShortcut(QKeySequence::Open, this);
    connect(openShortcut, &QShortcut::activated, this, [this] {
        if (openDocument_->isVisible() && openDocument_->isEnabled())
            OnButtonOpenDocument();
    });
    auto* undoShortcut = new QShortcut(QKeySequence::Undo, this);
    connect(undoShortcut, &QShortcut::activated, this, [this] {
        if (undo_->isVisible() && undo_->isEnabled())
            OnButtonUndo();
    });
    connect(openDocument_, &QPushButton::clicked, this, &Process::OnButtonOpenDocument);
    connect(ignoreAll_, &QPushButton::clicked, this, &Process::OnButtonIgnoreAll);
    connect(undo_, &QPushButton::clicked, this, &Process::OnButtonUndo);
    connect(seek_, &QPushButton::clicked, this, &Process::OnButtonNext);
    connect(change_, &QPushButton::clicked, this, &Process::OnButtonChange);
    connect(newText_, &QPushButton::clicked, this, &Process::OnButtonSpecialWord);
    connect(stop_, &QPushButton::clicked, this, &Process::OnStop);
    connect(scan_, &QPushButton::clicked, this, &Process::OnButtonScan);
    connect(preferences_, &QPushButton::clicked, this, &Process::OnPreferences);
    connect(options_, &QPushButton::clicked, this, &Process::OnButtonOptions);
    connect(help_, &QPushButton::clicked, this, &Process::OnHelp);
    connect(exit_, &QPushButton::clicked, this, &Process::OnCancel);
    connect(list_, &CXListCtrl::listClicked, this, [this](int, int column) { OnClickProcessOptionalWords(column); });
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { OnButtonChange(); });
    // A click on a box of column 0 sets the lock, so the boxes stay as filled.
    connect(list_, &CXListCtrl::checkboxClicked, this, [this](int, int column) {
        if (column == 0)
            st_.lists.checkBoxLock = true;
    });
    connect(lexicon_, qOverload<int>(&QComboBox::activated), this, &Process::OnActiveLexiconChange);
    connect(extended_, &QRadioButton::clicked, this, [this] { setSearchMode(kExtended); });
    connect(expedited_, &QRadioButton::clicked, this, [this] { setSearchMode(kExpedited); });
    connect(likely_, &QRadioButton::clicked, this, [this] { setSearchMode(kLikelyErrors); });
}

// Tab order: the window opens with the focus in the context box; the first
// Tab goes to Seek, then through the command buttons row by row, then through
// the rest of the window from the top.
void Process::setTabOrderByReading()
{
    QWidget* const order[] = {context_,  seek_,    change_,   newText_,  stop_,         scan_,
                              preferences_, options_, ignoreAll_, help_,  exit_,         lexicon_,
                              extended_, expedited_, likely_, foundWord_, undo_, openDocument_, list_};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void Process::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOutControls();
}

void Process::layOutControls()
{
    const int dx = std::max(0, width() - designedSize_.width());
    const int dy = std::max(0, height() - designedSize_.height());
    for (const Placement& p : placements_) {
        const QRect r = p.designed;
        p.widget->setGeometry(r.x() + static_cast<int>(p.moveX * dx), r.y() + static_cast<int>(p.moveY * dy),
                              r.width() + static_cast<int>(p.growX * dx), r.height() + static_cast<int>(p.growY * dy));
    }
    // The usages take the list's extra width.
    if (list_->GetColumnCount() == 3) {
        const int w = list_->width() - 2;
        list_->SetColumnWidth(2, std::max(0, w - list_->GetColumnWidth(0) - list_->GetColumnWidth(1) - 2));
    }
    if (!documentName_->toolTip().isEmpty())
        showDocumentName(documentName_->toolTip().toStdString());
}

void Process::OnInitDialog()
{
    if (initialised_)
        return;
    initialised_ = true;

    // 1. Icons and start values.
    setWindowIcon(QApplication::windowIcon());
    seekStarted_ = false;
    st_.checking.searchStart = 0;
    st_.lists.checkBoxLock = false;

    // 2. Tool tips, four times the default time, active by the preference.
    tips_ = new CToolTipCtrl(st_.options.toolTips() != 0, this);
    tips_->AddTool(foundWord_, QStringLiteral("Displays the Word Found in the document."));
    tips_->AddTool(context_, QStringLiteral("Displays Found Word in context."));
    tips_->AddTool(list_, QStringLiteral("Displays Optional words."));
    tips_->AddTool(seek_, QStringLiteral("Click to Seek the next word."));
    tips_->AddTool(options_, QStringLiteral("Click to Access customization facilities."));
    tips_->AddTool(exit_, QStringLiteral("Click to Close Verbatrix."));
    tips_->AddTool(help_, QStringLiteral("Click to Access Help text."));
    tips_->AddTool(preferences_, QStringLiteral("Click to Access Preferences."));

    // 3. The panel text.
    panel_->LoadRtfFile(st_.folders.programFolder + "/Process_Panel_Declare.rtf");

    // 4. Buttons, search-mode choice and the status line.
    Set_Button_States(kWindowOpens);
    showSearchModeChoice();
    statusLine_->hide();
    Set_Status_Line(false, false, true, false, 2, true);

    // 5. The list's columns, once per run.
    if (st_.alternativesColumnsNeeded) {
        Set_Alternatives_Columns();
        st_.alternativesColumnsNeeded = false;
    }

    // 6.
    st_.checking.documentPosition = 0;

    // 7. Quick-start tips.
    if (st_.options.quickStartTips() != 0)
        showQuickStartTips();

    // 8, 9. Mode names, the search mode and the active mode.
    setSearchMode(kExtended);
    fillModeNames();
    context_->setFocus();
}

int Process::runModally()
{
    OnInitDialog();
    return exec();
}

void Process::Set_Alternatives_Columns()
{
    const int w = list_->width() - 2;
    const int first = w * 7 / 64;
    const int second = w * 14 / 64;
    list_->InsertColumn(0, QStringLiteral("Status"), Qt::AlignLeft, first);
    list_->InsertColumn(1, QStringLiteral("Alternative Words"), Qt::AlignLeft, second);
    list_->InsertColumn(2, QStringLiteral("Usages"), Qt::AlignLeft, w - first - second - 2);
}

void Process::showQuickStartTips()
{
    CHelpDialog tips(this);
    tips.LoadRtfFile(st_.folders.programFolder + "/VX Help - First Time Info.rtf");
    tips.setWindowTitle(QString::fromUtf8("Verbatrix™ Quick-Start Tips"));
    // The tips come before the main window is on screen: they open in the
    // middle of the screen, where the main window will appear, rather than
    // over the corner where the window has not been placed yet.
    if (!isVisible())
        if (const QScreen* screen = this->screen())
            tips.move(screen->availableGeometry().center() - tips.rect().center());
    Run_Modal(runModal, tips);
}

void Process::fillModeNames()
{
    ModeNames names;
    (void)Read_Mode_Names(st_, names);  // not checked: the names may stay empty
    const QSignalBlocker quiet(lexicon_);
    lexicon_->clear();
    for (int mode = kFirstMode; mode <= kLastActiveMode; ++mode)
        lexicon_->addItem(fromCp(names.names[static_cast<size_t>(mode)]));
    lexicon_->setCurrentIndex(st_.activeMode - 1);
}

void Process::showSearchModeChoice()
{
    const bool custom = st_.activeMode > 2;
    extended_->setVisible(custom);
    expedited_->setVisible(custom);
    likely_->setVisible(custom);
}

void Process::setSearchMode(int mode)
{
    st_.searchMode = mode;
    checkSearchMode();
}

// The choice shows the search mode in force.
void Process::checkSearchMode()
{
    extended_->setChecked(st_.searchMode == kExtended);
    expedited_->setChecked(st_.searchMode == kExpedited);
    likely_->setChecked(st_.searchMode == kLikelyErrors);
}

void Process::applyToolTipsPreference() { tips_->Activate(st_.options.toolTips() != 0); }

// ---------------------------------------------------------------------------
// Buttons and the status line

void Process::Set_Button_States(const ButtonCodes& codes)
{
    QPushButton* const buttons[] = {seek_, change_, newText_, stop_, scan_, preferences_, options_, exit_};
    for (size_t i = 0; i < codes.size(); ++i)
        Apply_Button_Code(buttons[i], codes[i]);
    // Ignore All acts on the found word, as New Text does; Open Document and
    // Undo Change wait while a search runs, as Options does.
    Apply_Button_Code(ignoreAll_, codes[2]);
    Apply_Button_Code(openDocument_, codes[6]);
    undo_->setEnabled(openDocument_->isEnabled() && st_.checking.run.canUndo());
}

void Process::Set_Status_Line(bool clearWord, bool clearContext, bool clearList, bool blink, int message, bool steady)
{
    if (clearWord)
        foundWord_->clear();
    if (clearContext)
        context_->clear();
    if (clearList)
        list_->DeleteAllItems();
    if (clearList)
        suggestionMessage_.clear();
    auto colour = [this](const QColor& c) { statusLine_->SetBackgroundColor(c); };
    // A word on show with a suggestion names it in place of the resume message.
    const QString text = message == 1 && steady && !suggestionMessage_.isEmpty()
                             ? suggestionMessage_
                             : QString::fromUtf8(kStatusMessages[message]);
    if (!steady) {
        statusLine_->hide();
        statusShown_ = false;
        if (blink) {
            blink_.start();
            colour(kBlinkColour);
            statusLine_->SetWindowText(text);
        } else {
            blink_.stop();
        }
    } else {
        blink_.stop();
        statusLine_->SetWindowText(text);
        colour(kSteadyColour);
        statusLine_->update();
        statusLine_->show();
        statusShown_ = true;
    }
}

void Process::OnTimer()
{
    statusShown_ = !statusShown_;
    statusLine_->setVisible(statusShown_);
}

// The events are taken at most every few milliseconds: a click on Stop still
// comes through at once to the eye, while a walk through a long document does
// not lay out and paint the window after every word. The first call of a
// command always takes them.
void Process::Pump_Messages()
{
    if (lastPump_ != PumpClock::time_point{} && PumpClock::now() - lastPump_ < kPumpInterval)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    lastPump_ = PumpClock::now();
    if (pumpObserver)
        pumpObserver();
}

// ---------------------------------------------------------------------------
// Seek

bool Process::Inoperable_Lexicon() const { return Lexicon_Mode_Inoperable(st_); }

void Process::OnButtonNext()
{
    // A change names itself only to the Seek that follows it at once.
    if (!st_.automaticSeek)
        afterSeekText_.clear();
    // 1 - 3.
    stopFlag_ = false;
    lastPump_ = {};  // the command's first step takes the events
    Set_Status_Line(false, false, true, true, 0, false);
    if (Inoperable_Lexicon()) {
        st_.showBox(problem(kInoperableLexicon));
        showIdleStatus();  // nothing runs, so nothing blinks
        return;
    }
    tips_->AddTool(change_, QStringLiteral("Click to Replace found word with selected alternative."));
    tips_->AddTool(newText_, QStringLiteral("Click to Replace found word with non-standard text."));
    Set_Button_States(kSeekStarts);
    seekStarted_ = true;

    // 4 - 6.
    DocumentComponent doc(st_);
    if (!doc.create(kNextCreate))
        return criticalError();
    if (!startContext(doc, false))
        return;

    // 7.
    if (st_.checking.contextStatus >= 0) {
        runSeekLoop(doc);
        if (ended_)
            return;
    }

    // 8.
    doc.release();
    if (!stopFlag_)
        Set_Button_States(kSeekEnds);
    stopFlag_ = false;
    Set_Status_Line(false, false, false, false, 1, true);
    // A Seek that followed a change at once leaves the change named.
    if (!afterSeekText_.isEmpty())
        statusLine_->setText(afterSeekText_);
    afterSeekText_.clear();
}

// Seek and Scan steps 5 and 6: the start context. False after a critical error.
bool Process::startContext(DocumentComponent& doc, bool scan)
{
    CheckingState& c = st_.checking;
    c.wordStatus = 0;
    c.candidateChosen = false;
    c.contextCursor = c.savedCursor;
    c.contextStatus = 0;
    if (!doc.getContext(c.contextCursor, c.contextStatus, context16_, kNextGetContext)) {
        criticalError();
        return false;
    }
    if (c.contextStatus < 0) {
        // The document open in Writer: the message says what Writer lacks.
        if (Using_Writer_Backend(st_) && (c.contextStatus == -101 || c.contextStatus == -103)) {
            const std::string why = doc.documentProblem();
            st_.showBox(problem(why.empty() ? std::string(kNoDocumentOpen) : kNoDocumentOpen + ("\n" + why)));
        } else {
            showStartMessage(c.contextStatus, scan);
        }
        st_.documentRead = false;
        return true;
    }
    if (!c.firstContext) {
        c.previousContext = cp1252::fromUtf16(context16_);
        c.searchStart = 0;
        c.firstContext = true;
    }
    return true;
}

void Process::showStartMessage(int contextStatus, bool scan)
{
    switch (contextStatus) {
    case -101:
    case -103:
        if (documentPath_.empty())
            st_.showBox(problem(kNoDocumentOpen));
        else if (!documentExists())
            showDocumentProblem(kDocumentMoved);
        else
            showDocumentProblem(contextStatus == -103 ? kDocumentNotReadable : kNoDocumentOpen);
        break;
    case -111: st_.showBox(problem(scan ? kScanDocumentTooShort : kSeekDocumentTooShort)); break;
    default: break;  // any other negative status shows nothing
    }
}

bool Process::documentExists() const { return QFileInfo::exists(QString::fromStdString(documentPath_)); }

void Process::showDocumentProblem(const char* text)
{
    const QString name = QFileInfo(QString::fromStdString(documentPath_)).fileName();
    st_.showBox(problem(QString::fromUtf8(text).arg(name).toStdString()));
}

// Why the component made no replacement, as far as the file tells.
void Process::showNotReplaced()
{
    if (documentPath_.empty()) {
        st_.showBox(problem(kNoDocumentForChange));
        return;
    }
    const QFileInfo file(QString::fromStdString(documentPath_));
    if (!file.exists())
        showDocumentProblem(kDocumentMoved);
    else if (!file.isWritable() || !QFileInfo(file.absolutePath()).isWritable())
        showDocumentProblem(kDocumentNotSaved);
    else
        showDocumentProblem(kDocumentChanged);
}

// The end of the document: the question, and on Yes the restart. True to go on.
bool Process::askRestartAtEnd(bool scan)
{
    CheckingState& c = st_.checking;
    Set_Status_Line(false, false, false, false, scan ? 1 : 0, false);
    // Scan says first what it found on the way.
    const std::string question =
        scan ? Scan_Summary_Text(c.run.scan) + "\n\n" + kEndOfDocumentQuestion : std::string(kEndOfDocumentQuestion);
    const BoxAnswer answer = st_.showBox({question, "Question", BoxIcon::Question, BoxButtons::YesNo, 1});
    c.wordStatus = 0;
    if (answer != BoxAnswer::Yes)
        return false;
    if (scan)
        c.run.scan = {};
    c.documentPosition = 0;
    Set_Status_Line(false, false, false, true, 0, false);
    return true;
}

namespace {

// The sentence of the word just read, asked of the component only when the
// word matched a group. It asks with a place of its own (cursor 0, status 0),
// so the search's cursor and the word the component has chosen stay as they are.
class ComponentSentence : public SentenceSource {
public:
    explicit ComponentSentence(DocumentComponent& doc) : doc_(doc) {}

    bool sentence(std::u16string_view& text, std::size_t& offset) override
    {
        std::int32_t cursor = 0;
        std::int16_t status = 0;
        if (!doc_.getContext(cursor, status, text_, kNextGetContext)) {
            failed = true;
            return false;
        }
        if (status <= 0)
            return false;
        text = text_;
        offset = static_cast<std::size_t>(status - 1);
        return true;
    }

    bool failed = false;  // the component failed: a critical error

private:
    DocumentComponent& doc_;
    std::u16string text_;
};

}  // namespace

void Process::runSeekLoop(DocumentComponent& doc)
{
    CheckingState& c = st_.checking;
    ComponentSentence sentence(doc);
    seekLoop_ = true;
    while (seekLoop_) {
        {
            WaitCursor wait;
            if (!doc.processWord(word16_, cp1252::toUtf16(c.replacementText), c.documentPosition, c.wordStatus,
                                 kNextProcessWord))
                return criticalError();
        }
        if (c.wordStatus == -101 || c.wordStatus == -121) {
            if (!askRestartAtEnd(false)) {
                list_->DeleteAllItems();
                break;
            }
        }
        st_.documentRead = true;
        const CheckedWord checked = Check_Document_Word(st_, word16_, &sentence);
        if (sentence.failed)
            return criticalError();
        c.wordStatus = 0;
        if (checked.found) {
            seekLoop_ = false;
            c.wordStatus = 1;
            if (!showFoundWord(doc, checked.word, 0, kNextGetContext))
                return;
        }
        Pump_Messages();
        if (ended_)
            return;
    }
}

// A found word: the box, the list, the context with the word selected.
// False after a critical error.
bool Process::showFoundWord(DocumentComponent& doc, const std::string& word, int contextStatus, int failureCode)
{
    CheckingState& c = st_.checking;
    foundWord_->setText(fromCp(word));
    c.foundWord = word;
    currentText_ = word;
    Fill_Alternatives();
    // Seek chooses the suggestion, so that Change Word puts it in at once.
    if (contextStatus == 0 && c.suggestion >= 0) {
        c.candidate = c.foundGroup[static_cast<size_t>(c.suggestion)].word;
        c.candidateChosen = true;
    }
    c.contextStatus = static_cast<std::int16_t>(contextStatus);
    if (!doc.getContext(c.contextCursor, c.contextStatus, context16_, failureCode)) {
        criticalError();
        return false;
    }
    c.savedCursor = c.contextCursor;
    showContext(context16_, c.contextStatus);
    selectFoundWord(fromCp(word));
    return true;
}

// Seek sub-steps 8 to 10 and showing the context.
void Process::showContext(const std::u16string& context, int contextStatus)
{
    CheckingState& c = st_.checking;
    if (contextStatus > 0)
        c.searchStart = static_cast<std::uint16_t>(contextStatus - 1);
    else if (contextStatus == 0)
        c.searchStart = 0;
    const std::string context8 = cp1252::fromUtf16(context);
    if (context8 != c.previousContext)
        c.previousContext = context8;
    QString shown = fromWide(context);
    if (shown.size() > kContextLimit) {
        shown.truncate(kContextKept);
        c.searchStart = kCutSearchStart;
    }
    context_->setPlainText(shown);
}

// Sub-steps 11 and 12: select the word as a whole word, case ignored, from the
// search start on; when it is not there (the context was cut, say) the whole
// context is searched, and nothing is selected if it is nowhere.
void Process::selectFoundWord(const QString& word)
{
    CheckingState& c = st_.checking;
    const QString text = context_->toPlainText();
    int at = findWholeWord(text, word, c.searchStart);
    if (at < 0)
        at = findWholeWord(text, word, 0);
    QTextCursor cursor(context_->document());
    c.foundWordStart = c.searchStart;
    foundTextStart_ = at;
    if (at >= 0) {
        cursor.setPosition(at);
        cursor.setPosition(at + static_cast<int>(word.size()), QTextCursor::KeepAnchor);
        c.searchStart = static_cast<std::uint16_t>(at + word.size() + 1);
    }
    context_->setTextCursor(cursor);
    context_->ensureCursorVisible();
}

void Process::Fill_Alternatives()
{
    CheckingState& c = st_.checking;
    st_.lists.checkBoxLock = false;
    st_.lists.ownerPage = kOwnerMainWindow;
    list_->SetRedraw(false);
    list_->DeleteAllItems();
    c.rowStates.fill(0);
    for (size_t j = 0; j < c.foundGroup.size(); ++j) {
        const FoundMember& member = c.foundGroup[j];
        std::string usage = member.usage;
        if (!usage.empty())
            usage.pop_back();  // the CR
        const int row = static_cast<int>(j);
        list_->InsertItem(row, QString());
        list_->SetItemText(row, 1, fromCp(member.word));
        list_->SetItemText(row, 2, fromCp(usage));
        const std::uint8_t s = st_.ignore.bytes[member.index];
        c.rowStates[j] = s;
        if (s & kUserBit)
            list_->SetItemText(row, 0, QString(), QColor(Qt::black), kUserWordGreen);
        list_->SetCheckbox(row, 0, (s & kCheckBit) ? kChecked : kUnchecked);
    }
    markSuggestion();
    list_->SetRedraw(true);
    st_.lists.checkBoxLock = true;  // the main window's boxes cannot be toggled
}

// The member the context model suggests: "Suggested" in its Status cell, the
// row in bold with the reason in its tool tip, and selected; the status line
// names it.
void Process::markSuggestion()
{
    const CheckingState& c = st_.checking;
    suggestionMessage_.clear();
    if (c.suggestion < 0 || static_cast<size_t>(c.suggestion) >= c.foundGroup.size())
        return;
    const int row = c.suggestion;
    const QString suggested = fromCp(c.foundGroup[static_cast<size_t>(row)].word);
    const QString reason = QString::fromUtf8("“%1” fits the words around “%2” better (%3 % sure).")
                               .arg(suggested, fromCp(c.foundWord))
                               .arg(static_cast<int>(c.confidence * 100));
    list_->SetItemText(row, 0, QStringLiteral("Suggested"));
    for (int column = 0; column < list_->GetColumnCount(); ++column) {
        list_->SetItemBold(row, column, true);
        list_->SetItemToolTip(row, column, reason);
    }
    list_->SelectRow(row);
    suggestionMessage_ = QString::fromUtf8("“%1” may fit this sentence better.").arg(suggested);
}

// ---------------------------------------------------------------------------
// Change Word and New Text

void Process::OnClickProcessOptionalWords(int column)
{
    CheckingState& c = st_.checking;
    if (column == 0)
        return;
    c.candidateChosen = false;
    const int row = list_->GetSelectedRow();
    if (row < 0) {
        st_.showBox(problem(kSelectReplacement));
        return;
    }
    c.candidate = toCp(list_->GetItemText(row, 1));
    c.candidateChosen = true;
}

void Process::OnButtonChange()
{
    CheckingState& c = st_.checking;
    // 1.
    if (!c.candidateChosen) {
        if (st_.documentRead)
            st_.showBox(problem(kSelectSubstituteFirst));
        return;
    }
    // 2. With no found word current the candidate is dropped (step 11).
    if (c.wordStatus != 0) {
        // 3.
        DocumentComponent doc(st_);
        if (!doc.create(kChangeCreate))
            return criticalError();
        // 4. A found word that begins its context keeps its capital.
        if (c.capitalFlag == 1 && c.foundWordStart < 2 && !c.candidate.empty() && c.candidate[0] >= 'a' &&
            c.candidate[0] <= 'z')
            c.candidate[0] = static_cast<char>(c.candidate[0] - 'a' + 'A');
        // Apostrophes as the document writes them.
        c.candidate = With_Document_Apostrophes(c.candidate, c.run.apostrophes(), c.previousContext);
        // 5, 6. Logged only on the found word's own entry.
        const std::string replacement = c.candidate + " ";
        if (c.foundWordLogged && !c.log.empty()) {
            c.log.back().replacement = replacement.substr(0, 33);
            c.log.back().timesReplaced = 1;
        }
        // 7.
        const std::string original = currentText_;
        c.replacementText = replacement;
        c.documentPosition = 0;
        c.wordStatus = 1;
        if (!doc.processWord(word16_, cp1252::toUtf16(c.replacementText), c.documentPosition, c.wordStatus,
                             kChangeProcessWord))
            return criticalError();
        if (c.wordStatus == -102) {
            // 8.
            showNotReplaced();
            c.wordStatus = 0;
        } else {
            noteChange(doc, original);
            // 9.
            c.contextStatus = 0;
            if (!doc.getContext(c.contextCursor, c.contextStatus, context16_, kChangeGetContext))
                return criticalError();
            const int n = c.contextStatus;
            if (n > 0)
                c.searchStart = static_cast<std::uint16_t>(n - 1);
            c.previousContext = cp1252::fromUtf16(context16_);
            QString shown = fromWide(context16_);
            if (shown.size() > kContextLimit) {
                shown.truncate(kContextKept);
                c.searchStart = kCutSearchStart;
            }
            context_->setPlainText(shown);
            // The replaced text is selected where the component says the
            // current word now stands, or else where the found word was; the
            // selection covers the new text, not the blank after it.
            const int length = std::min<int>(static_cast<int>(replacement.size()), 100);
            const int start = n > 0 ? n - 1 : (foundTextStart_ >= 0 ? foundTextStart_ : c.foundWordStart);
            selectInContext(start, static_cast<int>(fromCp(currentText_).size()));
            c.searchStart = static_cast<std::uint16_t>(c.searchStart + length + 1);
            if (c.searchStart >= shown.size())
                c.searchStart = 0;
        }
        // 10.
        doc.release();
    }
    // 11, 12.
    c.candidateChosen = false;
    undo_->setEnabled(openDocument_->isEnabled() && c.run.canUndo());
    if (st_.automaticSeek)
        OnButtonNext();
}

// A change the document took: the status line names it, and it can be undone.
void Process::noteChange(DocumentComponent& doc, const std::string& original)
{
    CheckingState& c = st_.checking;
    std::u16string now = word16_;
    while (!now.empty() && now.back() == u' ')
        now.pop_back();
    currentText_ = cp1252::fromUtf16(now);
    std::int32_t index = 0;
    if (!original.empty() && doc.currentWordIndex(index))
        c.run.noteChange({index, original, currentText_,
                          c.foundWordLogged && !c.log.empty() ? static_cast<int>(c.log.size()) - 1 : -1});
    const QString text = QStringLiteral("Changed \u201C%1\u201D to \u201C%2\u201D.").arg(fromCp(original), fromCp(currentText_));
    showSteadyText(text);
    afterSeekText_ = text;
}

void Process::selectInContext(int start, int length)
{
    const int size = static_cast<int>(context_->toPlainText().size());
    QTextCursor cursor(context_->document());
    const int end = std::min(start + length, size);
    if (start >= 0 && start <= end) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    context_->setTextCursor(cursor);
    context_->ensureCursorVisible();
}

// The status line with a text of its own, steady, as after a Seek.
void Process::showSteadyText(const QString& text)
{
    Set_Status_Line(false, false, false, false, 1, true);
    statusLine_->setText(text);
}

void Process::OnButtonSpecialWord()
{
    CSpecify_Special_Word dialog(fromCp(st_.checking.foundWord), this);
    connect(&dialog, &CSpecify_Special_Word::helpRequested, this, [this, &dialog] { showHelpTopic(0, &dialog); });
    if (Run_Modal(runModal, dialog) != QDialog::Accepted)
        return;
    const QString entry = dialog.entry();
    if (entry.isEmpty()) {
        st_.showBox(problem(kNoCharactersEntered));
        return;
    }
    // The entry replaces only a found word that is still current: after the
    // end-of-document answer No, a failed start or Stop it is dropped, as
    // Change Word drops a candidate with no current word.
    st_.checking.candidate = toCp(entry);
    st_.checking.candidateChosen = true;
    OnButtonChange();
}

// ---------------------------------------------------------------------------
// Ignore All and Undo Change

void Process::OnButtonIgnoreAll()
{
    CheckingState& c = st_.checking;
    if (c.foundWord.empty() || c.wordStatus == 0)
        return;
    c.run.ignoreAll(c.foundWord);
    OnButtonNext();
}

void Process::OnButtonUndo()
{
    CheckingState& c = st_.checking;
    if (searchRunning() || !c.run.canUndo())
        return;
    const UndoableChange change = c.run.lastChange();
    DocumentComponent doc(st_);
    if (!doc.create(kChangeCreate))
        return criticalError();
    bool putBack = doc.selectWords(change.wordIndex, cp1252::toUtf16(change.replacement));
    if (putBack) {
        std::int32_t position = 0;
        std::int16_t status = 1;
        if (!doc.processWord(word16_, cp1252::toUtf16(change.original + " "), position, status, kChangeProcessWord))
            return criticalError();
        putBack = status == 1;
        if (putBack)
            c.documentPosition = position;
    }
    c.run.dropLastChange();
    if (!putBack) {
        doc.release();
        const std::string text = std::string("The change to \x93") + change.replacement +
                                 "\x94 cannot be undone: the document no longer reads so at that place.";
        st_.showBox({cp1252::toUtf8(text), "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        undo_->setEnabled(c.run.canUndo());
        return;
    }
    // The log forgets the undone replacement.
    if (change.logEntry >= 0 && change.logEntry < static_cast<int>(c.log.size())) {
        SearchLogEntry& entry = c.log[static_cast<size_t>(change.logEntry)];
        entry.replacement.clear();
        entry.timesReplaced = 0;
    }
    // The restored word is shown in its context; no found word is current.
    c.contextStatus = 0;
    if (!doc.getContext(c.contextCursor, c.contextStatus, context16_, kChangeGetContext))
        return criticalError();
    doc.release();
    c.savedCursor = c.contextCursor;
    c.previousContext = cp1252::fromUtf16(context16_);
    c.wordStatus = 0;
    c.candidateChosen = false;
    currentText_ = change.original;
    Set_Button_States(kStopped);
    Set_Status_Line(true, false, true, false, 1, true);
    QString shown = fromWide(context16_);
    if (shown.size() > kContextLimit)
        shown.truncate(kContextKept);
    context_->setPlainText(shown);
    selectInContext(c.contextStatus - 1, static_cast<int>(fromCp(change.original).size()));
    showSteadyText(QStringLiteral("Changed \u201C%1\u201D back to \u201C%2\u201D.")
                       .arg(fromCp(change.replacement), fromCp(change.original)));
}

// ---------------------------------------------------------------------------
// Scan

void Process::OnButtonScan()
{
    // 1.
    scanContinue_ = true;
    if (st_.options.scanCaution() == 1) {
        CScanModeCaution caution(st_, this);
        connect(&caution, &CScanModeCaution::helpRequested, this, [this, &caution] { showHelpTopic(0, &caution); });
        if (Run_Modal(runModal, caution) != QDialog::Accepted)
            scanContinue_ = false;
    }
    if (!scanContinue_)
        return;
    // 2.
    stopFlag_ = false;
    lastPump_ = {};
    if (Inoperable_Lexicon()) {
        st_.showBox(problem(kInoperableLexicon));
        return;
    }
    // 3.
    Set_Button_States(kScanStarts);
    Set_Status_Line(false, false, true, true, 0, false);
    seekStarted_ = true;
    // 4, 5.
    DocumentComponent doc(st_);
    if (!doc.create(kNextCreate))
        return criticalError();
    if (!startContext(doc, true))
        return;
    // 6, 7.
    st_.checking.run.scan = {};
    bool reachedEnd = false;
    if (st_.checking.contextStatus >= 0) {
        runScanLoop(doc);
        if (ended_)
            return;
        reachedEnd = !stopFlag_;
    }
    // 8.
    doc.release();
    if (!stopFlag_)
        Set_Button_States(kScanEnds);
    stopFlag_ = false;
    Set_Status_Line(false, false, false, false, 1, true);
    if (reachedEnd)
        statusLine_->setText(QString::fromStdString(cp1252::toUtf8(Scan_Summary_Text(st_.checking.run.scan))));
}

void Process::runScanLoop(DocumentComponent& doc)
{
    CheckingState& c = st_.checking;
    ComponentSentence sentence(doc);
    scanOuter_ = true;
    while (scanOuter_) {
        scanInner_ = true;
        while (scanInner_) {
            {
                WaitCursor wait;
                if (!doc.processWord(word16_, cp1252::toUtf16(c.replacementText), c.documentPosition,
                                     c.wordStatus, kNextProcessWord))
                    return criticalError();
            }
            if (c.wordStatus == -101 || c.wordStatus == -121) {
                if (!askRestartAtEnd(true)) {
                    scanOuter_ = false;
                    scanInner_ = false;
                    break;
                }
            }
            st_.documentRead = true;
            const CheckedWord checked = Check_Document_Word(st_, word16_, &sentence);
            if (sentence.failed)
                return criticalError();
            c.wordStatus = 0;
            if (checked.found) {
                ++c.run.scan.found;
                c.run.scan.logged += checked.logged ? 1 : 0;
                scanInner_ = false;
                if (!showFoundWord(doc, checked.word, 1, kNextGetContext))
                    return;
            }
            Pump_Messages();
            if (ended_)
                return;
        }
    }
}

// ---------------------------------------------------------------------------
// Small commands

void Process::OnStop()
{
    stopFlag_ = true;
    clearLoopFlags();
    st_.checking.wordStatus = 0;
    st_.checking.contextStatus = 0;
    Set_Button_States(kStopped);
}

void Process::clearLoopFlags()
{
    seekLoop_ = false;
    scanOuter_ = false;
    scanInner_ = false;
}

void Process::OnPreferences()
{
    CSetupProcess dialog(st_, this);
    connect(&dialog, &CSetupProcess::helpRequested, this,
            [this, &dialog](int context) { showHelpTopic(context, &dialog); });
    const int result = Run_Modal(runModal, dialog);
    // The dialog sets the search mode (to the one that suits the active
    // lexicon mode, or the one chosen there); the choice shows the mode in
    // force, however the dialog was closed.
    checkSearchMode();
    if (result == QDialog::Accepted)
        applyToolTipsPreference();
}

void Process::OnButtonOptions()
{
    if (optionsSheet)
        optionsSheet(st_, this);
    // Words added or deleted on the sheet move the word indexes, and usages
    // may have changed: the group is taken again by its words.
    Refresh_Found_Group(st_);
    if (seekStarted_)
        Fill_Alternatives();
    Fill_Alternatives();
    fillModeNames();
    setWindowTitle(QStringLiteral("Verbatrix 3.3 [American Standard 2.0]"));
    showSearchModeChoice();
}

void Process::OnHelp() { showHelpTopic(0); }

// A help window opened from a dialog belongs to that dialog, so that it comes
// up in front of it and can be used while the dialog is modal.
void Process::showHelpTopic(int context, QWidget* owner)
{
    if (!owner)
        owner = this;
    if (showHelp)
        showHelp(owner, context);
    else
        Show_Help_Topic(st_, owner, context);
}

void Process::OnActiveLexiconChange(int item)
{
    const BoxAnswer answer = st_.showBox({kActiveLexiconQuestion, "Question", BoxIcon::Question, BoxButtons::YesNo, 1});
    if (answer != BoxAnswer::Yes) {
        const QSignalBlocker quiet(lexicon_);
        lexicon_->setCurrentIndex(st_.activeMode - 1);
        return;
    }
    const int rc = Activate_Lexicon_Mode(st_, item + 1);
    if (rc != 0) {
        const QSignalBlocker quiet(lexicon_);
        lexicon_->setCurrentIndex(st_.activeMode - 1);
        if (rc == kCoverageFileUnusable || rc == kBadModeNumber)
            st_.showBox(problem(kModeCannotBeActivated));
        else
            Fatal_Error_Box(st_, rc);
        return;
    }
    setSearchMode(kExtended);
    showSearchModeChoice();
    if (!searchRunning())
        showIdleStatus();
}

// The steady message of a window where no Seek or Scan runs.
void Process::showIdleStatus() { Set_Status_Line(false, false, false, false, seekStarted_ ? 1 : 2, true); }

// ---------------------------------------------------------------------------
// Leaving the window

void Process::OnCancel()
{
    // 1.
    const BoxAnswer answer = st_.showBox({kExitQuestion, "Question", BoxIcon::Question, BoxButtons::OkCancel, 1});
    if (answer != BoxAnswer::Ok)
        return;
    // 2. The exit call tells the component where the check stands.
    if (st_.documentRead) {
        com::CoUninitialize();  // the one start-up took for the window's thread
        if (!tellComponentWhereCheckStands())
            return criticalError();
    }
    // 3. Every loop ends with the window, not only Scan's outer one.
    endWindow(kResultCancel);
    (void)Transfer_Options(st_, 1);
}

// The exit call: GetContext with the context cursor, when there is one.
bool Process::tellComponentWhereCheckStands()
{
    DocumentComponent doc(st_);
    if (!doc.create(kCancelCreate))
        return false;
    if (st_.checking.contextCursor != 0) {
        std::int16_t status = 0;
        std::u16string context = u"01234567890123456789012345678901234567890123456789012345678901234567890123456789";
        if (!doc.getContext(st_.checking.contextCursor, status, context, kCancelGetContext))
            return false;
    }
    doc.release();
    return true;
}

void Process::criticalError()
{
    clearLoopFlags();
    st_.showBox({st_.comErrorText, "Critical Error!", BoxIcon::Stop, BoxButtons::Ok, 0});
    endWindow(kResultCancel);
}

void Process::endWindow(int result)
{
    clearLoopFlags();
    blink_.stop();
    ended_ = true;
    done(result);
}

void Process::reject() { OnCancel(); }

void Process::closeEvent(QCloseEvent* event)
{
    if (ended_) {
        event->accept();
        return;
    }
    event->ignore();
    OnCancel();
}

void Process::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        showHelpTopic(0);
        return;
    case Qt::Key_Escape:
        OnCancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            if (button->isEnabled())
                button->click();
            return;
        }
        // Enter elsewhere ends the window with OK, without a question.
        endWindow(kResultOk);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// ---------------------------------------------------------------------------
// Documents

// Opening another document ends the run on the one before as Exit does:
// the component hears where the check stands, and the program options, the
// ignore states and the parameters are written. False after a critical error.
bool Process::endRunOnDocument()
{
    if (st_.documentRead && !tellComponentWhereCheckStands()) {
        criticalError();
        return false;
    }
    (void)Transfer_Options(st_, 1);
    const int rc = Transfer_Checkmark_Data(st_, 1);
    if (rc != 0)
        Fatal_Error_Box(st_, rc);
    return true;
}

void Process::OnButtonOpenDocument()
{
    if (searchRunning())
        return;
    const std::string path =
        chooseDocument ? chooseDocument() : Choose_Document(st_, this, runModal, Browse_For_Document);
    if (!path.empty())
        Open_Document(path, com::kDocumentProgId);
}

bool Process::Open_Document(const std::string& path, const std::string& progId)
{
    if (searchRunning())
        return false;
    // Writer's front document goes by no path.
    const bool writersFront = path.empty() && (progId.empty() ? Using_Writer_Backend(st_) : progId == com::kWriterProgId);
    if (!writersFront && !QFileInfo::exists(QString::fromStdString(path))) {
        const std::string text = std::string(kDocumentDoesNotExist) + path;
        st_.showBox({text, "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        return false;
    }
    if (!documentName_->toolTip().isEmpty() && !endRunOnDocument())
        return false;
    if (!progId.empty())
        st_.componentProgId = progId;  // the run on the document before has ended with its own component
    std::string shown = path;  // the document's file, as the window names it
    if (openDocument) {
        if (!openDocument(path))
            return false;
    } else {
        std::int16_t status = 0;
        std::string problem;
        if (!Open_Document_In_Component(st_, path, status, &problem)) {
            criticalError();
            return false;
        }
        if (Using_Writer_Backend(st_)) {
            // Writer's own statuses (none running, no text document) come
            // with the first Seek; the caption names the document taken.
            shown = Component_Document_File(st_.componentProgId);
            const QString name = QFileInfo(QString::fromStdString(shown)).fileName();
            setWindowTitle(QString::fromUtf8(kProcessCaption) + (name.isEmpty() ? QString() : QStringLiteral(" - ") + name));
        } else if (status == -103) {
            std::string text = std::string(kDocumentUnreadable) + Printable_File_Name(path);
            if (!problem.empty())
                text += "\n" + problem;
            st_.showBox({text, "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
            showDocumentName(path);  // the component holds it now, unreadable as it is
            return false;
        }
    }
    documentPath_ = path;
    // A new document starts from its beginning.
    CheckingState& c = st_.checking;
    c.documentPosition = 0;
    c.contextCursor = 0;
    c.savedCursor = 0;
    c.wordStatus = 0;
    c.contextStatus = 0;
    c.candidateChosen = false;
    c.firstContext = false;
    c.previousContext.clear();
    c.searchStart = 0;
    c.run.forget();
    st_.documentRead = false;
    currentText_.clear();
    afterSeekText_.clear();
    Set_Button_States(kWindowOpens);
    Set_Status_Line(true, true, true, false, 2, true);
    showDocumentName(shown);
    // The chooser's list (a failed write loses only that). A document checked
    // in Writer is not on it: opened from there as a file, changes made to
    // it would be lost when Writer saves its own copy.
    if (!Using_Writer_Backend(st_))
        (void)Note_Recent_Document(st_, path);
    return true;
}

// The file name above the context box, shortened in the middle when it does
// not fit; the full path in its tool tip.
void Process::showDocumentName(const std::string& path)
{
    const QString full = QString::fromStdString(path);
    const QString name = QFileInfo(full).fileName();
    documentName_->setToolTip(full);
    documentName_->setText(documentName_->fontMetrics().elidedText(name, Qt::ElideMiddle, documentName_->width()));
}

bool Process::Is_Document_Path(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("txt") || suffix == QStringLiteral("md") || suffix == QStringLiteral("docx") ||
           suffix == QStringLiteral("odt");
}

void Process::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!searchRunning() && urls.size() == 1 && urls.front().isLocalFile() &&
        Is_Document_Path(urls.front().toLocalFile()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Process::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    if (Open_Document(QFile::encodeName(urls.front().toLocalFile()).toStdString(), com::kDocumentProgId))
        event->acceptProposedAction();
}

}  // namespace vx::ui
