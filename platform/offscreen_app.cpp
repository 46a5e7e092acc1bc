/*
 * Makes the single GUI application that a program without windows needs, once. It draws off screen
 * unless QT_QPA_PLATFORM already names a platform.
 */
#include "platform/offscreen_app.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    qInstallMessageHandler(QuietQtMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so both are static and outlive it.
    static int argc = 1;
    static char name[] = "routewright";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
