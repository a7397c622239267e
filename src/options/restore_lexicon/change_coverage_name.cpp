/*
 * Runs the Setup Custom Lexicons dialog over the mode names read into names_ and over the coverage
 * files. Copy puts one mode's coverage file over a custom mode's file after four checks, then
 * reloads the active mode's ignore states. Change Name edits names_ through CModify_Coverage_Name
 * and recaptions that mode, and Initialize Ignore States applies the state chosen in
 * CInitialize_Ignore_States to the active mode. Only Done, through accept, writes names_ back to
 * the mode-names file. The row to rename lives in st_.searchConfig.renameRow, so it outlives one
 * run of the dialog.
 */
#include "options/restore_lexicon/change_coverage_name.h"

#include "common/file_transaction.h"
#include "controls/progress_ctrl.h"
#include "controls/tool_tip_ctrl.h"
#include "common/program_state.h"
#include "options/restore_lexicon/initialize_ignore_states.h"
#include "options/restore_lexicon/modify_coverage_name.h"
#include "platform/codepage.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vx {
namespace {

// Shows the wait cursor for its scope and restores it on every way out, including the early return
// in OnCopy.
struct WaitCursor {
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

constexpr const char* kChooseBoth =
    "You must select both \na 'Copy From' lexicon \nand a 'Copy To' lexicon.\nPlease try again.";
constexpr const char* kSameLexicon =
    "The 'Copy To' lexicon\ncannot be the same\nas the 'Copy From' lexicon.\nPlease try again.";
constexpr const char* kCopyWarning =
    "This action will change the state of all words\n"
    "in the 'Copy To' lexicon you have selected!\n"
    "\nTHIS OPERATION CANNOT BE UNDONE!\n"
    "\nAre you sure you want to proceed?";

// Modes kFirstCustomMode to kLastActiveMode are custom: only they are copy targets and can be
// renamed, while lower modes appear only as copy sources.
bool Is_Custom_Mode(int mode) { return mode >= kFirstCustomMode && mode <= kLastActiveMode; }

}  // namespace

CChange_Coverage_Name::CChange_Coverage_Name(ProgramState& st, DialogServices services, QWidget* parent)
    : QDialog(parent), st_(st), services_(std::move(services))
{
    setWindowTitle(QStringLiteral("Setup Custom Lexicons"));
    setAccessibleName(QStringLiteral("Setup Custom Lexicons"));
    // Every rename goes into names_, and the names reach the file only when accept runs.
    Read_Mode_Names(st_, names_);

    // "Copy Lexicon": the copy-from column (all eight modes) and, level with
    // the custom modes, the copy-to column.
    auto* copyGroup = new QGroupBox(QStringLiteral("Copy Lexicon"), this);
    auto* grid = new QGridLayout(copyGroup);
    grid->addWidget(new QLabel(QStringLiteral("Copy From"), copyGroup), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Copy To"), copyGroup), 0, 1);
    // Modes count from 1 and sit on grid row mode, below header row 0, so both boxes of a custom
    // mode share a row. from_ is indexed by mode - 1 and to_ by mode - kFirstCustomMode.
    for (int mode = 1; mode <= kLastActiveMode; ++mode) {
        auto* box = new QCheckBox(copyGroup);
        from_[static_cast<size_t>(mode - 1)] = box;
        grid->addWidget(box, mode, 0);
        // clicked fires only for user clicks, so the setChecked calls in OnCopyFrom and OnCopyTo
        // do not come back here.
        connect(box, &QCheckBox::clicked, this, [this, mode] { OnCopyFrom(mode); });
        if (Is_Custom_Mode(mode)) {
            auto* target = new QCheckBox(copyGroup);
            to_[static_cast<size_t>(mode - kFirstCustomMode)] = target;
            grid->addWidget(target, mode, 1);
            connect(target, &QCheckBox::clicked, this, [this, mode] { OnCopyTo(mode); });
        }
    }
    copy_ = new QPushButton(QStringLiteral("Copy"), copyGroup);
    copy_->setAccessibleName(QStringLiteral("Copy"));
    // The Copy button sits one row below the last mode and spans both columns.
    grid->addWidget(copy_, kLastActiveMode + 1, 0, 1, 2, Qt::AlignHCenter);

    auto* namesGroup = new QGroupBox(QStringLiteral("Change Lexicon Names"), this);
    auto* namesLayout = new QVBoxLayout(namesGroup);
    list_ = new QListWidget(namesGroup);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAccessibleName(QStringLiteral("Custom lexicon names"));
    changeName_ = new QPushButton(QStringLiteral("Change Name"), namesGroup);
    changeName_->setAccessibleName(QStringLiteral("Change Name"));
    initialize_ = new QPushButton(QStringLiteral("Initialize Ignore States"), namesGroup);
    initialize_->setAccessibleName(QStringLiteral("Initialize Ignore States"));
    namesLayout->addWidget(list_);
    namesLayout->addWidget(changeName_);
    namesLayout->addWidget(initialize_);

    progress_ = new CProgressCtrl(this);
    progress_->setAccessibleName(QStringLiteral("Progress"));

    help_ = new QPushButton(QStringLiteral("Help"), this);
    help_->setAccessibleName(QStringLiteral("Help"));
    done_ = new QPushButton(QStringLiteral("Done"), this);
    done_->setAccessibleName(QStringLiteral("Done"));
    done_->setDefault(true);

    auto* groups = new QHBoxLayout;
    groups->addWidget(copyGroup);
    groups->addWidget(namesGroup);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help_);
    buttons->addStretch();
    buttons->addWidget(done_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(progress_);
    layout->addLayout(buttons);

    connect(copy_, &QPushButton::clicked, this, &CChange_Coverage_Name::OnCopy);
    // Only a row the user selects is the rename row: keyboard focus alone
    // makes a row current without selecting it.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        if (!selected.isEmpty())
            OnSelectRenameRow(list_->row(selected.front()));
    });
    connect(changeName_, &QPushButton::clicked, this, &CChange_Coverage_Name::OnChangeName);
    connect(initialize_, &QPushButton::clicked, this, &CChange_Coverage_Name::OnInitialize);
    connect(help_, &QPushButton::clicked, this, [this] { services_.showHelp(this, kSetupCustomHelpContext); });
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);

    setTips();
    // A value of 0 means no mode is chosen yet, and OnCopy refuses to copy until both are set.
    copyFrom_ = 0;
    copyTo_ = 0;
    for (int mode = 1; mode <= kLastActiveMode; ++mode)
        captionMode(mode);
    // No row is selected: Change Name renames the row chosen last in this run.
    for (int mode = kFirstCustomMode; mode <= kLastActiveMode; ++mode)
        list_->addItem(shownName(mode));
    list_->setCurrentRow(-1);
    list_->clearSelection();
}

void CChange_Coverage_Name::setTips()
{
    // The dialog's own tool tips follow the same Tool Tips preference as the options pages.
    auto* tips = new CToolTipCtrl(st_.options.toolTips() != 0, this);
    auto tip = [tips](QWidget* w, const char* text) { tips->AddTool(w, QString::fromLatin1(text)); };
    tip(help_, "Click to Access Help text.");
    tip(list_, "Click to Select a Coverage file.");
    for (QCheckBox* box : from_)
        tip(box, "Click in Box to Select the Copy From lexicon.");
    for (QCheckBox* box : to_)
        tip(box, "Click in Box to Select the Copy To lexicon.");
    tip(done_, "Click when Done.");
    tip(copy_, "Click to Copy the selected From lexicon to the selected To lexicon.");
    tip(changeName_, "Click to Change Name of selected lexicon.");
}

QString CChange_Coverage_Name::shownName(int mode) const
{
    // Names are kept in code page 1252 and converted to UTF-8 for Qt.
    return QString::fromStdString(cp1252::toUtf8(Mode_Name(names_, mode)));
}

void CChange_Coverage_Name::captionMode(int mode)
{
    // The standard modes keep their own captions in the copy-from column.
    QString caption = shownName(mode);
    // Modes 1 and 2 have fixed captions. Every other mode shows its name from names_, in both
    // columns when it is custom.
    if (mode == 1)
        caption = QStringLiteral("Complete Standard");
    else if (mode == 2)
        caption = QStringLiteral("Abridged Standard");
    from_[static_cast<size_t>(mode - 1)]->setText(caption);
    from_[static_cast<size_t>(mode - 1)]->setAccessibleName(QStringLiteral("Copy from ") + caption);
    if (Is_Custom_Mode(mode)) {
        QCheckBox* target = copyToBox(mode);
        target->setText(caption);
        target->setAccessibleName(QStringLiteral("Copy to ") + caption);
    }
}

void CChange_Coverage_Name::OnCopyFrom(int mode)
{
    // The copy-from boxes act as one choice: a click on the checked box unchecks it, and the loop
    // checks it again, so only the clicked box stays checked.
    if (mode < 1 || mode > kLastActiveMode)
        return;
    copyFrom_ = mode;
    for (int m = 1; m <= kLastActiveMode; ++m)
        copyFromBox(m)->setChecked(m == mode);
}

void CChange_Coverage_Name::OnCopyTo(int mode)
{
    if (!Is_Custom_Mode(mode))
        return;
    copyTo_ = mode;
    for (int m = kFirstCustomMode; m <= kLastActiveMode; ++m)
        copyToBox(m)->setChecked(m == mode);
}

void CChange_Coverage_Name::OnCopy()
{
    // The checks run in this order: both modes chosen, different modes, a usable source file, then
    // the user's Yes. Each one that fails returns before any file is written.
    if (copyFrom_ == 0 || copyTo_ == 0) {
        st_.showBox({kChooseBoth, "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        return;
    }
    if (copyFrom_ == copyTo_) {
        st_.showBox({kSameLexicon, "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        return;
    }
    if (!Coverage_File_Usable(st_, copyFrom_)) {
        const std::string name = cp1252::toUtf8(Mode_Name(names_, copyFrom_));
        st_.showBox({"The lexicon '" + name + "' cannot be copied:\nits file " + Coverage_File_Name(copyFrom_) +
                         " is missing or damaged.\nNothing has been changed.",
                     "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        return;
    }
    if (st_.showBox({kCopyWarning, "Warning", BoxIcon::Warning, BoxButtons::YesNo, 1}) != BoxAnswer::Yes)
        return;

    {
        WaitCursor wait;
        progress_->HideCompletion();
        // On a failed copy, the wait cursor is restored as the block is left, and no completion is
        // started.
        if (!copyCoverage())
            return;
    }
    // The completion starts after the block, so the wait cursor is gone by the time it shows.
    progress_->Start(QStringLiteral("Lexicon has been copied...."));
    copy_->setFocus();
}

bool CChange_Coverage_Name::copyCoverage()
{
    // The active mode's states as they stand (an Initialize made in this
    // dialog included) go to its coverage file first, so that the reload
    // below brings them back instead of older ones.
    Save_Coverage(st_, st_.activeMode);
    // The source coverage file is copied over the target's file. If that fails, nothing is
    // reloaded and the counts stay as they were.
    if (!Copy_Data_File(st_, Coverage_File_Path(st_, copyFrom_), Coverage_File_Path(st_, copyTo_))) {
        st_.showBox({"The file " + Coverage_File_Name(copyTo_) + " could not be written.\nNothing has been copied.",
                     "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        return false;
    }
    // When copyTo_ is the active mode, this brings in the copied states; otherwise it reads back
    // what was just saved.
    Retrieve_Coverage(st_, st_.activeMode);
    // The states may have changed under the counts (a copy into the active mode).
    Count_Ignore_States(st_);
    return true;
}

void CChange_Coverage_Name::OnSelectRenameRow(int row)
{
    // Rows outside 0 to kCustomModeCount - 1 leave the earlier rename row in place.
    if (row >= 0 && row < kCustomModeCount)
        st_.searchConfig.renameRow = row;
}

void CChange_Coverage_Name::OnChangeName()
{
    // Uses the last row selected, in this run or an earlier one, not the list's current row.
    const int row = st_.searchConfig.renameRow;
    const int mode = row + kFirstCustomMode;
    CModify_Coverage_Name dialog(st_, names_, mode, this);
    if (services_.runDialog(dialog) == QDialog::Accepted) {
        // Only an accepted rename recaptions the mode's boxes and its list row.
        captionMode(mode);
        list_->item(row)->setText(shownName(mode));
    }
    // Restoring the current row would select it and emit itemSelectionChanged; the blocker keeps
    // that signal from reaching OnSelectRenameRow.
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(row);
}

void CChange_Coverage_Name::OnInitialize()
{
    CInitialize_Ignore_States dialog(st_, shownName(st_.activeMode), services_, this);
    // The dialog must be both accepted and confirmed before any state changes.
    if (services_.runDialog(dialog) != QDialog::Accepted || !dialog.confirmed())
        return;
    const int chosen = dialog.chosenState();
    // A choice outside kInitialUnmark to kInitialRedX changes nothing.
    if (chosen < kInitialUnmark || chosen > kInitialRedX)
        return;
    Apply_Initial_State(st_, chosen);
    st_.searchConfig.filterInUse = false;
}

void CChange_Coverage_Name::accept()
{
    // A write failure shows its error code in a box, and the dialog still closes. Escape and the
    // window's close button go to reject, which skips this write.
    if (const int rc = Write_Mode_Names(st_, names_); rc != 0)
        st_.showBox({"The lexicon names could not be written to " + std::string(kModeNamesFile) + " (error " +
                         std::to_string(rc) + ").",
                     "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
    QDialog::accept();
}

void CChange_Coverage_Name::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        // F1 acts as the Help button and opens the Setup Custom Lexicons help context.
        help_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vx
