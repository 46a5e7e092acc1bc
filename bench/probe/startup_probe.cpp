// A program start measured from outside: `rw_startup_probe bare` shows a plain Qt main window,
// `rw_startup_probe HOME` starts Routewright's main window over HOME as the program does; either exits
// with 0 at its window's first paint (1 when the program ends or fails before it).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdlib>
#include <string>

#include "app/ui/controllers.h"
#include "app/ui/main_window.h"
#include "common/session.h"
#include "platform/help_window.h"
#include "platform/printers.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_editor.h"

namespace {

// Ends the process at the watched window's first paint.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The whole window as this paint draws it, children and all, then out: the program goes on
            // loading after its first frame, which is not part of the wait.
            static_cast<QWidget*>(watched)->grab();
            std::_Exit(0);
        }
        return false;
    }
};

int bare(QApplication& app, FirstPaint& watch) {
    QMainWindow window;
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.setCentralWidget(new QLabel("Routewright"));
    window.installEventFilter(&watch);
    window.showMaximized();
    return app.exec();
}

int routewright(QApplication& app, FirstPaint& watch, const std::string& home) {
    app.setQuitOnLastWindowClosed(false);
    Session session;
    session.home = home;
    QtDialogs dialogs;
    QtEditor editor;
    HelpWindow help;
    Platform platform{dialogs, editor, help};
    Printers printers(session, dialogs);
    RW_form form(session, platform, printers);
    dialogs.setParent(&form);
    AttachControllers(form);
    form.installEventFilter(&watch);
    if (form.Load_Form() == StartOutcome::EndProgram) return 1;
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    QApplication app(argc, argv);
    FirstPaint watch;
    const std::string what = argv[1];
    return what == "bare" ? bare(app, watch) : routewright(app, watch, what);
}
