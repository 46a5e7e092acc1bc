#include "common/units.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "common/ffix.h"
#include "common/numtext.h"

namespace {

struct UnitRow {
    double metricPerStored;  // how many metric units one stored unit makes
    const char* word[2];
    const char* abbrev[2];
};

// In the order of Measure. The factors are the exact definitions: 1 mile = 1.609344 km, 1 ft = 0.3048 m,
// 1 lb = 0.45359237 kg; a pound-force is 4.4482216152605 N, which makes 1 lb-mph 1.98853 W (375 of them
// 745.7 W, one horsepower) and 1 lb-mile 7.15872 kJ.
constexpr double kPoundForceNewtons = 4.4482216152605;
constexpr double kMetresPerMile = 1609.344;
constexpr std::array<UnitRow, 8> kUnits{{
    {1.609344, {"miles", "km"}, {"mi", "km"}},
    {0.3048, {"feet", "metres"}, {"ft", "m"}},
    {1.609344, {"mph", "km/h"}, {"mph", "km/h"}},
    {0.45359237, {"pounds", "kg"}, {"lb", "kg"}},
    {kPoundForceNewtons * kMetresPerMile / 3600.0, {"lb-mph", "watts"}, {"lb-mph", "W"}},
    {kPoundForceNewtons * kMetresPerMile / 1000.0, {"lb-miles", "kJ"}, {"lb-miles", "kJ"}},
    {0.3048 / 1.609344, {"feet/mile", "metres/km"}, {"ft/mi", "m/km"}},
    {25.4, {"inches", "mm"}, {"in", "mm"}},
}};

const UnitRow& row(Measure measure) {
    return kUnits[static_cast<size_t>(measure)];
}

size_t column(UnitSystem units) {
    return units == UnitSystem::Metric ? 1 : 0;
}

}  // namespace

double ToShown(UnitSystem units, Measure measure, double stored) {
    return units == UnitSystem::Metric ? stored * row(measure).metricPerStored : stored;
}

double ToStored(UnitSystem units, Measure measure, double shown) {
    return units == UnitSystem::Metric ? shown / row(measure).metricPerStored : shown;
}

const char* UnitWord(UnitSystem units, Measure measure) {
    return row(measure).word[column(units)];
}

const char* UnitAbbrev(UnitSystem units, Measure measure) {
    return row(measure).abbrev[column(units)];
}

std::string ShownFixed(UnitSystem units, Measure measure, double stored, const std::string& code) {
    return Ffix(ToShown(units, measure, stored), code);
}

double ShownScaleValue(UnitSystem units, Measure measure, double stored) {
    if (units == UnitSystem::Imperial) return stored;
    // Scale steps have at most two decimals; a thousandth is below them and above the error a figure
    // kept as a float brings (a few parts in ten million).
    constexpr double kGrain = 1e3;
    return std::round(ToShown(units, measure, stored) * kGrain) / kGrain;
}

std::string ShownFitted(UnitSystem units, Measure measure, double stored, const std::string& code) {
    return FixedInWidth(ToShown(units, measure, stored), code);
}

double StoredFromBox(UnitSystem units, Measure measure, double stored, const std::string& shownText,
                     const std::string& typedText) {
    if (Trim(typedText) == Trim(shownText)) return stored;
    return ToStored(units, measure, Val(typedText));
}

const char* UnitSystemName(UnitSystem units) {
    return units == UnitSystem::Metric ? "metric" : "imperial";
}

UnitSystem UnitSystemNamed(const std::string& name) {
    return Trim(Upper(name)) == "METRIC" ? UnitSystem::Metric : UnitSystem::Imperial;
}
