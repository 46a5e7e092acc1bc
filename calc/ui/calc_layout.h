#pragma once
#include <QSize>

struct CalcControls;

// Lays the window out in character cells of w x h pixels over an inner area of `inner` pixels: the
// calculator at the left, the two charts stacked at the right, the bike editor centred.
void LayOutCalcWindow(CalcControls& c, double w, double h, QSize inner);
