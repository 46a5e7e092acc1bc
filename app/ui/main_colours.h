#pragma once
#include <QColor>

class QWidget;

// Colours of the main window.
// The pale light green of the desktop colour picker: palette colour 10 (0, 255, 0) behind every
// control all day is glaring, and nothing draws on this background that relies on the exact value.
inline const QColor kLightGreen(192, 255, 192);  // window background
inline const QColor kPaleYellow(255, 255, 192);  // prompt lines and the title box
inline const QColor kTitleText(0, 0, 128);       // blue (palette colour 1)

// Fills the widget's background with a colour.
void PaintBackground(QWidget* widget, const QColor& colour);
// Text and base colours of a text box.
void SetTextColours(QWidget* widget, const QColor& text, const QColor& base);
