#pragma once
#include <string>
#include <vector>

#include "common/route_model.h"

// What the route sheet window remembers while the program runs (not stored in the routes file).
struct SheetState {
    // Listing_Name[r]: the listing file last used for route r (1-based); empty until one is chosen.
    std::vector<std::string> Listing_Name = std::vector<std::string>(kMaxRoutes + 1);
};
