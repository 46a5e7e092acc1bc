#include "routes/tracing.h"
#include "platform/picture_box.h"
