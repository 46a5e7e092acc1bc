#pragma once
#include "common/track.h"
#include "views/view_state.h"
