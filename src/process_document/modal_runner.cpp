/*
 * Hands a modal dialog to the set runner, or to its own exec().
 */
#include "process_document/modal_runner.h"

#include <QDialog>

namespace vx::ui {

int Run_Modal(const ModalRunner& runner, QDialog& dialog)
{
    if (runner)
        return runner(dialog);
    return dialog.exec();
}

}  // namespace vx::ui
