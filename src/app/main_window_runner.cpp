/*
 * Picks the document to check at start-up and runs the main window on it. Choose_Writer_Or_File
 * and Use_Writer_Backend record the choice of Writer in st.componentProgId, and Run_Main_Window
 * reads it back through Using_Writer_Backend, so they must run before it. With Writer in use the
 * path stays empty and the window still opens a document.
 */
#include "common/program_state.h"

#include "app/main_window_runner.h"
#include "options/options_sheet.h"
#include "platform/com/registration.h"
#include "process_document/document_component.h"
#include "process_document/open_document_dialog.h"
#include "process_document/process.h"

namespace vx {

std::string Choose_Document_With_Dialog(const ProgramState& st, QWidget* parent)
{
    return ui::Choose_Document(st, parent, ui::ModalRunner(), ui::Browse_For_Document);
}

std::string Choose_Writer_Or_File(ProgramState& st, const DocumentChooser& fileChooser)
{
    // A non-empty name means Writer has a document open. Otherwise no question is asked and the
    // file chooser follows.
    const std::string name = Writer_Document_Name();
    if (!name.empty()) {
        const BoxAnswer answer = st.showBox({"Check the document open in LibreOffice Writer: " + name, "Verbatrix",
                                             BoxIcon::Question, BoxButtons::YesNo, 0});
        if (answer == BoxAnswer::Yes) {
            st.componentProgId = com::kWriterProgId;
            return {};
        }
    }
    // With no chooser given, the path is empty.
    return fileChooser ? fileChooser() : std::string();
}

bool Use_Writer_Backend(ProgramState& st)
{
    if (!Writer_Backend_Installed()) {
        st.showBox({"LibreOffice Writer is not installed.", "Problem", BoxIcon::Stop, BoxButtons::Ok, 0});
        return false;
    }
    st.componentProgId = com::kWriterProgId;
    return true;
}

int Run_Main_Window(ProgramState& st, const std::string& documentPath, const DocumentChooser& chooser)
{
    std::string path = documentPath;
    // The chooser is offered only when no path was given and Writer is not in use.
    if (path.empty() && !Using_Writer_Backend(st) && chooser)
        path = chooser();
    ui::Process window(st);
    window.optionsSheet = [](ProgramState& state, QWidget* owner) { Run_Options_Sheet(state, owner); };
    window.OnInitDialog();
    if (!path.empty() || Using_Writer_Backend(st))
        window.Open_Document(path);
    // When Open_Document has already ended the window, its result is returned without showing it.
    if (window.ended())  // the document could not reach the component
        return window.result();
    return window.exec();
}

}  // namespace vx
