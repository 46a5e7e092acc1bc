/*
 * Starts the user's editor on a file, choosing the program from environment values read through
 * env_.
 */
#include "platform/qt_editor.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>

QtEditor::QtEditor()
    : env_([](const char* name) {
          const char* v = std::getenv(name);
          return std::string(v ? v : "");
      }) {}

std::string QtEditor::Program() const {
    for (const char* name : {"RW_EDITOR", "VISUAL"}) {
        std::string v = env_(name);
        if (!v.empty()) return v;
    }
    return "xdg-open";
}

bool QtEditor::Open(const std::string& path) {
    return QProcess::startDetached(QString::fromStdString(Program()),
                                   QStringList{QString::fromStdString(path)});
}
