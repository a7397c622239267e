/*
 * Applies one button code to a widget by testing its bits in a fixed order, so a later bit wins.
 * For example, code 3 shows and then hides the button, and code 9 shows it and leaves it disabled.
 */
#include "process_document/button_states.h"

#include <QWidget>

namespace vx::ui {

void Apply_Button_Code(QWidget* button, int code)
{
    if (code & kShow)
        button->setVisible(true);
    if (code & kHide)
        button->setVisible(false);
    if (code & kShowEnable) {
        if (button->isHidden())
            button->setVisible(true);
        if (!button->isEnabled())
            button->setEnabled(true);
    }
    if (code & kShowDisable) {
        if (button->isHidden())
            button->setVisible(true);
        if (button->isEnabled())
            button->setEnabled(false);
    }
}

}  // namespace vx::ui
