#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/settings.h"
#include "common/units.h"

// The name of a slot that holds no bike yet: the editor offers it for a new bike.
constexpr const char* kFreeBikeName = "add new bike";

// The entries of the bike list: " 0 = Any Bike", each stored bike as " b = name", then "Add/Modify Bike"
// while fewer than ten bikes are stored.
std::vector<std::string> BikeNameList(const Settings& s);

// The slots the editor lists: 1, 2, ... up to and including the first free one (or all ten).
std::vector<std::string> EditorSlotNames(const Settings& s);
// Stored bikes counted as the editor counts them: the listed slots that are not free.
int CountedBikes(const Settings& s);

// The editor's "Bike_type2" option (1..4) for a stored type text; unknown types show as road.
int BikeTypeOption(const std::string& type);
const char* BikeTypeText(int option);

// The weight text the editor shows, in pounds or in metric kg. Written wide enough for any weight the
// settings file holds, so a bike of 100 lb or more keeps its weight through the editor.
std::string EditorWeightText(float weight, UnitSystem units = UnitSystem::Imperial);

// What the editor saves into a slot.
struct BikeEdit {
    std::string name;
    int typeOption = 1;
    std::string weightText;
    int tire = 3;  // index into the tyre table
    std::string front, rear;
    // The units the weight was typed in, and the stored weight the editor showed: kept exactly in
    // metric while its text is left as it was.
    UnitSystem units = UnitSystem::Imperial;
    float storedWeight = 0;
};
// Why an edit cannot be stored, or nothing: the settings file holds weights of 0..999 lb, and a gear
// list needs at least one number.
std::optional<std::string> BikeEditProblem(const BikeEdit& edit);

// The edit's weight in pounds.
double EditedWeight(const BikeEdit& edit);

// Stores the edit into slot `slot` (1..10) and marks the settings changed; saving into the free slot
// after the stored ones makes it a stored bike. Returns whether the bike count grew.
bool SaveBike(Settings& s, int& settingsChanged, int slot, const BikeEdit& edit);
