#include "views/draw/draw_box.h"

DrawBox MeasureBox(const Canvas& c) {
    return {c.ScaleWidth(), c.ScaleHeight(), c.TextWidth("X"), c.TextHeight("X")};
}
