#include "ridelog/ride_list.h"

#include <cmath>

#include "common/numtext.h"
#include "common/settings.h"
#include "ridelog/ride_year.h"
#include "ridelog/ridelog_file.h"
#include "views/number_pattern.h"

float Pace_Value(const Ride& ride) {
    // Single precision as the classes were drawn up; the three pieces meet at 20 and 100 feet a mile.
    const float h = ride.Feet / ride.Miles;
    float p = 0;
    if (h <= 20)
        p = ride.Speed / 2 - 4;
    else if (h <= 100)
        p = ride.Speed / 2 + h / 40 - 4.5f;
    else
        p = ride.Speed / 2 + h / 100 - 3;
    if (ride.Bike == "M") p += 1;
    return p;
}

std::string Pace_Code(const Ride& ride) {
    // A ride without distance has no hilly ratio: a hand-edited line, left unclassed.
    if (ride.Speed <= 4 || ride.Miles == 0) return "   ";
    const float p = Pace_Value(ride);
    if (std::isnan(p)) return "   ";
    if (p < 0.333f) return "SL-";
    // From 7 up, the top class's upper third: the next class up does not exist.
    if (p >= 7) return " S+";
    static const char* const kBase[] = {"SL ", " L ", "LM ", " M ", "MB ", " B ", " S "};
    const float k = std::floor(p);
    std::string code = kBase[static_cast<int>(k)];
    const float f = p - k;
    if (f < 0.333f) code[2] = '-';
    if (f > 0.666f) code[2] = '+';
    return code;
}

std::string Ride_Line(const Ride& ride, UnitSystem units) {
    // The shown figures go through the file's own columns, so a figure too wide shows as stars there.
    Ride shown;
    shown.Date = ride.Date;
    shown.Bike = ride.Bike;
    shown.Miles = static_cast<float>(ToShown(units, Measure::Distance, static_cast<double>(ride.Miles)));
    shown.Feet = static_cast<float>(ToShown(units, Measure::Height, static_cast<double>(ride.Feet)));
    shown.Speed = static_cast<float>(ToShown(units, Measure::Speed, static_cast<double>(ride.Speed)));
    return RideNumberColumns(shown) + " " + Pace_Code(ride) + " " + ride.Desc;
}

bool PassesFilter(const Ride& ride, const RideFilter& filter) {
    // The year's last two digits are what the file keeps, so "2007" and the earlier "1907" list alike.
    if (filter.year != "All" && Columns(filter.year, 3, 4) != ride.Date.substr(0, 2)) return false;
    if (filter.keyword != "All Rides" && Upper(ride.Desc).find(Upper(filter.keyword)) == std::string::npos)
        return false;
    return true;
}

RideListing Load_RideLog_List(const std::vector<Ride>& rides, const RideFilter& filter, UnitSystem units) {
    RideListing out;
    for (size_t i = 0; i < rides.size(); ++i) {
        const Ride& r = rides[i];
        if (!PassesFilter(r, filter)) continue;
        out.lines.push_back(Ride_Line(r, units));
        out.List_Ride.push_back(static_cast<int>(i) + 1);
        out.miles += static_cast<double>(r.Miles);
        out.feet += static_cast<double>(r.Feet);
    }
    out.label1 = FormatPattern(static_cast<double>(out.lines.size()), "#####0") + " rides in list.";
    out.label2 = FormatPattern(ToShown(units, Measure::Distance, out.miles), "######0") + " " +
                 UnitWord(units, Measure::Distance) + " total.";
    out.label3 = FormatPattern(ToShown(units, Measure::Height, out.feet), "########0") + " " +
                 UnitWord(units, Measure::Height) + " of climbing.";
    return out;
}

std::vector<std::string> YearEntries(const std::vector<Ride>& rides) {
    std::vector<std::string> out{"All"};
    for (const Ride& r : rides) {
        const std::string entry = YearLabel(r.Date);
        bool seen = false;
        for (const std::string& e : out) seen = seen || e == entry;
        if (!seen) out.push_back(entry);
    }
    return out;
}

std::vector<std::string> KeywordEntries(const Settings& settings) {
    std::vector<std::string> out{"All Rides"};
    for (int j = 1; j <= settings.Keyword_Total && j <= kMaxKeywords; ++j)
        out.push_back(settings.Keyword[static_cast<size_t>(j)]);
    return out;
}

bool Add_Keyword(Settings& s, const std::string& keyword) {
    for (int j = 1; j <= s.Keyword_Total && j <= kMaxKeywords; ++j)
        if (s.Keyword[static_cast<size_t>(j)] == keyword) return false;
    if (s.Keyword_Total < kMaxKeywords) ++s.Keyword_Total;
    for (int j = s.Keyword_Total; j > 1; --j)
        s.Keyword[static_cast<size_t>(j)] = s.Keyword[static_cast<size_t>(j - 1)];
    s.Keyword[1] = keyword;
    return true;
}
