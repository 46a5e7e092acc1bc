/*
 * Builds the rider's one-way messages: a refusal text only when the one-way table says a leg runs
 * against the road, a fixed wrong-way warning for a traced route, and a join of such warnings into
 * one text.
 */
#include "routes/one_way_legs.h"

#include "common/numtext.h"

namespace {

std::string nameOf(const RoadDatabase& roads, int road) {
    return TrimRight(roads.Road[static_cast<size_t>(road)].Name);
}

}  // namespace

std::optional<std::string> OneWayRefusal(const RoadDatabase& roads, int road, int from, int to) {
    if (!roads.One_Way.Against(road, from, to)) return std::nullopt;
    return nameOf(roads, road) + " is one-way: it can't be ridden in this direction.";
}

std::string WrongWayText(const RoadDatabase& roads, int road) {
    return nameOf(roads, road) + " is one-way, and this route rides it the wrong way.";
}

std::string WrongWayMessage(const std::vector<std::string>& warnings) {
    std::string text;
    // A newline goes only between warnings, so one warning gives just itself and an empty list
    // gives an empty string.
    for (const std::string& w : warnings) text += (text.empty() ? "" : "\n") + w;
    return text;
}
