#include "sheets/listing_file.h"

#include <filesystem>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/textfile.h"
#include "common/utf8_text.h"
#include "routes/route_cues.h"
#include "views/number_pattern.h"
#include "views/track_extents.h"

namespace {

const std::string& EntryName(const RoadDatabase& roads, int entry) {
    static const std::string blank(25, ' ');
    return roads.ValidEntry(entry) ? roads.Road[static_cast<size_t>(entry)].Name : blank;
}

// The entry recorded at the road point behind track point i (0 when the track names no such point).
int EntryAt(const RoadDatabase& roads, const TrackState& track, int i) {
    const Road_Point* p = RoadPointBehind(roads, track.P[static_cast<size_t>(i)]);
    return p ? p->Id : 0;
}

std::string Field(double value, const std::string& code, size_t width) {
    std::string text = Ffix(value, code);
    if (text.empty()) text = FormatPattern(value, "0.0");
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

struct TurnLine {
    std::string turn;
    int entry = 0;
};

// The turn field of a road change: its direction as the legend spells it.
std::string TurnField(const TrackState& track, int i) {
    return std::string("   ") + TurnLetter(TurnAt(track, i)) + "  ";
}

// What point i of the track lists, given the road R the route is on; R moves on at a road change.
bool ListedAt(const TrackState& track, const RoadDatabase& roads, int i, int npts, int& road, TurnLine& out) {
    const TrackPoint& p = track.P[static_cast<size_t>(i)];
    const int id = EntryAt(roads, track, i);
    if (i == npts - 1) {
        out = {"  END ", id};
    } else if (p.Road != road) {
        road = p.Road;
        // A road left where it was joined (a turnaround) is one turn, listed with the road taken next.
        const TrackPoint& next = track.P[static_cast<size_t>(i + 1)];
        if (i + 1 < npts - 1 && next.Road != road && SamePlace(p, next)) return false;
        out = {TurnField(track, i), road};
    } else if (p.Pt == track.P[static_cast<size_t>(i - 1)].Pt) {
        // Staying on the road after a landmark, unless the route turns back there.
        out = {TurnAt(track, i) == CueTurn::UTurn ? "   U  " : "   S  ", road};
    } else if (id > 10 && IsNamedPlace(roads, id)) {
        // Ids 2..10 mark surveyed points, not entries: only crossroads and landmarks name a place.
        out = {"   X  ", id};
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string ListingTurnLine(double go, double total, const std::string& turn, const std::string& name) {
    return Field(go, "F4.1", 4) + Field(total, "F6.1", 6) + turn + PadRightUtf8(name, 25);
}

std::vector<std::string> ListingLines(const TrackState& track, const RoadDatabase& roads,
                                      const std::string& number, const std::string& title, UnitSystem units) {
    const int npts = TrackPointCount(track);
    const double length = npts > 0 ? track.P[static_cast<size_t>(npts)].Cum_Dist : 0;
    auto dist = [units](double miles) { return ToShown(units, Measure::Distance, miles); };
    std::vector<std::string> lines{
        title,
        number + ", " + FormatPattern(dist(length), "###0.0") + " " + UnitWord(units, Measure::Distance) +
            ", " + FormatPattern(ToShown(units, Measure::Height, track.Track_Climb), "####0.") +
            UnitWord(units, Measure::Height) + " of climbing",
        "", kListingColumns};
    int road = npts > 0 ? track.P[1].Road : 0;
    lines.push_back("       START AT " +
                    PadRightUtf8(EntryName(roads, npts > 0 ? EntryAt(roads, track, 1) : 0), 25));
    lines.push_back("       0.0      " + PadRightUtf8(EntryName(roads, road), 25));
    double last = 0;
    for (int i = 2; i <= npts - 1; ++i) {
        TurnLine t;
        if (!ListedAt(track, roads, i, npts, road, t)) continue;
        const double total = track.P[static_cast<size_t>(i)].Cum_Dist;
        lines.push_back(
            ListingTurnLine(dist(total) - dist(last), dist(total), t.turn, EntryName(roads, t.entry)));
        last = total;
    }
    lines.push_back("");
    lines.push_back(kListingLegend);
    return lines;
}

std::string ListingBytes(const TrackState& track, const RoadDatabase& roads, const std::string& number,
                         const std::string& title, UnitSystem units) {
    return JoinCrLf(ListingLines(track, roads, number, title, units));
}

std::string DefaultListingName(const Session& session, int route) {
    const auto& routes = session.routes;
    const std::string number =
        route >= 1 && route <= routes.Route_Count() ? routes.At(route).Number : std::string(6, ' ');
    return session.ListingPath(number + ".txt");
}

std::string ListingNameFor(const Session& session, int route) {
    const auto& names = session.sheets.Listing_Name;
    if (route >= 1 && static_cast<size_t>(route) < names.size() && !names[static_cast<size_t>(route)].empty())
        return names[static_cast<size_t>(route)];
    return DefaultListingName(session, route);
}

Outcome WriteListingFile(const Session& session, const std::string& title, const std::string& path) {
    const int route = session.track.Cur_Route;
    const auto& routes = session.routes;
    const std::string number =
        route >= 1 && route <= routes.Route_Count() ? routes.At(route).Number : std::string(6, ' ');
    // The listing folder is made on first use.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return WriteFileAtomic(path,
                           ListingBytes(session.track, session.roads, number, title, session.settings.Units));
}
