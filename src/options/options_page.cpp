/*
 * Gives each options page the services it shares with the sheet: modal dialogs and help go through
 * the COptions it belongs to, and tool tips go through one CToolTipCtrl per page.
 */
#include "options/options_page.h"

#include "common/program_state.h"
#include "controls/tool_tip_ctrl.h"
#include "options/options_sheet.h"

namespace vx {

OptionsPage::OptionsPage(ProgramState& st, COptions& sheet, const QString& caption)
    : QWidget(nullptr), st_(st), sheet_(sheet), caption_(caption),
      tips_(new CToolTipCtrl(st.options.toolTips() != 0, this))
{
    setAccessibleName(caption);
}

int OptionsPage::runDialog(QDialog& dialog) const { return sheet_.runDialog(dialog); }

void OptionsPage::showHelp(int context)
{
    // No help opens while the sheet's showHelp is empty.
    if (sheet_.showHelp)
        sheet_.showHelp(this, context);
}

void OptionsPage::setTip(QWidget* control, const QString& text) { tips_->AddTool(control, text); }

void OptionsPage::setTip(QWidget* control, std::function<QString()> request)
{
    tips_->AddTool(control, std::move(request));
}

void OptionsPage::endOnFailure(int code)
{
    // A code of 0 means success, and the call returns normally.
    if (code != 0)
        Fatal_Error_Box(st_, code);
}

}  // namespace vx
