#include "views/draw/plan_view.h"
#include "common/canvas.h"
#include "views/ui/big_window.h"
