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
    if (args.size() > 1)
        settings.documentPath = args.at(1).toStdString();

    vx::CVerbatrixApp app(state, settings);
    app.runMainWindow = [](vx::ProgramState& st, const std::string& documentPath) {
        return vx::Run_Main_Window(st, documentPath, [&st] { return vx::Choose_Document_With_Dialog(st); });
    };
    app.InitInstance();
    return 0;
}
