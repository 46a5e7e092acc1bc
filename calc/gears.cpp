/*
 * Turns gear lists into teeth counts and sets up the chainring and sprocket scroll bars for any
 * bike or for a stored one. It also derives the gear in inches, the wanted cadence and the next
 * shift. For a stored bike the bar values are 1-based indexes into `front` and `rear`; for any
 * bike they are teeth counts, and FrontTeeth and RearTeeth resolve both cases.
 */
#include "calc/gears.h"

#include <cmath>
#include <cstdint>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/saturating_cast.h"
#include "common/settings.h"

namespace {

// An index outside the list gives 0 teeth, which GearTexts reports as a division by zero for the
// sprocket.
int Teeth(const std::vector<int>& teeth, int index) {
    if (index < 1 || static_cast<size_t>(index) > teeth.size()) return 0;
    return teeth[static_cast<size_t>(index - 1)];
}

}  // namespace

std::vector<int> SplitGearList(const std::string& list) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        size_t comma = list.find(',', start);
        items.push_back(
            Trim(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The loop always pushes at least one item, so back() is safe: "39,52," gives 39 and 52, and
    // "" gives no teeth.
    if (items.back().empty()) items.pop_back();  // a blank tail is no item
    std::vector<int> teeth;
    for (const std::string& item : items)
        teeth.push_back(SaturatingCast<std::int16_t>(static_cast<double>(CInt(Val(item)))));  // nearest whole
    return teeth;
}

int GearSelection::FrontTeeth() const {
    return storedBike ? Teeth(front, t1.value) : t1.value;
}
int GearSelection::RearTeeth() const {
    return storedBike ? Teeth(rear, t2.value) : t2.value;
}

GearSelection AnyBikeGears() {
    GearSelection g;
    // The sprocket bar runs from 36 on the left to 11 on the right, so moving right raises the
    // gear.
    g.t1 = {24, 64, 52};
    g.t2 = {36, 11, 17};
    g.gl3 = "24";
    g.gl4 = "64";
    g.gl5 = "36";
    g.gl6 = "11";
    return g;
}

std::optional<RwError> StoredBikeGears(const Bike& bike, GearSelection& out) {
    GearSelection g;
    g.storedBike = true;
    g.front = SplitGearList(bike.Front_gears);
    g.rear = SplitGearList(bike.Rear_gears);
    // Returns before writing `out`, so a bike with an empty list leaves the old selection.
    if (g.front.empty() || g.rear.empty()) return rw_errors::SubscriptOutOfRange();
    const int n = static_cast<int>(g.front.size());
    const int m = static_cast<int>(g.rear.size());
    g.t1 = {1, n, (n + 1) / 2};
    // The sprocket bar's left end is the last sprocket, so with 7 sprockets it runs 7..1 and
    // starts on 4.
    g.t2 = {m, 1, (m + 1) / 2};
    g.gl3 = Digits(g.front.front());
    g.gl4 = Digits(g.front.back());
    g.gl5 = Digits(g.rear.back());
    g.gl6 = Digits(g.rear.front());
    out = g;
    return std::nullopt;
}

std::optional<RwError> GearTexts(const GearSelection& g, const std::string& diameterText, GearBoxes& out) {
    const int f = g.FrontTeeth();
    const int r = g.RearTeeth();
    double d = Val(diameterText);
    // A diameter of 0 becomes 27 inches; 52 and 17 teeth then give 82.59.
    if (d == 0) d = 27;
    if (r == 0) return rw_errors::DivisionByZero();
    const double gear = static_cast<double>(f) / r * d;
    // Checked before any box is written, so `out` changes only on success.
    if (!std::isfinite(gear) || std::fabs(gear) > 3.0e38) return rw_errors::Overflow();
    out.front = Digits(f);  // format "##": no padding
    out.rear = Digits(r);
    out.diameter = Ffix(d, "F6.3");
    out.gear = Ffix(gear, "F6.2");
    return std::nullopt;
}

double WantedCadence(double speed) {
    // Equal to 80 + 10 log2(speed / 10): 20 mph gives 90 and 5 mph gives 70.
    const double lv = speed > 0 ? std::log10(speed) : 0;  // log10 of 0 is taken as 0
    return 80 + 10 * (lv - 1) / std::log10(2.0);
}

std::optional<std::pair<int, int>> NextShift(const GearSelection& g, double cadence, double speed) {
    if (!g.storedBike) return std::nullopt;
    const double t = WantedCadence(speed);
    int i1 = g.t1.value, i2 = g.t2.value;
    // At 20 mph the band is 80..100, so 105 rpm asks for a harder gear. The sprocket steps towards
    // t2.max. Once it sits there, the chainring steps up and the sprocket steps one back towards
    // t2.min.
    if (cadence > t + 10) {  // spinning too fast: a harder gear
        if (i2 > g.t2.max) --i2;
        if (i2 == g.t2.max && i1 < g.t1.max) {
            ++i1;
            if (i2 < g.t2.min) ++i2;
        }
    } else if (cadence < t - 10) {  // pushing too slowly: an easier gear
        if (i2 < g.t2.min) ++i2;
        if (i2 == g.t2.min && i1 > g.t1.min) {
            --i1;
            if (i2 > g.t2.max) --i2;
        }
    } else {
        return std::nullopt;
    }
    // Both bars are already at their ends in the wanted direction.
    if (i1 == g.t1.value && i2 == g.t2.value) return std::nullopt;
    return std::make_pair(i1, i2);
}

const std::array<TireEntry, 15>& TireTable() {
    static const std::array<TireEntry, 15> tires = {{
        {"650 x 20", 25.6f},
        {"700 x 20", 26.8f},
        {"700 x 23", 26.9f},
        {"700 x 25", 27},
        {"700 x 28", 27.1f},
        {"700 x 32", 27.2f},
        {"26 x 1.00", 26.7f},
        {"26 x 1.50", 26.8f},
        {"26 x 1.95", 26.9f},
        {"26 x 2.00", 26.9f},
        {"26 x 2.125", 27},
        {"27 x 1.00", 27.2f},
        {"27 x 1.125", 27.3f},
        {"27 x 1.25", 27.5f},
        {"24 x 1.50", 24},
    }};
    return tires;
}

const std::vector<std::string>& DefaultFrontLists() {
    static const std::vector<std::string> lists = {"24,40,48", "39,52"};
    return lists;
}

const std::vector<std::string>& DefaultRearLists() {
    static const std::vector<std::string> lists = {"12,14,16,18,21,24,28,32", "12,14,16,18,21,24,28",
                                                   "12,14,17,20,24,28", "13,15,18,21,24"};
    return lists;
}
