#pragma once
#include "common/ui/main_controls.h"

class QWidget;

// Creates every control inside `window` (the main window's drawing area), with its initial text.
MainControls BuildMainControls(QWidget* window);
