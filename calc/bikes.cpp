/*
 * Builds the bike picker list and the bike editor's slot list from the settings, converts between
 * stored type texts and the editor's option numbers, and checks and stores an edit. The picker
 * list follows Bike_count, while the editor's list and count follow the names, stopping at the
 * first slot named kFreeBikeName.
 */
#include "calc/bikes.h"

#include "calc/gears.h"
#include "common/ffix.h"
#include "common/numtext.h"
#include "common/units.h"

std::vector<std::string> BikeNameList(const Settings& s) {
    std::vector<std::string> list = {" 0 = Any Bike"};
    // Both bounds are checked, so a Bike_count above kMaxBikes never reads past the table.
    for (int b = 1; b <= s.Bike_count && b <= kMaxBikes; ++b)
        list.push_back(Ffix(b, "I2") + " = " + s.Bikes[static_cast<size_t>(b)].Bike_name);
    if (s.Bike_count < kMaxBikes) list.push_back("Add/Modify Bike");
    return list;
}

std::vector<std::string> EditorSlotNames(const Settings& s) {
    std::vector<std::string> names;
    for (int b = 1; b <= kMaxBikes; ++b) {
        const std::string& name = s.Bikes[static_cast<size_t>(b)].Bike_name;
        names.push_back(name);
        // The free slot stays in the list so the editor can offer it, and the scan stops there.
        if (name == kFreeBikeName) break;
    }
    return names;
}

int CountedBikes(const Settings& s) {
    int count = 0;
    for (const std::string& name : EditorSlotNames(s))
        if (name != kFreeBikeName) ++count;
    return count;
}

int BikeTypeOption(const std::string& type) {
    if (type == "mountain") return 2;
    if (type == "recumbent") return 3;
    if (type == "tandem") return 4;
    return 1;
}

const char* BikeTypeText(int option) {
    static const char* const types[] = {"road", "mountain", "recumbent", "tandem"};
    // Option 0, 5 or any other out-of-range value is stored as "road", which matches
    // BikeTypeOption's default.
    return (option >= 1 && option <= 4) ? types[option - 1] : types[0];
}

std::string EditorWeightText(float weight, UnitSystem units) {
    return Trim(ShownFixed(units, Measure::Weight, weight, "I3"));
}

double EditedWeight(const BikeEdit& edit) {
    if (edit.units == UnitSystem::Imperial) return Val(edit.weightText);
    // Metric text goes through StoredFromBox together with the stored weight and the text it would
    // show, so an untouched weight can stay exact.
    return StoredFromBox(edit.units, Measure::Weight, edit.storedWeight,
                         EditorWeightText(edit.storedWeight, edit.units), edit.weightText);
}

std::optional<std::string> BikeEditProblem(const BikeEdit& edit) {
    const double w = EditedWeight(edit);
    if (w < 0 || w >= 999.5)
        return edit.units == UnitSystem::Metric ? "The bike weight must be 0 to 453 kg."
                                                : "The bike weight must be 0 to 999 lbs.";
    if (SplitGearList(edit.front).empty()) return "The front gears need at least one number.";
    if (SplitGearList(edit.rear).empty()) return "The rear gears need at least one number.";
    return std::nullopt;
}

bool SaveBike(Settings& s, int& settingsChanged, int slot, const BikeEdit& edit) {
    if (slot < 1 || slot > kMaxBikes) return false;
    Bike& b = s.Bikes[static_cast<size_t>(slot)];
    b.Bike_name = edit.name;
    b.Bike_type = BikeTypeText(edit.typeOption);
    b.Bike_weight = static_cast<float>(EditedWeight(edit));
    const auto& tires = TireTable();
    // An out-of-range tyre index falls back to kDefaultTire instead of failing.
    const size_t tire = (edit.tire >= 0 && static_cast<size_t>(edit.tire) < tires.size())
                            ? static_cast<size_t>(edit.tire)
                            : static_cast<size_t>(kDefaultTire);
    b.Tire_size = tires[tire].size;
    b.Tire_diam = tires[tire].diameter;
    b.Front_gears = edit.front;
    b.Rear_gears = edit.rear;
    // Set even when the count stays the same, because the slot's contents were rewritten.
    settingsChanged = 1;
    if (slot <= s.Bike_count) return false;
    // With Bike_count 2, saving into slot 3 sets the count to 3 and returns true, while saving
    // into slot 2 returns false.
    s.Bike_count = slot;
    return true;
}
