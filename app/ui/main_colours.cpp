/*
 * Changes widgets' palettes: one fills the background, with auto-fill on so a plain widget paints
 * it; the other sets a text box's text and base.
 */
#include "app/ui/main_colours.h"

#include <QPalette>
#include <QWidget>

void PaintBackground(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetTextColours(QWidget* widget, const QColor& text, const QColor& base) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, base);
    widget->setPalette(p);
}
