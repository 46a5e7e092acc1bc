#pragma once

// Fonts and text measuring need a GUI application. Programs without windows (rwtool, the benchmarks)
// make one here, drawing off screen when no display is named; only Qt's critical and fatal messages
// reach standard error, so its notes do not mix with the program's own.
void EnsureGuiApplication();
