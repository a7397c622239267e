#include "common/program_state.h"
#include "process_document/process.h"

#include "common/data_codes.h"
#include "common/word_check.h"
#include "controls/help_dialog.h"
#include "controls/rich_edit_panel.h"
#include "controls/tool_tip_ctrl.h"
#include "controls/x_color_static.h"
#include "list_ctrl/x_list_ctrl.h"
#include "platform/codepage.h"
#include "process_document/dialog_units.h"
#include "process_document/document_component.h"
#include "process_document/process_texts.h"
#include "process_document/scan_mode_caution.h"
#include "process_document/setup_process.h"
#include "process_document/new_text_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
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

BoxRequest problem(const char* text) { return {text, "Problem", BoxIcon::Stop, BoxButtons::Ok, 0}; }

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
    du.size(this, 357, 226);

    auto named = [](QWidget* w, const char* object, const QString& accessible) {
        w->setObjectName(QString::fromUtf8(object));
        w->setAccessibleName(accessible);
    };
    auto label = [&](const char* text, int left, int top, int width) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setAccessibleName(l->text());
        du.place(l, left, top, width, 9);
        return l;
    };
    auto button = [&](const char* text, const char* object, int left, int top) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        named(b, object, b->text());
        b->setAutoDefault(false);  // the window has no default button
        du.place(b, left, top, 52, 14);
        return b;
    };

    QLabel* contextLabel = label("Context", 7, 1, 60);
    context_ = new CRichEditPanel(this);
    named(context_, "context", contextLabel->text());
    // The found word stays selected, and visibly so, while the box has no focus.
    QPalette palette = context_->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    context_->setPalette(palette);
    du.place(context_, 7, 11, 212, 35);

    auto* group = new QGroupBox(QStringLiteral("Active Lexicon"), this);
    group->setAccessibleName(group->title());
    du.place(group, 232, 7, 118, 64);
    lexicon_ = new QComboBox(this);
    named(lexicon_, "activeLexicon", QStringLiteral("Active Lexicon"));
    du.place(lexicon_, 238, 20, 104, 14);
    extended_ = new QRadioButton(QStringLiteral("Extended Search Mode"), this);
    named(extended_, "extendedSearch", extended_->text());
    du.place(extended_, 238, 39, 104, 10);
    expedited_ = new QRadioButton(QStringLiteral("Expedited Search Mode"), this);
    named(expedited_, "expeditedSearch", expedited_->text());
    du.place(expedited_, 238, 52, 104, 10);

    QLabel* foundLabel = label("Found Word", 7, 52, 60);
    foundWord_ = new QLineEdit(this);
    named(foundWord_, "foundWord", foundLabel->text());
    foundWord_->setReadOnly(true);
    du.place(foundWord_, 7, 60, 79, 12);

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
    du.place(list_, 7, 76, 343, 74);

    statusLine_ = new CXColorStatic(this);
    named(statusLine_, "statusLine", QStringLiteral("Status"));
    statusLine_->setAlignment(Qt::AlignCenter);
    du.place(statusLine_, 27, 153, 303, 9);

    seek_ = button("Seek", "seek", 7, 167);
    change_ = button("Change Word", "changeWord", 81, 167);
    newText_ = button("New Text", "newText", 153, 167);
    stop_ = button("Stop", "stop", 226, 167);
    stop_->hide();
    scan_ = button("Scan", "scan", 298, 167);
    preferences_ = button("Preferences", "preferences", 7, 185);
    options_ = button("Options", "options", 81, 185);
    help_ = button("Help", "help", 226, 185);
    exit_ = button("Exit", "exit", 298, 185);

    panel_ = new CRichEditPanel(this);
    named(panel_, "panel", QStringLiteral("Verbatrix"));
    panel_->SetPassive(true);
    panel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    du.place(panel_, 21, 204, 315, 12);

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
    connect(extended_, &QRadioButton::clicked, this, [this] {
        st_.searchMode = kExtended;
        extended_->setChecked(true);
        expedited_->setChecked(false);
    });
    connect(expedited_, &QRadioButton::clicked, this, [this] {
        st_.searchMode = kExpedited;
        expedited_->setChecked(true);
        extended_->setChecked(false);
    });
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
    st_.searchMode = kExtended;
    extended_->setChecked(true);
    expedited_->setChecked(false);
    fillModeNames();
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
}

void Process::applyToolTipsPreference() { tips_->Activate(st_.options.toolTips() != 0); }

// ---------------------------------------------------------------------------
// Buttons and the status line

void Process::Set_Button_States(const ButtonCodes& codes)
{
    QPushButton* const buttons[] = {seek_, change_, newText_, stop_, scan_, preferences_, options_, exit_};
    for (size_t i = 0; i < codes.size(); ++i)
        Apply_Button_Code(buttons[i], codes[i]);
}

void Process::Set_Status_Line(bool clearWord, bool clearContext, bool clearList, bool blink, int message, bool steady)
{
    if (clearWord)
        foundWord_->clear();
    if (clearContext)
        context_->clear();
    if (clearList)
        list_->DeleteAllItems();
    auto colour = [this](const QColor& c) { statusLine_->SetBackgroundColor(c); };
    const QString text = QString::fromUtf8(kStatusMessages[message]);
    if (!steady) {
        statusLine_->hide();
        statusShown_ = false;
        if (blink) {
            blink_.start();
            colour(kBlinkColour);
            statusLine_->setText(text);
        } else {
            blink_.stop();
        }
    } else {
        blink_.stop();
        statusLine_->setText(text);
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

void Process::Pump_Messages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (pumpObserver)
        pumpObserver();
}

// ---------------------------------------------------------------------------
// Seek

bool Process::Inoperable_Lexicon() const
{
    const int n = st_.lexicon.wordCount();
    const int c = st_.ignore.expeditedCount;
    const int x = st_.ignore.alwaysCount;
    return (st_.searchMode == kExpedited && (n == c || c + x == n)) || n == x;
}

void Process::OnButtonNext()
{
    // 1 - 3.
    stopFlag_ = false;
    Set_Status_Line(false, false, true, true, 0, false);
    if (Inoperable_Lexicon()) {
        st_.showBox(problem(kInoperableLexicon));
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
        showStartMessage(c.contextStatus, scan);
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
    case -101: st_.showBox(problem(kNoDocumentOpen)); break;
    case -103: st_.showBox(problem(kNoWordDocumentOpen)); break;
    case -111: st_.showBox(problem(scan ? kScanDocumentTooShort : kSeekDocumentTooShort)); break;
    default: break;  // any other negative status shows nothing
    }
}

// The end of the document: the question, and on Yes the restart. True to go on.
bool Process::askRestartAtEnd(bool scan)
{
    CheckingState& c = st_.checking;
    Set_Status_Line(false, false, false, false, scan ? 1 : 0, false);
    const BoxAnswer answer =
        st_.showBox({kEndOfDocumentQuestion, "Question", BoxIcon::Question, BoxButtons::YesNo, 1});
    c.wordStatus = 0;
    if (answer != BoxAnswer::Yes)
        return false;
    c.documentPosition = 0;
    Set_Status_Line(false, false, false, true, 0, false);
    return true;
}

void Process::runSeekLoop(DocumentComponent& doc)
{
    CheckingState& c = st_.checking;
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
        const CheckedWord checked = Check_Document_Word(st_, word16_);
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
    Fill_Alternatives();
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
    list_->SetRedraw(true);
    st_.lists.checkBoxLock = true;  // the main window's boxes cannot be toggled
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
        // 5, 6. Logged only on the found word's own entry.
        const std::string replacement = c.candidate + " ";
        if (c.foundWordLogged && !c.log.empty()) {
            c.log.back().replacement = replacement.substr(0, 33);
            c.log.back().timesReplaced = 1;
        }
        // 7.
        c.replacementText = replacement;
        c.documentPosition = 0;
        c.wordStatus = 1;
        if (!doc.processWord(word16_, cp1252::toUtf16(c.replacementText), c.documentPosition, c.wordStatus,
                             kChangeProcessWord))
            return criticalError();
        if (c.wordStatus == -102) {
            // 8.
            st_.showBox(problem(kNoDocumentForChange));
            c.wordStatus = 0;
        } else {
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
            // current word now stands, or else where the found word was.
            const int length = std::min<int>(static_cast<int>(replacement.size()), 100);
            const int start = n > 0 ? n - 1 : (foundTextStart_ >= 0 ? foundTextStart_ : c.foundWordStart);
            QTextCursor cursor(context_->document());
            const int end = std::min<int>(start + length, static_cast<int>(shown.size()));
            if (start <= end) {
                cursor.setPosition(start);
                cursor.setPosition(end, QTextCursor::KeepAnchor);
            }
            context_->setTextCursor(cursor);
            context_->ensureCursorVisible();
            c.searchStart = static_cast<std::uint16_t>(c.searchStart + length + 1);
            if (c.searchStart >= shown.size())
                c.searchStart = 0;
        }
        // 10.
        doc.release();
    }
    // 11, 12.
    c.candidateChosen = false;
    if (st_.automaticSeek)
        OnButtonNext();
}

void Process::OnButtonSpecialWord()
{
    CSpecify_Special_Word dialog(fromCp(st_.checking.foundWord), this);
    connect(&dialog, &CSpecify_Special_Word::helpRequested, this, [this] { showHelpTopic(0); });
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
// Scan

void Process::OnButtonScan()
{
    // 1.
    scanContinue_ = true;
    if (st_.options.scanCaution() == 1) {
        CScanModeCaution caution(st_, this);
        connect(&caution, &CScanModeCaution::helpRequested, this, [this] { showHelpTopic(0); });
        if (Run_Modal(runModal, caution) != QDialog::Accepted)
            scanContinue_ = false;
    }
    if (!scanContinue_)
        return;
    // 2.
    stopFlag_ = false;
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
    if (st_.checking.contextStatus >= 0) {
        runScanLoop(doc);
        if (ended_)
            return;
    }
    // 8.
    doc.release();
    if (!stopFlag_)
        Set_Button_States(kScanEnds);
    stopFlag_ = false;
    Set_Status_Line(false, false, false, false, 1, true);
}

void Process::runScanLoop(DocumentComponent& doc)
{
    CheckingState& c = st_.checking;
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
            const CheckedWord checked = Check_Document_Word(st_, word16_);
            c.wordStatus = 0;
            if (checked.found) {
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
    connect(&dialog, &CSetupProcess::helpRequested, this, [this](int context) { showHelpTopic(context); });
    const int result = Run_Modal(runModal, dialog);
    // The dialog sets the search mode that suits the active lexicon mode;
    // the choice shows the mode in force, however the dialog was closed.
    extended_->setChecked(st_.searchMode == kExtended);
    expedited_->setChecked(st_.searchMode == kExpedited);
    if (result == QDialog::Accepted)
        applyToolTipsPreference();
}

void Process::OnButtonOptions()
{
    if (optionsSheet)
        optionsSheet(st_, this);
    if (seekStarted_)
        Fill_Alternatives();
    Fill_Alternatives();
    fillModeNames();
    setWindowTitle(QStringLiteral("Verbatrix 3.3 [American Standard 2.0]"));
    showSearchModeChoice();
}

void Process::OnHelp() { showHelpTopic(0); }

void Process::showHelpTopic(int context)
{
    if (showHelp)
        showHelp(this, context);
    else
        Show_Help_Topic(st_, this, context);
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
    st_.searchMode = kExtended;
    extended_->setChecked(true);
    expedited_->setChecked(false);
    showSearchModeChoice();
}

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
        DocumentComponent doc(st_);
        if (!doc.create(kCancelCreate))
            return criticalError();
        if (st_.checking.contextCursor != 0) {
            std::int16_t status = 0;
            std::u16string context = u"01234567890123456789012345678901234567890123456789012345678901234567890123456789";
            if (!doc.getContext(st_.checking.contextCursor, status, context, kCancelGetContext))
                return criticalError();
        }
        doc.release();
    }
    // 3. Every loop ends with the window, not only Scan's outer one.
    endWindow(kResultCancel);
    (void)Transfer_Options(st_, 1);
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

bool Process::Open_Document(const std::string& path)
{
    if (searchRunning())
        return false;
    if (openDocument) {
        if (!openDocument(path))
            return false;
    } else {
        std::int16_t status = 0;
        if (!Open_Document_In_Component(st_, path, status)) {
            criticalError();
            return false;
        }
        if (Using_Writer_Backend(st_)) {
            // Writer's own statuses (none running, no text document) come
            // with the first Seek; the caption names the document taken.
            const std::string name = Component_Document_Name(st_.componentProgId);
            setWindowTitle(QString::fromUtf8(kProcessCaption) +
                           (name.empty() ? QString() : QStringLiteral(" - ") + QString::fromStdString(name)));
        } else if (status == -103) {
            const std::string text = std::string(kDocumentUnreadable) + path;
            st_.showBox({text, "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
            return false;
        }
    }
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
    Set_Button_States(kWindowOpens);
    Set_Status_Line(true, true, true, false, 2, true);
    return true;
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
    if (Open_Document(urls.front().toLocalFile().toStdString()))
        event->acceptProposedAction();
}

}  // namespace vx::ui
