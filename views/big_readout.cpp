#include "views/big_readout.h"

#include <algorithm>
#include <limits>

#include "views/number_pattern.h"

std::string ReadoutText(float dist, float climb, UnitSystem units) {
    return FormatPattern(ToShown(units, Measure::Distance, dist), "###0.00") + " " +
           UnitWord(units, Measure::Distance) + ", " +
           FormatPattern(ToShown(units, Measure::Height, climb), "####0.") + " " +
           UnitAbbrev(units, Measure::Height);
}

std::string WidestReadoutText(UnitSystem units) {
    // A km figure takes one place more than the miles it was made for.
    const std::string distance = units == UnitSystem::Imperial ? "8888.88" : "88888.88";
    return distance + " " + UnitWord(units, Measure::Distance) + ", 88888. " +
           UnitAbbrev(units, Measure::Height);
}

std::optional<BigReadout> Big_Readout(const TrackState& track, const ViewState& v, BigView view, double x,
                                      double y, const ReadoutLayout& layout, UnitSystem units) {
    const int n = std::min(track.Track_Npts, static_cast<int>(track.P.size()) - 1);
    if (n < 1) return std::nullopt;
    const AxisPair pair = view == BigView::Plan ? BigPlanPair(v) : BigProfilePair(v);
    // No distance cut-off: a press far from the route still shows its nearest point.
    double best = std::numeric_limits<double>::infinity();
    std::optional<BigReadout> out;
    float climb = 0;
    float prev = track.P[1].Elev;
    for (int k = 1; k <= n; ++k) {
        const TrackPoint& p = track.P[static_cast<size_t>(k)];
        if (p.Elev <= 0) continue;
        if (p.Elev > prev) climb += p.Elev - prev;
        prev = p.Elev;
        const double sx = view == BigView::Plan ? pair.X(p.X) : pair.X(p.Cum_Dist);
        const double sy = view == BigView::Plan ? pair.Y(p.Y) : pair.Y(p.Elev);
        // On the profile the distance under the pointer decides: a press above or below the curve reads
        // the curve at that distance, not a higher or lower point of the curve nearby.
        const double d2 = (x - sx) * (x - sx) + (view == BigView::Plan ? (y - sy) * (y - sy) : 0.0);
        if (d2 < best) {
            best = d2;
            out = BigReadout{k, p.Cum_Dist, climb, "", 0, 0};
        }
    }
    if (!out) return std::nullopt;
    out->text = ReadoutText(out->dist, out->climb, units);
    out->top = std::max(0.0, y - layout.charHeight);  // a press at the top still shows the whole box
    out->left = x;
    if (out->left + layout.textWidth > layout.boxWidth) out->left = layout.boxWidth - layout.textWidth;
    return out;
}
