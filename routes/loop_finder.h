#pragma once
#include <string>
#include <vector>

#include "common/road_model.h"
#include "common/units.h"
#include "routes/planned_route.h"

// Loops on request: from a start crossroad, rides of about a given distance (and climbing) that come
// back to it, as different from each other and with as little riding of the same road twice as the
// network allows.

struct LoopRequest {
    RoutePoint start;
    double miles = 0;
    double feet = 0;  // 0: any climbing
    int count = 3;
    UnitSystem units = UnitSystem::Imperial;  // the units the rider asked in, for the messages
};

struct LoopProposal {
    std::vector<int16_t> pts;  // the working list, 9999 at the end
    double miles = 0;
    double climb = 0;
    double reuse = 0;  // share of the miles on roads ridden before in the loop
};

struct LoopResult {
    std::vector<LoopProposal> loops;  // best first; empty when none
    std::string problem;              // why there are none
};

// Within 10 % of the miles and, when asked, 20 % of the feet.
LoopResult FindLoops(const RoadDatabase& roads, const RoadGraph& graph, const LoopRequest& request);

// A loop's figures as the loop window and the title show them:
// "23.4 miles, 1234. ft climbing, 5 % on roads ridden twice" ("37.7 km, 376. m climbing, ..." in metric).
std::string LoopFiguresText(const LoopProposal& loop, UnitSystem units);
