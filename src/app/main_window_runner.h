#pragma once
// Start-up steps 13 to 15 as the desktop program runs them: the document to
// check (from the command line, or chosen in the desktop's file chooser), the
// main window run modally, its result handed back to start-up.
#include <functional>
#include <string>

class QWidget;

namespace vx {

struct ProgramState;

// Asks the user for a document; an empty path when none was chosen.
using DocumentChooser = std::function<std::string()>;

// The document chooser: the ten documents opened last, or the desktop's
// file chooser for .txt, .md, .docx and .odt documents.
std::string Choose_Document_With_Dialog(const ProgramState& st, QWidget* parent = nullptr);

// Runs the main window modally on the document (offering the chooser first
// when there is none) and returns the window's result: 1 OK, 2 Cancel. Cancel
// in the chooser opens the window without a document.
int Run_Main_Window(ProgramState& st, const std::string& documentPath, const DocumentChooser& chooser);

}  // namespace vx
