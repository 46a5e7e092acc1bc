/*
 * Prepares the boxes that show route text, with a fixed-pitch settings font, no wrapping and a
 * minimum size set by a grid of columns and lines.
 */
#include "routes/ui/route_text_box.h"

#include <QFontMetrics>
#include <QPlainTextEdit>

#include "common/settings.h"

namespace {

constexpr int kColumns = 84;  // an 80-character line with room for the scroll bar
constexpr int kLines = 16;

}  // namespace

void SetUpRouteTextBox(QPlainTextEdit& box, const Settings& settings) {
    QFont font(QString::fromStdString(settings.Font2_name));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    box.setFont(font);
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(font);
    // With a fixed-pitch font every character is as wide as M, so the width is 84 columns; the
    // height is 16 line spacings.
    box.setMinimumSize(metrics.horizontalAdvance(QString(kColumns, 'M')), metrics.lineSpacing() * kLines);
}

QString RouteTextForBox(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    return shown;
}
