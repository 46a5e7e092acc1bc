#include "roads/road_files.h"
#include "app/settings_file.h"
