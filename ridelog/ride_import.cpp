/*
 * Plans an import of activity files into a ride log, then applies it. Named folders are expanded
 * into their activity files; each file is read, summarised and turned into a Ride named after its
 * matched route or its own title, then refused, dropped as a duplicate by date and distance, or
 * kept, with kept rides ordered by start time. The plan is worded for the rider first and appended
 * afterwards, when the log's room is checked again.
 */
#include "ridelog/ride_import.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/ffix.h"
#include "common/numtext.h"
#include "common/path_resolve.h"
#include "ridelog/activity_summary.h"
#include "ridelog/ridelog_file.h"

namespace fs = std::filesystem;

namespace {

// How many refused files the summary names; the rest are counted.
constexpr size_t kRefusalsShown = 10;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool activityName(const std::string& name) {
    std::string n = lower(name);
    // Case is ignored and one trailing .gz is stripped first, so "RIDE.GPX.GZ" passes; the length
    // test needs a character before the ending.
    if (n.size() > 3 && n.compare(n.size() - 3, 3, ".gz") == 0) n.resize(n.size() - 3);
    for (const char* ext : {".gpx", ".tcx", ".fit"})
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ext) == 0) return true;
    return false;
}

// The file's name without its folder and activity endings: "Morning_Ride" of ".../Morning_Ride.gpx.gz".
std::string fileTitle(const std::string& path) {
    std::string name = fs::path(path).filename().string();
    // The endings are tried once each in this order: "a.gpx.gz" loses .gz then .gpx to give "a",
    // while "a.gz.gpx" keeps "a.gz".
    for (const char* ext : {".gz", ".gpx", ".tcx", ".fit"}) {
        const std::string e = ext;
        if (name.size() > e.size() && lower(name.substr(name.size() - e.size())) == e)
            name.resize(name.size() - e.size());
    }
    return name;
}

// One line of printable text: line breaks and other control characters become blanks.
std::string oneLine(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return Trim(out);
}

std::string milesKey(const Ride& r) {
    // The date followed by the miles in the F6.1 form, so two rides on one date whose distances
    // agree in that form count as the same ride.
    return r.Date + Ffix(r.Miles, "F6.1");
}

struct Found {
    double start = 0;
    Ride ride;
};

}  // namespace

std::vector<std::string> ActivityFiles(const std::vector<std::string>& named,
                                       std::vector<RefusedRideFile>& refused) {
    std::vector<std::string> out;
    for (const std::string& given : named) {
        std::error_code ec;
        const fs::path path(ResolvePath(given));
        // A path that is not a folder, including one that cannot be looked at, passes through as a
        // file; reading it later is what refuses it.
        if (!fs::is_directory(path, ec)) {
            out.push_back(given);
            continue;
        }
        std::vector<std::string> inside;
        for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
            if (activityName(it->path().filename().string()) && !it->is_directory(ec))
                inside.push_back(it->path().string());
        // An error ends the listing early; the files found before it are still taken, and the
        // folder is also recorded as refused.
        if (ec) refused.push_back({given, "the folder cannot be read: " + ec.message()});
        std::sort(inside.begin(), inside.end());
        out.insert(out.end(), inside.begin(), inside.end());
    }
    return out;
}

std::string RouteDescription(const Route& route) {
    return Trim(route.Number) + " " + Trim(route.Title);
}

RideImportPlan PlanRideImport(const std::vector<std::string>& named, const std::vector<Ride>& log,
                              const std::vector<Route>& routes, const RouteMatcher& matcher,
                              const std::string& bike) {
    RideImportPlan plan;
    std::set<std::string> known;
    // Seeding the keys with the log's rides lets one set catch both rides already logged and a
    // ride named twice in this import.
    for (const Ride& r : log) known.insert(milesKey(r));
    std::vector<Found> found;
    for (const std::string& path : ActivityFiles(named, plan.refused)) {
        const ActivityRead read = ReadActivityFile(path);
        if (!read.ok()) {
            plan.refused.push_back({path, read.problem().text});
            continue;
        }
        const Activity& activity = read.value();
        const auto sum = SummariseActivity(activity);
        if (!sum.ok()) {
            plan.refused.push_back({path, sum.problem().text});
            continue;
        }
        const ActivitySummary& summary = sum.value();
        Ride ride;
        ride.Date = summary.date;
        ride.Bike = bike.empty() ? "R" : bike.substr(0, 1);
        ride.Miles = static_cast<float>(summary.miles);
        ride.Feet = static_cast<float>(std::round(summary.feet));
        ride.Speed = static_cast<float>(summary.movingMph);
        // The matcher's index is used only when it lies within routes; otherwise the description
        // falls back to the activity's title, then the file's name.
        if (const auto route = matcher.Match(activity); route && *route < routes.size())
            ride.Desc = RouteDescription(routes[*route]);
        else
            ride.Desc = oneLine(activity.title.empty() ? fileTitle(path) : activity.title);
        // Checked before the duplicate test, so a refused ride takes no key and cannot make a
        // later file count as already logged.
        if (auto why = RideWriteProblem(ride)) {
            plan.refused.push_back({path, "the ride has " + *why});
            continue;
        }
        if (!known.insert(milesKey(ride)).second) {
            ++plan.already;
            continue;
        }
        found.push_back({summary.startSeconds, ride});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.start < b.start; });
    for (Found& f : found) plan.fresh.push_back(std::move(f.ride));
    // Example: a log two rides short of kMaxRides with five fresh rides gives fit 2; a log already
    // over the limit gives 0, not a negative.
    const int room = std::max(0, kMaxRides - static_cast<int>(log.size()));
    plan.fit = std::min(room, static_cast<int>(plan.fresh.size()));
    return plan;
}

std::string RideImportSummary(const RideImportPlan& plan) {
    const auto count = [](long n, const char* one, const char* many) {
        return Digits(n) + " " + (n == 1 ? one : many);
    };
    std::string text = count(static_cast<long>(plan.fresh.size()), "new ride", "new rides") + ", " +
                       Digits(plan.already) + " already in the log, " +
                       Digits(static_cast<long>(plan.refused.size())) + " refused.";
    if (plan.fit < static_cast<int>(plan.fresh.size()))
        text += "\nOnly " + Digits(plan.fit) + " of the new rides fit: a ride log holds " +
                Digits(kMaxRides) + " rides at most.";
    // At most kRefusalsShown refusals are named; with 13, ten lines follow and then "... and 3
    // more refused".
    for (size_t i = 0; i < plan.refused.size() && i < kRefusalsShown; ++i)
        text += "\n" + plan.refused[i].path + ": " + plan.refused[i].reason;
    if (plan.refused.size() > kRefusalsShown)
        text +=
            "\n... and " + Digits(static_cast<long>(plan.refused.size() - kRefusalsShown)) + " more refused";
    return text;
}

int AddImportedRides(RideLogState& log, const RideImportPlan& plan) {
    // Room is taken from the log as it stands now rather than from plan.fit, and the earliest
    // fresh rides are the ones added.
    const int room = std::max(0, kMaxRides - log.Ride_Count());
    const int add = std::min(room, static_cast<int>(plan.fresh.size()));
    log.Rides.insert(log.Rides.end(), plan.fresh.begin(), plan.fresh.begin() + add);
    if (add > 0) log.RideLog_changed = 1;
    return add;
}
