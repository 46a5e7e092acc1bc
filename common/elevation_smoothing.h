#pragma once
#include <vector>

// How climbing is reckoned from a noisy height profile, the same for the region import's elevation
// tiles and a bike computer's recorded heights, so a ride over a stored route shows about the route's
// climbing. Heights are smoothed along the way by a local straight-line fit over kSmoothMetres either
// side (which follows a steady grade exactly, ends included), and what wiggles are left under
// kDeadbandMetres are taken out.
constexpr double kSmoothMetres = 75;
constexpr double kDeadbandMetres = 10;

// A local straight-line fit by weighted least squares at every point of `feet` (miles along the way in
// `miles`, never decreasing): each point weighs the length of way it stands for (so a cluster of points
// counts no more than its stretch), times a triangle that falls to nothing kSmoothMetres away.
std::vector<double> SmoothAlong(const std::vector<double>& miles, const std::vector<double>& feet);

// Between two turning points (the ends, and each high or low the profile leaves by at least the dead
// band) the profile is made to run one way only, so a climb loses nothing of its height.
void OneWayBetweenTurns(std::vector<double>& feet);

// The rises of a profile added up, in its own unit.
double TotalRise(const std::vector<double>& feet);
