#include "common/ui/option_host.h"
#include "platform/picture_box.h"
#include "routes/tracing.h"
#include "views/ui/route_views.h"
