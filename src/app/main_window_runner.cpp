#include "common/program_state.h"

#include "app/main_window_runner.h"
#include "options/options_sheet.h"
#include "process_document/process.h"

#include <QFile>
#include <QFileDialog>
#include <QString>

namespace vx {

std::string Choose_Document_With_Dialog(QWidget* parent)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, QStringLiteral("Open a document to check"), QString(),
        QStringLiteral("Documents (*.txt *.md *.docx *.odt);;Word documents (*.docx);;OpenDocument texts (*.odt);;"
                       "Text files (*.txt *.md)"));
    return QFile::encodeName(path).toStdString();  // the name's bytes on disk
}

int Run_Main_Window(ProgramState& st, const std::string& documentPath, const DocumentChooser& chooser)
{
    std::string path = documentPath;
    if (path.empty() && chooser)
        path = chooser();
    ui::Process window(st);
    window.optionsSheet = [](ProgramState& state, QWidget* owner) { Run_Options_Sheet(state, owner); };
    window.OnInitDialog();
    if (!path.empty())
        window.Open_Document(path);
    if (window.ended())  // the document could not reach the component
        return window.result();
    return window.exec();
}

}  // namespace vx
