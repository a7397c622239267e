#pragma once
// Loads a panel text file (RTF, from the program folder) into a read-only
// rich text box; a file that cannot be read leaves the box empty.
#include <string>

class QTextEdit;

namespace vx::ui {

void Show_Panel_File(QTextEdit* box, const std::string& path);

}  // namespace vx::ui
