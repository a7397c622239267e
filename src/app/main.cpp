// Verbatrix: a diction checker that works beside a word processor.
#include "common/program_state.h"

#include "app/main_window_runner.h"
#include "app/verbatrix_app.h"
#include "controls/qt_message_box.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verbatrix"));
    QApplication::setOrganizationName(QStringLiteral("Verbatrix"));

    vx::ProgramState state;
    vx::QtMessageBox boxes;
    state.boxes = &boxes;

    vx::CVerbatrixApp::Settings settings;
    const QStringList args = QApplication::arguments();
    // `verbatrix --writer` checks the document open in LibreOffice Writer.
    const bool writer = args.size() > 1 && args.at(1) == QStringLiteral("--writer");
    if (args.size() > 1 && !writer)
        settings.documentPath = args.at(1).toStdString();

    vx::CVerbatrixApp app(state, settings);
    app.runMainWindow = [writer](vx::ProgramState& st, const std::string& documentPath) {
        if (writer && !vx::Use_Writer_Backend(st))
            return 2;
        return vx::Run_Main_Window(st, documentPath, [&st] {
            return vx::Choose_Writer_Or_File(st, [] { return vx::Choose_Document_With_Dialog(); });
        });
    };
    app.InitInstance();
    return 0;
}
