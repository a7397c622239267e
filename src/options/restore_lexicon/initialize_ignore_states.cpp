/*
 * Shows a small dialog with the active lexicon's name and three check boxes that act as one
 * choice: unmark, check mark or red X. Clicking a box ticks only that box and asks a Yes/No
 * warning through st_.showBox. Yes sets confirmed_ and starts the progress animation with the
 * completion text. No clears both the choice and the tick. "Done" asks once more for a chosen
 * state, while Cancel, Escape and the close box clear the choice. The dialog never touches the
 * ignore bytes; its caller reads chosenState() and confirmed() after it closes.
 */
#include "options/restore_lexicon/initialize_ignore_states.h"

#include "common/program_state.h"
#include "controls/progress_ctrl.h"
#include "controls/tool_tip_ctrl.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vx {
namespace {

// Each of these four tables is indexed by state - 1, so its entries must stay in the order of
// kInitialUnmark, kInitialCheckMark and kInitialRedX.
const char* const kBoxTexts[3] = {"Unmark all words to Never Ignore", "Check Mark all words to Ignore or Quick Search",
                                  "Red X all words to Always Ignore"};
const char* const kBoxTips[3] = {"Click to Unmark all words in active lexicon.",
                                 "Click to Check all words in active lexicon.",
                                 "Click to Red X all words in active lexicon."};
const char* const kStateLines[3] = {
    "All Ignore boxes will be UNMARKED indicating NEVER IGNORE in lexicon ",
    "All Ignore boxes will be CHECK MARKED indicating IGNORE ON EXPEDITED SEARCH in lexicon ",
    "All Ignore boxes will be RED X'd indicating ALWAYS IGNORE in lexicon ",
};
const char* const kCompletionEndings[3] = {" will be set to Unmarked when done.", " will be set to Checked when done.",
                                           " will be set to Red X'd when done."};

bool Valid_Choice(int state) { return state >= kInitialUnmark && state <= kInitialRedX; }

}  // namespace

// A state outside 1 to 3 gives an empty string, which keeps the table lookup in range. For state 3
// and the mode "Work", the middle line reads "All Ignore boxes will be RED X'd indicating ALWAYS
// IGNORE in lexicon Work".
QString CInitialize_Ignore_States::WarningText(int state, const QString& modeName)
{
    if (!Valid_Choice(state))
        return {};
    return QStringLiteral("THIS ACTION WILL CHANGE THE STATE OF ALL WORDS IN THIS LEXICON AND CANNOT BE UNDONE!\n") +
           QString::fromLatin1(kStateLines[state - 1]) + modeName +
           QStringLiteral("\nAre you sure you want to proceed?");
}

QString CInitialize_Ignore_States::CompletionText(int state, const QString& modeName)
{
    if (!Valid_Choice(state))
        return {};
    // For state 1 and the mode "Work", this gives "All Words in lexicon Work will be set to
    // Unmarked when done."
    return QStringLiteral("All Words in lexicon ") + modeName + QString::fromLatin1(kCompletionEndings[state - 1]);
}

CInitialize_Ignore_States::CInitialize_Ignore_States(ProgramState& st, const QString& modeName,
                                                     DialogServices services, QWidget* parent)
    : QDialog(parent), st_(st), services_(std::move(services)), modeName_(modeName)
{
    setWindowTitle(QStringLiteral("Initialize Ignore States"));
    setAccessibleName(QStringLiteral("Initialize Ignore States"));

    auto* nameLabel = new QLabel(QStringLiteral("Active Lexicon"), this);
    name_ = new QLineEdit(modeName, this);
    name_->setReadOnly(true);  // only shows which lexicon changes
    name_->setAccessibleName(QStringLiteral("Active Lexicon"));
    nameLabel->setBuddy(name_);

    auto* group = new QGroupBox(QStringLiteral("Set Initial Ignore States"), this);
    auto* groupLayout = new QVBoxLayout(group);
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(kBoxTexts[i]), group);
        box->setAccessibleName(QString::fromLatin1(kBoxTexts[i]));
        groupLayout->addWidget(box);
        boxes_[static_cast<size_t>(i)] = box;
        // Box index i (0 to 2) maps to state i + 1, matching the InitialState values.
        connect(box, &QCheckBox::clicked, this, [this, i] { OnChooseState(i + 1); });
    }

    progress_ = new CProgressCtrl(this);
    progress_->setAccessibleName(QStringLiteral("Progress"));

    help_ = new QPushButton(QStringLiteral("Help"), this);
    help_->setAccessibleName(QStringLiteral("Help"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setAccessibleName(QStringLiteral("Cancel"));
    done_ = new QPushButton(QStringLiteral("Done"), this);
    done_->setAccessibleName(QStringLiteral("Done"));
    done_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help_);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addStretch();
    buttons->addWidget(done_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel);
    layout->addWidget(name_);
    layout->addWidget(group);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(help_, &QPushButton::clicked, this, [this] { services_.showHelp(this, kInitializeHelpContext); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);

    // Tool tips are turned on only when the program's tool-tip option is nonzero.
    auto* tips = new CToolTipCtrl(st_.options.toolTips() != 0, this);
    for (int i = 0; i < 3; ++i)
        tips->AddTool(boxes_[static_cast<size_t>(i)], QString::fromLatin1(kBoxTips[i]));
    tips->AddTool(name_, QStringLiteral("Name of Active lexicon"));
    tips->AddTool(help_, QStringLiteral("Click to Access Help text."));
    tips->AddTool(cancel_, QStringLiteral("Click to Cancel operation."));
    tips->AddTool(done_, QStringLiteral("Click when Done."));
    // No box has i + 1 equal to kInitialNone, so every box starts unticked.
    setTicks(kInitialNone);
}

// A QCheckBox toggles itself before clicked fires, so this resets all three boxes and makes them
// behave like radio buttons. Clicking an already ticked box ticks it again instead of clearing it.
void CInitialize_Ignore_States::setTicks(int state)
{
    for (int i = 0; i < 3; ++i)
        boxes_[static_cast<size_t>(i)]->setChecked(i + 1 == state);
}

bool CInitialize_Ignore_States::askToProceed(int state)
{
    // The warning is converted with toStdString, which yields UTF-8, and the answer counts only
    // when it is exactly Yes.
    const BoxAnswer answer = st_.showBox({WarningText(state, modeName_).toStdString(), "Warning", BoxIcon::Warning,
                                          BoxButtons::YesNo, 1});
    return answer == BoxAnswer::Yes;
}

void CInitialize_Ignore_States::OnChooseState(int state)
{
    if (!Valid_Choice(state))
        return;
    chosen_ = state;
    setTicks(state);
    // On Yes, the progress control animates toward the completion text. The caller still applies
    // the change only after "Done".
    if (askToProceed(state)) {
        confirmed_ = true;
        progress_->Start(CompletionText(state, modeName_));
        return;
    }
    // On No, any earlier confirmed choice is dropped too, and since setTicks already cleared the
    // other boxes, no box stays ticked.
    confirmed_ = false;
    chosen_ = kInitialNone;
    stateBox(state)->setChecked(false);
}

void CInitialize_Ignore_States::accept()
{
    // With no valid choice, "Done" closes without a question and chosen_ stays kInitialNone.
    // Answering No here drops the choice, but the dialog still closes with OK.
    if (Valid_Choice(chosen_)) {
        if (askToProceed(chosen_))
            confirmed_ = true;
        else
            chosen_ = kInitialNone;
    }
    QDialog::accept();
}

void CInitialize_Ignore_States::reject()
{
    // Both fields are cleared so that a caller reading them after Cancel sees that nothing was
    // chosen.
    chosen_ = kInitialNone;
    confirmed_ = false;
    QDialog::reject();
}

void CInitialize_Ignore_States::keyPressEvent(QKeyEvent* event)
{
    // F1 goes through the Help button, so the help hook is called in only one place.
    if (event->key() == Qt::Key_F1) {
        help_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vx
