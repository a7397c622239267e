#pragma once
// How the windows run their modal dialogs. The default runs the dialog's own
// event loop; a test installs a runner that fills in and closes the real
// dialog without a person, so every modal dialog can be answered.
#include <functional>

class QDialog;

namespace vx::ui {

using ModalRunner = std::function<int(QDialog&)>;

// Runs the dialog through the runner, or with exec() when none is set.
int Run_Modal(const ModalRunner& runner, QDialog& dialog);

}  // namespace vx::ui
