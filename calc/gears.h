#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_values.h"
#include "common/error_report.h"

struct Bike;

// A gear list ("42,52", "12,14,16,19,22,26") as teeth counts in written order: items are separated by
// commas, blanks around an item are ignored, an item that is not a number counts 0 and a blank tail
// after the last comma is no item. Split in memory: the list never touches the disk.
std::vector<int> SplitGearList(const std::string& list);

// One horizontal scroll bar; `min` is its left end and may be the larger number.
struct ScrollSetting {
    int min = 0;
    int max = 0;
    int value = 0;
};

// The gear selection: chainring (t1) and sprocket (t2) scroll bars and, for a stored bike, its teeth.
struct GearSelection {
    bool storedBike = false;
    ScrollSetting t1, t2;
    std::vector<int> front, rear;    // Front_Teeth, Rear_Teeth (stored bikes)
    std::string gl3, gl4, gl5, gl6;  // teeth at the left and right ends of the two bars

    // The chosen chainring and sprocket teeth.
    int FrontTeeth() const;
    int RearTeeth() const;
};

// Any bike: chainrings 24..64 (52 chosen), sprockets 36..11 (17 chosen).
GearSelection AnyBikeGears();
// A stored bike starts on its middle chainring and middle sprocket. Fails when a list has no item.
std::optional<RwError> StoredBikeGears(const Bike& bike, GearSelection& out);

// What `Gears` writes: the diameter box (0 reads as 27) and the gear box in inches.
struct GearBoxes {
    std::string front, rear;  // the teeth, format "##"
    std::string diameter;     // "F6.3"
    std::string gear;         // "F6.2"
};
// Division by zero when the sprocket has 0 teeth.
std::optional<RwError> GearTexts(const GearSelection& g, const std::string& diameterText, GearBoxes& out);

// The cadence the rider wants at a speed: 80 at 10 mph, 10 more for every doubling; the band is 10 to
// either side.
double WantedCadence(double speed);

// One shift towards the band, or nothing when the cadence is inside it or no gear is left. Stored bikes
// only.
std::optional<std::pair<int, int>> NextShift(const GearSelection& g, double cadence, double speed);

// The tyre list of the bike editor with its wheel diameters in inches.
struct TireEntry {
    const char* size;
    float diameter;
};
const std::array<TireEntry, 15>& TireTable();
constexpr int kDefaultTire = 3;  // "700 x 25"

// The gear lists the editor offers before any bike adds its own.
const std::vector<std::string>& DefaultFrontLists();
const std::vector<std::string>& DefaultRearLists();
constexpr int kDefaultFrontList = 1;  // "39,52"
constexpr int kDefaultRearList = 1;   // "12,14,16,18,21,24,28"
