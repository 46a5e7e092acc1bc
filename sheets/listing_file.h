#pragma once
#include <string>
#include <vector>

#include "common/problem.h"
#include "common/road_model.h"
#include "common/session.h"
#include "common/track.h"
#include "common/units.h"

// The listing file of a route sheet: a head naming the route, its start crossroad and start road, one
// line per turn ("R", "L", "U" or "S" as the route's geometry turns there), named crossing or landmark
// ("X") and stay on a road ("S"), the "END" line, and the legend. The rider edits it in the text editor
// before printing.

// The head's column line and the legend at the foot.
inline const char* const kListingColumns = " GO  TOTAL TURN ROAD NAME";
inline const char* const kListingLegend = "R=Right, L=Left, X=Cross, U=Uturn, S=straight";

// The lines of the listing file of the traced route `track`: `title` is the title the main window
// shows, `number` the route's six-character number. A track of two points or fewer lists no turns.
// Distances and the climbing are in `units`: the file is the rider's text to edit and print.
std::vector<std::string> ListingLines(const TrackState& track, const RoadDatabase& roads,
                                      const std::string& number, const std::string& title,
                                      UnitSystem units = UnitSystem::Imperial);

// The file's bytes: the lines ended by CR LF.
std::string ListingBytes(const TrackState& track, const RoadDatabase& roads, const std::string& number,
                         const std::string& title, UnitSystem units = UnitSystem::Imperial);

// One turn line: go "F4.1", total "F6.1", the six-character turn field, the 25-character name. A distance
// too wide for its field is written in full rather than left out, so the line still says it.
std::string ListingTurnLine(double go, double total, const std::string& turn, const std::string& name);

// The listing file proposed for route `route` (1-based): the listing directory, the route's number and
// ".txt".
std::string DefaultListingName(const Session& session, int route);

// The listing file of route `route`: the one last chosen for it, else the proposed one.
std::string ListingNameFor(const Session& session, int route);

// Writes the listing file of the shown route to `path` (through a temporary file). The problem's text
// is the system's reason when it cannot be written.
Outcome WriteListingFile(const Session& session, const std::string& title, const std::string& path);
