/*
 * Builds the options sheet as a tab bar over a stacked widget, which holds one placeholder per tab
 * until ensurePage swaps in the page made by that tab's factory. Every tab change goes through
 * OnTabSelected: first the leaving page's OnKillActive, then making the page on first use with its
 * OnInitDialog, then showing it and calling its OnSetActive. Run_Options_Sheet owns the sheet for
 * one modal run and calls Close_Options_Sheet once the sheet is destroyed.
 */
#include "options/options_sheet.h"

#include "common/program_state.h"
#include "controls/help_dialog.h"
#include "options/return_to_verbatrix.h"
#include "process_document/dialog_units.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <algorithm>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace vx {

// The order must match the OptionsTab values and kTabTexts, because ensurePage indexes all three
// by tab.
PageFactories Default_Page_Factories()
{
    return {Make_Modify_Lexicon_Page, Make_Word_Groups_Page, Make_Configure_Search_Page, Make_Search_Results_Page,
            Make_Run_Verbatrix_Page};
}

OptionsPage* Make_Run_Verbatrix_Page(ProgramState& st, COptions& sheet)
{
    return new CReturn_To_Verbatrix(st, sheet);
}

namespace {

const char* const kTabTexts[kOptionsTabCount] = {"Modify Main Lexicon", "Define Word Groups", "Configure for Search",
                                                 "View Search Results", "Run Verbatrix"};

}  // namespace

COptions::COptions(ProgramState& st, QWidget* parent, PageFactories factories)
    : QDialog(parent), st_(st), factories_(std::move(factories))
{
    showHelp = [&st](QWidget* owner, int context) { Show_Help_Topic(st, owner, context); };
    setWindowTitle(QString::fromLatin1(kOptionsCaption));
    // No accessible name of its own: a window's accessible name is its caption.

    tabs_ = new QTabBar(this);
    tabs_->setAccessibleName(QStringLiteral("Options pages"));
    tabs_->setExpanding(false);
    stack_ = new QStackedWidget(this);
    for (const char* text : kTabTexts) {
        tabs_->addTab(QString::fromLatin1(text));
        stack_->addWidget(new QWidget(stack_));  // the page takes its place once made
    }

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setAccessibleName(QStringLiteral("Done"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setAccessibleName(QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    layout->addLayout(buttons);
    // Resizable and maximisable; never smaller than the pages' own size, which
    // follows the desktop's font.
    const ui::DialogUnits du(*this);
    // The pages get at least 480 by 250 dialog units, and the heights of the tab bar and the
    // button row are added on top.
    setMinimumSize(du.x(480), du.y(250) + tabs_->sizeHint().height() + ok_->sizeHint().height());
    resize(std::max(960, minimumWidth()), std::max(560, minimumHeight()));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);

    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) { OnTabSelected(tab); });
    connect(ok_, &QPushButton::clicked, this, [this] { OnDone(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

COptions::~COptions() = default;

void COptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tabs were added before currentChanged was connected, so the first tab's page is made and
    // activated here, on the first show.
    if (current_ < 0)
        OnTabSelected(tabs_->currentIndex());
}

void COptions::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F1) {
        QDialog::keyPressEvent(event);
        return;
    }
    OptionsPage* shown = currentPage();
    // Before any page exists, F1 opens the default topic (0) with the sheet itself as owner.
    if (showHelp)
        showHelp(shown ? static_cast<QWidget*>(shown) : this, shown ? shown->HelpContext() : 0);
}

void COptions::selectTab(int tab)
{
    // Without this step, selecting tab 0 before the first show would emit no currentChanged, and
    // no page would be made.
    if (current_ < 0)
        OnTabSelected(tabs_->currentIndex());  // the sheet opens on its first tab
    tabs_->setCurrentIndex(tab);
}

OptionsPage* COptions::ensurePage(int tab)
{
    const auto slot = static_cast<size_t>(tab);
    if (pages_[slot])
        return pages_[slot];
    // An empty factory, or one that returns null, leaves an empty page captioned like its tab.
    OptionsPage* made = factories_[slot] ? factories_[slot](st_, *this) : nullptr;
    if (!made)
        made = new CEmptyPage(st_, *this, QString::fromLatin1(kTabTexts[slot]));
    pages_[slot] = made;
    QWidget* placeholder = stack_->widget(tab);
    // Inserting at tab before removing the placeholder keeps the page at the stack index equal to
    // its tab.
    stack_->insertWidget(tab, made);
    stack_->removeWidget(placeholder);
    placeholder->deleteLater();
    // This runs after the page is recorded and in the stack, so currentPage already returns it.
    made->OnInitDialog();
    return made;
}

void COptions::OnTabSelected(int tab)
{
    // Ignores -1 (no tab) and a repeat of the current tab, so a page's leave step never runs for a
    // re-selection.
    if (tab < 0 || tab == current_)
        return;
    if (OptionsPage* left = currentPage())
        left->OnKillActive();
    // current_ changes before the page is made, so a selection of the same tab during its
    // OnInitDialog returns at once.
    current_ = tab;
    OptionsPage* shown = ensurePage(tab);
    if (!isVisible() && result() != 0)
        return;  // the page ended the sheet while it was made
    stack_->setCurrentIndex(tab);
    shown->OnSetActive();
}

void COptions::ShowSingleDoneButton()
{
    cancel_->hide();
    ok_->setText(QStringLiteral("Done"));
}

void COptions::OnDone()
{
    // Cancel goes straight to reject, so only Done runs the leave step.
    if (OptionsPage* shown = currentPage())
        shown->OnKillActive();
    accept();
}

void Close_Options_Sheet(ProgramState& st)
{
    if (st.lists.ownerPage == kOwnerModifyLexicon || st.lists.ownerPage == kOwnerConfigureSearch)
        Save_Coverage(st, st.activeMode);
}

int Run_Options_Sheet(ProgramState& st, QWidget* parent)
{
    st.sheet.findResult = kFindNotYet;
    st.lists.checkBoxLock = false;
    int result = 0;
    {
        COptions sheet(st, parent);
        result = sheet.exec();
    }
    Close_Options_Sheet(st);
    return result;
}

}  // namespace vx
