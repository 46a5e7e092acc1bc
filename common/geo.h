#pragma once
#include <cmath>
#include <vector>

// A position on the earth in degrees: longitude east positive, latitude north positive (as the
// extracts hold them; the road files turn longitude into degrees west).
struct GeoPoint {
    double lon = 0;
    double lat = 0;
};

constexpr double kEarthRadiusMiles = 3958.8;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kPi = 3.14159265358979323846;

inline double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

// Great-circle distance in miles (haversine: well conditioned for the short steps between nodes).
inline double GreatCircleMiles(GeoPoint a, GeoPoint b) {
    const double dLat = Radians(b.lat - a.lat);
    const double dLon = Radians(b.lon - a.lon);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(Radians(a.lat)) *
                                                                   std::cos(Radians(b.lat)) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadiusMiles * std::asin(std::sqrt(std::fmin(1.0, h)));
}

// Miles from the first point to each point of `at`, along it (0 for the first).
inline std::vector<double> MilesAlong(const std::vector<GeoPoint>& at) {
    std::vector<double> miles(at.size(), 0.0);
    for (size_t i = 1; i < at.size(); ++i) miles[i] = miles[i - 1] + GreatCircleMiles(at[i - 1], at[i]);
    return miles;
}

inline double PathMiles(const std::vector<GeoPoint>& at) {
    return at.empty() ? 0.0 : MilesAlong(at).back();
}
