#include "app/ui/main_window.h"
#include "platform/printers.h"
