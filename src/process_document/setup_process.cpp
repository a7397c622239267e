/*
 * Builds the Preferences dialog from four framed pairs of check boxes, a row of three search-mode
 * radio buttons, and Help and Done. Each pair is ticked from the program state, and then its two
 * boxes are wired so that a click sets the value and reticks both. Automatic Seek changes only
 * st_.automaticSeek, while the other three pairs go through storePreference, which also writes the
 * options at once; a radio click sets st_.searchMode alone. F1 and Help both emit helpRequested
 * with kHelpContext.
 */
#include "common/program_state.h"
#include "process_document/setup_process.h"

#include "controls/tool_tip_ctrl.h"
#include "process_document/dialog_units.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace vx::ui {

CSetupProcess::CSetupProcess(ProgramState& st, QWidget* parent) : QDialog(parent), st_(st)
{
    setWindowTitle(QStringLiteral("Preferences"));
    setObjectName(QStringLiteral("Preferences"));
    const DialogUnits du(*this);
    du.size(this, 254, 187);

    // Two columns of frames 116 units wide sit at left 7 and 131, leaving 8 units between them (7
    // + 116 = 123), in rows at top 7 and 68.
    const Pair seek = addPair("Automatic Seek", "Yes", "No", "automaticSeek", 7, 7);
    const Pair tips = addPair("Tool Tips", "Show", "Hide", "toolTips", 131, 7);
    const Pair quick = addPair("Quick Start Tips Screen", "Show", "Hide", "quickStart", 7, 68);
    const Pair caution = addPair("Scan Mode Caution Screen", "Show", "Hide", "scanCaution", 131, 68);

    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("help"));
    help->setAccessibleName(help->text());
    help->setAutoDefault(false);
    du.place(help, 7, 166, 52, 14);
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("done"));
    done->setAccessibleName(done->text());
    done->setDefault(true);
    du.place(done, 195, 166, 52, 14);
    connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(kHelpContext); });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    // 1. Tool tips, active by the stored preference as it is now.
    tips_ = new CToolTipCtrl(st_.options.toolTips() != 0, this);
    // Only the Automatic Seek and Tool Tips boxes and the two buttons get tips; whether they show
    // is read from the stored preference once, when the dialog is built.
    tips_->AddTool(seek.on, QStringLiteral("Click to Turn On Expedite mode."));
    tips_->AddTool(seek.off, QStringLiteral("Click to Turn Off Expedite mode."));
    tips_->AddTool(tips.on, QStringLiteral("Click to Show Tool Tips."));
    tips_->AddTool(tips.off, QStringLiteral("Click to Hide Tool Tips."));
    tips_->AddTool(help, QStringLiteral("Click to Access Help text."));
    tips_->AddTool(done, QStringLiteral("Click when Done."));

    // 2 - 4. The ticks, and the search mode that suits the active lexicon mode.
    tick(seek, st_.automaticSeek);
    // Set before addSearchModeChoice, which checks the radio matching it: active mode 2 gives
    // Expedited and any other gives Extended, so an earlier Likely Errors choice is replaced each
    // time the dialog is built.
    st_.searchMode = st_.activeMode == 2 ? kExpedited : kExtended;
    tick(tips, st_.options.toolTips() != 0);
    tick(quick, st_.options.quickStartTips() != 0);
    tick(caution, st_.options.scanCaution() != 0);
    addSearchModeChoice();

    // A click on an already ticked box unticks it by itself; tick then ticks it again, so each
    // pair acts like two radio buttons.
    for (bool on : {true, false}) {
        connect(on ? seek.on : seek.off, &QCheckBox::clicked, this, [this, seek, on] {
            st_.automaticSeek = on;
            tick(seek, on);
        });
        connect(on ? tips.on : tips.off, &QCheckBox::clicked, this, [this, tips, on] {
            storePreference(tips, on, [](ProgramState& s, bool v) { s.options.setToolTips(v ? 1 : 0); });
        });
        connect(on ? quick.on : quick.off, &QCheckBox::clicked, this, [this, quick, on] {
            storePreference(quick, on, [](ProgramState& s, bool v) { s.options.setQuickStartTips(v ? 1 : 0); });
        });
        connect(on ? caution.on : caution.off, &QCheckBox::clicked, this, [this, caution, on] {
            storePreference(caution, on, [](ProgramState& s, bool v) { s.options.setScanCaution(v ? 1 : 0); });
        });
    }
}

// The frame and both boxes are children of the dialog, so all places are in dialog units from its
// corner: the Automatic Seek frame at (7, 7) puts Yes at (19, 23) and No at (19, 41).
CSetupProcess::Pair CSetupProcess::addPair(const char* group, const char* onText, const char* offText,
                                           const char* name, int left, int top)
{
    const DialogUnits du(*this);
    auto* frame = new QGroupBox(QString::fromUtf8(group), this);
    frame->setAccessibleName(frame->title());
    du.place(frame, left, top, 116, 54);
    Pair pair{new QCheckBox(QString::fromUtf8(onText), this), new QCheckBox(QString::fromUtf8(offText), this)};
    pair.on->setObjectName(QString::fromUtf8(name) + QStringLiteral("On"));
    pair.off->setObjectName(QString::fromUtf8(name) + QStringLiteral("Off"));
    for (QCheckBox* b : {pair.on, pair.off})
        b->setAccessibleName(frame->title() + QStringLiteral(" ") + b->text());
    du.place(pair.on, left + 12, top + 16, 90, 10);
    du.place(pair.off, left + 12, top + 34, 90, 10);
    return pair;
}

// The three search modes, the one in force (as just set) checked; a choice
// is in force at once, for this run.
void CSetupProcess::addSearchModeChoice()
{
    const DialogUnits du(*this);
    auto* frame = new QGroupBox(QStringLiteral("Search Mode"), this);
    frame->setAccessibleName(frame->title());
    du.place(frame, 7, 128, 240, 30);
    struct Choice {
        const char* text;
        const char* name;
        int mode;
    };
    const Choice choices[] = {{"Extended Search Mode", "extendedSearch", kExtended},
                              {"Expedited Search Mode", "expeditedSearch", kExpedited},
                              {"Likely Errors Search Mode", "likelyErrorsSearch", kLikelyErrors}};
    // The radios are children of the frame, so each place, given in dialog coordinates, is shifted
    // by the frame's position; they start at 13, 91 and 169, each 76 wide with 2 units between.
    int left = 13;
    for (const Choice& choice : choices) {
        auto* radio = new QRadioButton(QString::fromUtf8(choice.text), frame);
        radio->setObjectName(QString::fromUtf8(choice.name));
        radio->setAccessibleName(radio->text());
        radio->setChecked(st_.searchMode == choice.mode);
        du.place(radio, left, 142, 76, 10);
        radio->move(radio->pos() - frame->pos());
        const int mode = choice.mode;
        connect(radio, &QRadioButton::clicked, this, [this, mode] { st_.searchMode = mode; });
        left += 78;
    }
}

// findChild searches all descendants, so the radios inside the frame are found; it returns null
// when no child has the name.
QRadioButton* CSetupProcess::searchModeChoice(const char* objectName) const
{
    return findChild<QRadioButton*>(QString::fromUtf8(objectName));
}

QCheckBox* CSetupProcess::box(const char* objectName) const
{
    return findChild<QCheckBox*>(QString::fromUtf8(objectName));
}

void CSetupProcess::tick(const Pair& pair, bool on)
{
    pair.on->setChecked(on);
    pair.off->setChecked(!on);
}

void CSetupProcess::storePreference(const Pair& pair, bool on, void (*set)(ProgramState&, bool))
{
    set(st_, on);
    tick(pair, on);
    (void)Transfer_Options(st_, 1);  // a failed write is not reported; the value stays for the run
}

void CSetupProcess::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vx::ui
