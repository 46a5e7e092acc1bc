#pragma once
#include "common/road_model.h"

// Whether going from road entry `from` onto road entry `to` keeps the rider on the road they are
// already on: the import numbers one street apart where it is split or broken, and a new number with
// the same name is no turn to announce.
bool SameRoadAsBefore(const RoadEntry& from, const RoadEntry& to);
