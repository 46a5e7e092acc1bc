// Routewright: start-up of the application.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/command_line.h"
#include "app/home_folder.h"
#include "app/ui/controllers.h"
#include "app/ui/main_window.h"
#include "common/session.h"
#include "platform/help_window.h"
#include "platform/printers.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_editor.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends through Exit_program only; windows come and go while options run.
    app.setQuitOnLastWindowClosed(false);

    std::vector<std::string> args;
    // mid(1) drops the program name, since ParseCommandLine takes only the arguments after it.
    for (const QString& a : app.arguments().mid(1)) args.push_back(a.toStdString());
    auto commandLine = ParseCommandLine(args, QDir::currentPath().toStdString());
    if (!commandLine) {
        std::fprintf(stderr, "usage: routewright [--home DIR]\n");
        // Bad usage exits with status 2, apart from status 1 for a home that is not a directory.
        return 2;
    }
    if (!commandLine->homeGiven) {
        // A start from the desktop menu: the rider's own folder, made from the example region once.
        const HomeEnvironment env{qEnvironmentVariable("RW_HOME").toStdString(),
                                  QDir::homePath().toStdString(), QDir::currentPath().toStdString()};
        commandLine->home = ChooseHome(env);
        const auto examples = ExampleFolders(QCoreApplication::applicationDirPath().toStdString(),
                                             RW_INSTALLED_DATA, RW_SOURCE_EXAMPLE, RW_SOURCE_MAPS);
        // A folder that could not be made or filled is only reported; the directory check below
        // decides whether start-up goes on.
        if (const auto problem = MakeHomeFolder(commandLine->home, examples))
            std::fprintf(stderr, "routewright: %s\n", problem->c_str());
    }
    // A --home directory is never created, so one that does not exist stops the program here.
    if (!QFileInfo(QString::fromStdString(commandLine->home)).isDir()) {
        std::fprintf(stderr, "routewright: no such directory: %s\n", commandLine->home.c_str());
        return 1;
    }

    Session session;
    session.home = commandLine->home;
    QtDialogs dialogs;
    QtEditor editor;
    HelpWindow help;
    Platform platform{dialogs, editor, help};
    Printers printers(session, dialogs);
    RW_form form(session, platform, printers);
    dialogs.setParent(&form);
    AttachControllers(form);
    // Queued, so an ended signal raised before exec() starts still quits once the event loop runs.
    QObject::connect(&form, &RW_form::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // Load_Form can end the program at once, and the event loop is then never entered.
    if (form.Load_Form() == StartOutcome::EndProgram) return 0;
    return app.exec();
}
