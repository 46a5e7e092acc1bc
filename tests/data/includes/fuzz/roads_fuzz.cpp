#include <routes/tracing.h>
#include "platform/picture_box.h"
#include "roads/road_files.h"
#include <vector>
