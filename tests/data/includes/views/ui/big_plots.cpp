#include "views/ui/big_plots.h"
#include "app/ui/main_window.h"
#include "big_window.h"
