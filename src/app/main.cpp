// Verbatrix: a diction checker that works beside a word processor.
#include "common/program_state.h"

#include "app/main_window_runner.h"
#include "app/verbatrix_app.h"
#include "controls/qt_message_box.h"

#include <QApplication>

#include <string_view>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verbatrix"));
    QApplication::setOrganizationName(QStringLiteral("Verbatrix"));

    vx::ProgramState state;
    vx::QtMessageBox boxes;
    state.boxes = &boxes;

    vx::CVerbatrixApp::Settings settings;
    // The document's name as its bytes (QApplication has taken its own
    // options out of argv), so that a name that is not UTF-8 opens that file.
    // `verbatrix --writer` checks the document open in LibreOffice Writer.
    const bool writer = argc > 1 && std::string_view(argv[1]) == "--writer";
    if (argc > 1 && !writer)
        settings.documentPath = argv[1];

    vx::CVerbatrixApp app(state, settings);
    app.runMainWindow = [writer](vx::ProgramState& st, const std::string& documentPath) {
        if (writer && !vx::Use_Writer_Backend(st))
            return 2;
        return vx::Run_Main_Window(st, documentPath, [&st] {
            return vx::Choose_Writer_Or_File(st, [&st] { return vx::Choose_Document_With_Dialog(st); });
        });
    };
    app.InitInstance();
    return 0;
}
