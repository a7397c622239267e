#include "options/options_page.h"

#include "common/program_state.h"
#include "options/options_sheet.h"

#include <algorithm>

namespace vx {

OptionsPage::OptionsPage(ProgramState& st, COptions& sheet, const QString& caption)
    : QWidget(nullptr), st_(st), sheet_(sheet), caption_(caption)
{
    setAccessibleName(caption);
}

int OptionsPage::runDialog(QDialog& dialog) const { return sheet_.runDialog(dialog); }

void OptionsPage::showHelp(int context)
{
    if (sheet_.showHelp)
        sheet_.showHelp(this, context);
}

void OptionsPage::setTip(QWidget* control, const QString& text)
{
    if (st_.options.toolTips() == 0)
        return;
    control->setToolTip(text);
    control->setToolTipDuration(4 * Default_Tip_Duration(text));
}

void OptionsPage::endOnFailure(int code)
{
    if (code != 0)
        Fatal_Error_Box(st_, code);
}

int Default_Tip_Duration(const QString& text)
{
    // How long a tool tip stays up when nothing else is asked for.
    return 10000 + 40 * std::max<int>(0, static_cast<int>(text.size()) - 100);
}

}  // namespace vx
