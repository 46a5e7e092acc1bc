/*
 * Shows the program's message boxes, text prompts and file and folder choosers as modal Qt dialogs
 * over parent_, turning the platform-neutral button, icon and answer values into Qt's and back,
 * and converting strings between std::string and QString. Message texts pass through
 * MessageBoxText and file filters through FileDialogFilter before a dialog sees them. Each chooser
 * turns a cancelled dialog, which Qt reports as an empty result, into an empty optional.
 */
#include "platform/qt_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

namespace {

// MsgButtons::Ok, and any value the switch does not list, gives a box with a single OK button.
QMessageBox::StandardButtons standardButtons(MsgButtons b) {
    switch (b) {
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// MsgIcon::Exclamation maps to Qt's Warning icon; None and unlisted values give no icon.
QMessageBox::Icon boxIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Closing a box with the window's close button or Escape counts as its cancelling answer.
MsgAnswer answerFor(int clicked, MsgButtons buttons) {
    // exec() returns the standard button pressed. Any other value falls to the second switch,
    // which picks the answer from the box's button set: Ok for an OK-only box, No for Yes/No,
    // Cancel for the rest.
    switch (clicked) {
        case QMessageBox::Ok:
            return MsgAnswer::Ok;
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        case QMessageBox::Retry:
            return MsgAnswer::Retry;
        default:
            break;
    }
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        default:
            return MsgAnswer::Cancel;
    }
}

}  // namespace

QString MessageBoxText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // CR LF pairs are replaced before lone CRs; the other way round, "\r\n" would become two line
    // breaks. Example: "a\r\nb\rc" gives "a\nb\nc".
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString FileDialogFilter(const std::string& filter) {
    const QString f = QString::fromStdString(filter);
    if (!f.contains(QLatin1Char('|'))) return f;
    const QStringList parts = f.split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken as description/patterns pairs, and semicolons in the patterns become spaces:
    // "Images|*.png;*.jpg|All|*" gives "Images (*.png *.jpg);;All (*)". A trailing description
    // without patterns is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QLatin1String(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QLatin1String(";;"));
}

MsgAnswer QtDialogs::Message(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) {
    QMessageBox box(boxIcon(icon), QString::fromStdString(title), MessageBoxText(text),
                    standardButtons(buttons), parent_);
    // With plain text, markup-like characters in the message are shown as typed rather than read
    // as rich text.
    box.setTextFormat(Qt::PlainText);
    return answerFor(box.exec(), buttons);
}

std::optional<std::string> QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                               const std::string& initial) {
    bool ok = false;
    const QString value =
        QInputDialog::getText(parent_, QString::fromStdString(title), MessageBoxText(prompt),
                              QLineEdit::Normal, QString::fromStdString(initial), &ok);
    // ok is false when the prompt is cancelled; an accepted empty entry still returns an empty
    // string.
    if (!ok) return std::nullopt;
    return value.toStdString();
}

std::optional<std::string> QtDialogs::OpenFile(const std::string& title, const std::string& directory,
                                               const std::string& filter) {
    const QString file = QFileDialog::getOpenFileName(
        parent_, QString::fromStdString(title), QString::fromStdString(directory), FileDialogFilter(filter));
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
}

std::optional<std::vector<std::string>> QtDialogs::OpenFiles(const std::string& title,
                                                             const std::string& directory,
                                                             const std::string& filter) {
    const QStringList files = QFileDialog::getOpenFileNames(
        parent_, QString::fromStdString(title), QString::fromStdString(directory), FileDialogFilter(filter));
    // An empty list means the dialog was cancelled, so the result is never an empty vector.
    if (files.isEmpty()) return std::nullopt;
    std::vector<std::string> out;
    for (const QString& f : files) out.push_back(f.toStdString());
    return out;
}

std::optional<std::string> QtDialogs::ChooseFolder(const std::string& title, const std::string& directory) {
    const QString folder = QFileDialog::getExistingDirectory(parent_, QString::fromStdString(title),
                                                             QString::fromStdString(directory));
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

std::optional<std::string> QtDialogs::SaveFile(const std::string& title, const std::string& proposed,
                                               const std::string& filter) {
    const QString file = QFileDialog::getSaveFileName(
        parent_, QString::fromStdString(title), QString::fromStdString(proposed), FileDialogFilter(filter));
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
}
