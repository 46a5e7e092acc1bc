/*
 * Two entries are the same road when their trimmed names match and are not blank.
 */
#include "routes/same_road.h"

#include "common/numtext.h"

bool SameRoadAsBefore(const RoadEntry& from, const RoadEntry& to) {
    const std::string name = Trim(from.Name);
    return !name.empty() && name == Trim(to.Name);
}
