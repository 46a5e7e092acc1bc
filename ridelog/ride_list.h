#pragma once
#include <string>
#include <vector>

#include "common/ride_log.h"
#include "common/units.h"

struct Settings;

// A ride's class on the seven-class pace scale, always three characters: "SL-" .. " S+", or three
// blanks for a ride at 4 mph or less, or one with no distance that cannot be classed.
std::string Pace_Code(const Ride& ride);

// The pace value p of a ride: speed and hilly ratio (feet per mile), plus 1 on a mountain bike.
float Pace_Value(const Ride& ride);

// The list line of a ride: its file line with the pace code and a blank before the description, which
// starts at column 32. In metric the number columns hold km, metres and km/h in the same widths; the
// pace code is always that of the stored figures.
std::string Ride_Line(const Ride& ride, UnitSystem units = UnitSystem::Imperial);

// The texts of the two filter boxes; "All" and "All Rides" let every ride through.
struct RideFilter {
    std::string year = "All";           // a year as the year filter shows it ("2007")
    std::string keyword = "All Rides";  // found anywhere in the description, any case
};

bool PassesFilter(const Ride& ride, const RideFilter& filter);

// The listed rides with their lines and totals.
struct RideListing {
    std::vector<std::string> lines;
    std::vector<int> List_Ride;  // ride index (1-based) of each line
    double miles = 0, feet = 0;  // stored units
    // "N rides in list.", "N miles total.", "N feet of climbing." (km and metres in metric)
    std::string label1, label2, label3;
};

RideListing Load_RideLog_List(const std::vector<Ride>& rides, const RideFilter& filter,
                              UnitSystem units = UnitSystem::Imperial);

// The year filter's entries: "All", then the year of every ride (four digits) in order of first
// appearance.
std::vector<std::string> YearEntries(const std::vector<Ride>& rides);

// The keyword filter's entries: "All Rides", then the stored keywords, newest first.
std::vector<std::string> KeywordEntries(const Settings& settings);

// Stores a keyword typed into the filter box as the newest, unless it is stored already (compared
// exactly); a full list loses its oldest. True when the list changed.
bool Add_Keyword(Settings& settings, const std::string& keyword);
