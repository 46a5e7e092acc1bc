/*
 * Turns calculator values and gear choices into chart coordinates whose x is log10 of the speed.
 * CurveSpeed solves the power model at each whole grade to build power curves. GearLines turns
 * tooth counts into gear inches and passes them to BandPieces, which keeps only the speeds where
 * ChartCadence stays in the shifting band. ClipToRange cuts either kind of line to a chart's
 * range.
 */
#include "calc/calc_charts.h"

#include <algorithm>
#include <cmath>

#include "calc/power_model.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kChartMoves = 51;
constexpr int kLastSpeed = 50;

// How far the cadence lies outside the band at a speed: below it negative, above it positive, 0 inside.
double BandOffset(double speed, double cadence) {
    const double wanted = WantedCadence(speed);
    if (cadence < wanted - 10) return cadence - (wanted - 10);
    if (cadence > wanted + 10) return cadence - (wanted + 10);
    return 0;
}

// The point between two whole speeds where the cadence crosses the band edge `edge` (-10 or +10 from
// the wanted cadence), by straight lines in log10 speed.
ChartPoint EdgePoint(double v1, double v2, double gear, double edge) {
    const double n1 = ChartCadence(v1, gear), n2 = ChartCadence(v2, gear);
    const double d1 = n1 - (WantedCadence(v1) + edge), d2 = n2 - (WantedCadence(v2) + edge);
    // The fraction of the way from v1 to v2 where the offset from the edge reaches 0: with d1 = -4
    // and d2 = 6, t = 0.4. Equal offsets fall back to t = 0 instead of dividing by zero.
    const double t = d1 == d2 ? 0 : d1 / (d1 - d2);
    return {ChartX(v1) + t * (ChartX(v2) - ChartX(v1)), n1 + t * (n2 - n1)};
}

std::vector<ChartLine> BandPieces(double gear, int firstSpeed, bool lowest, bool highest) {
    std::vector<ChartLine> pieces;
    ChartLine piece;
    bool inside = false;
    // Each in-band speed adds a point, and each switch between in and out opens or closes a piece
    // at an interpolated edge point. A gear that leaves and re-enters the band therefore yields
    // two pieces.
    for (int v = firstSpeed; v <= kLastSpeed; ++v) {
        const double n = ChartCadence(v, gear);
        double off = BandOffset(v, n);
        // The lowest gear starts at the first speed whatever its cadence; the highest runs on to the last.
        if (lowest && (v == firstSpeed || off < 0)) off = 0;
        if (highest && off > 0) off = 0;
        const bool in = off == 0;
        // A piece entered after the first speed starts on the lower edge; at the first speed there
        // is nothing earlier to interpolate from.
        if (in && !inside && v > firstSpeed) piece.push_back(EdgePoint(v - 1, v, gear, -10));
        if (!in && inside) {
            // A piece that leaves above the band ends on the upper edge, and one that leaves below
            // ends on the lower edge.
            piece.push_back(EdgePoint(v - 1, v, gear, off > 0 ? 10 : -10));
            pieces.push_back(piece);
            piece.clear();
        }
        if (in) piece.push_back({ChartX(v), n});
        inside = in;
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

}  // namespace

ChartRange SpeedGradeRange() {
    return {ChartX(3), ChartX(50), -15, 15};
}

ChartRange SpeedCadenceRange() {
    return {ChartX(3), ChartX(50), 20, 120};
}

double ChartX(double speed) {
    return std::log10(speed);
}

std::array<ChartPower, 6> ChartPowers(UnitSystem units) {
    std::array<ChartPower, 6> out{};
    for (size_t i = 0; i < out.size(); ++i) {
        // Metric curves carry round watt labels from 100 to 600; in both systems the label is
        // converted to the stored power the model uses.
        const int label = units == UnitSystem::Metric ? 100 * static_cast<int>(i + 1) : kChartPowers[i];
        out[i] = {label, ToStored(units, Measure::Power, label)};
    }
    return out;
}

std::vector<SpeedMark> SpeedMarks(UnitSystem units, const std::vector<int>& imperial,
                                  const std::vector<int>& metric) {
    std::vector<SpeedMark> out;
    for (int v : units == UnitSystem::Metric ? metric : imperial)
        out.push_back({v, ChartX(ToStored(units, Measure::Speed, v))});
    return out;
}

double CurveSpeed(const CalcValues& v, double grade, double power) {
    const double rider = v[kQRiderWeight] > 0 ? v[kQRiderWeight] : 100;
    const double weight = v[kQBikeWeight] + rider;
    const double theta = std::atan(grade / 100);
    // This load does not depend on speed: the weight's pull along the slope plus rolling
    // resistance. At 10 % grade theta is about 0.0997 rad, so the pull is about 0.0995 of the
    // weight.
    const double fixed = weight * std::sin(theta) + v[kQRolling] * weight * std::cos(theta);
    return FindSpeed({power, grade, fixed, v[kQWind], v[kQWindSpeed], kChartMoves}).speed;
}

ChartLine PowerCurve(const CalcValues& v, double power) {
    ChartLine line;
    for (int g = -15; g <= 15; ++g) line.push_back({ChartX(CurveSpeed(v, g, power)), double(g)});
    return line;
}

double ChartCadence(double speed, double gear) {
    // Inches travelled per minute divided by the inches one crank turn moves: 20 mph in a 70-inch
    // gear gives 21120 / 219.9, about 96 turns a minute.
    return speed * 5280 * 12 / (60 * kPi * gear);
}

std::vector<GearLine> GearLines(const GearSelection& g, double wheelDiameter, int firstSpeed) {
    std::vector<GearLine> lines;
    if (!g.storedBike) return lines;
    const double wheel = wheelDiameter == 0 ? 27 : wheelDiameter;
    const int n = static_cast<int>(g.front.size()), m = static_cast<int>(g.rear.size());
    for (int i1 = 1; i1 <= n; ++i1) {
        for (int i2 = m; i2 >= 1; --i2) {
            // With more than one sprocket, this skips the first sprocket on all but the last
            // chainring and the last sprocket on all but the first. A single sprocket keeps every
            // pairing.
            if ((i2 == 1 && i1 != n && m > 1) || (i2 == m && i1 != 1 && m > 1)) continue;
            GearLine line;
            line.chainring = i1;
            line.sprocket = i2;
            line.front = g.front[static_cast<size_t>(i1 - 1)];
            line.rear = g.rear[static_cast<size_t>(i2 - 1)];
            if (line.front <= 0 || line.rear <= 0 || wheel <= 0) continue;  // no gear to draw
            line.lowest = i1 == 1 && i2 == m;
            line.highest = i1 == n && i2 == 1;
            // Gear inches: 52 teeth over 13 on a 27-inch wheel gives 4 x 27 = 108.
            const double gear = double(line.front) / line.rear * wheel;
            line.pieces = BandPieces(gear, firstSpeed, line.lowest, line.highest);
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<ChartLine> ClipToRange(const ChartLine& line, const ChartRange& r) {
    std::vector<ChartLine> out;
    ChartLine piece;
    for (size_t i = 1; i < line.size(); ++i) {
        ChartPoint a = line[i - 1], b = line[i];
        // ClipSegment cuts a and b to the box in place; a segment that does not pass through the
        // box ends the current piece, and a new piece starts at a's clipped point.
        if (!ClipSegment(a, b, ClipBoxOf(r))) {
            if (!piece.empty()) out.push_back(piece);
            piece.clear();
            continue;
        }
        if (piece.empty()) piece.push_back(a);
        piece.push_back(b);
        // A segment cut at its far end leaves the range: the next one starts a new piece.
        if (b.x != line[i].x || b.y != line[i].y) {
            out.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty()) out.push_back(piece);
    return out;
}
