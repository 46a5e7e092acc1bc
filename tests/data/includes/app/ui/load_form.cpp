#include "app/ui/main_window.h"
#include "tests/support/fake_platform.h"
