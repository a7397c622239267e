// Verbatrix: a diction checker that works beside a word processor.
#include "app/verbatrix_app.h"
#include "common/program_state.h"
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
    app.InitInstance();
    return 0;
}
