#pragma once
#include <string>

// The units a rider reads and types. Everything stored (road files, routes, listings, the ride log,
// the rider's weight and power in the settings) stays in miles, feet, mph, pounds and lb-mph in either
// system: a figure is converted only on its way to the rider and back, so a file written in one system
// reads the same in the other.
enum class UnitSystem { Imperial, Metric };

// What a figure measures, with its stored unit and its metric one.
enum class Measure {
    Distance,    // miles     | km
    Height,      // feet      | metres (climbing, elevation)
    Speed,       // mph       | km/h
    Weight,      // pounds    | kg
    Power,       // lb-mph    | watts (375 lb-mph = 1 hp)
    Work,        // lb-miles  | kJ
    HillyRatio,  // feet/mile | metres/km
    Wheel,       // inches    | mm (tyre diameter, gear development)
};

// The figure the rider reads for a stored value, and the stored value for a figure the rider typed.
double ToShown(UnitSystem units, Measure measure, double stored);
double ToStored(UnitSystem units, Measure measure, double shown);

// The unit as running text and headings name it: "miles", "feet", "mph", "pounds", "lb-mph",
// "lb-miles", "feet/mile", "inches"; in metric "km", "metres", "km/h", "kg", "watts", "kJ", "metres/km",
// "mm". The imperial words are the ones every text used before metric existed.
const char* UnitWord(UnitSystem units, Measure measure);

// The short form beside a figure: "mi", "ft", "mph", "lb", "lb-mph", "lb-miles", "ft/mi", "in"; in
// metric "km", "m", "km/h", "kg", "W", "kJ", "m/km", "mm".
const char* UnitAbbrev(UnitSystem units, Measure measure);

// A stored value shown in the fixed-width layout of `code` (see Ffix), converted first.
std::string ShownFixed(UnitSystem units, Measure measure, double stored, const std::string& code);

// A stored value that lies on a round scale of the shown unit (a tick at 5 km, a grid line at 200 m),
// as the rider reads it: converted and cleared of the rounding error the way there and back leaves
// (5, not 4.9999999). Imperial values come back untouched.
double ShownScaleValue(UnitSystem units, Measure measure, double stored);

// As ShownFixed, but a figure too wide for the code's decimals gives up decimals ("F6.2", then "F6.1",
// "F6.0") so the column keeps its width: a km figure is 1.6 times the miles the width was made for.
std::string ShownFitted(UnitSystem units, Measure measure, double stored, const std::string& code);

// The stored value for what the rider left in a box that was filled with `shownText` for `stored`:
// `stored` itself while the box still holds that text, so a figure nobody touched never drifts through
// a conversion and back; otherwise the typed figure converted.
double StoredFromBox(UnitSystem units, Measure measure, double stored, const std::string& shownText,
                     const std::string& typedText);

// The settings file's words for the two systems ("imperial", "metric"); any other word reads as imperial.
const char* UnitSystemName(UnitSystem units);
UnitSystem UnitSystemNamed(const std::string& name);
