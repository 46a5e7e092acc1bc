#pragma once
#include <optional>

#include "calc/calc_values.h"
#include "common/error_report.h"

// Steady riding: the rider's power holds the speed at which speed x (weight load + rolling load +
// wind load) equals it. Speeds in mph, loads in lbs, power in lb-mph.

// The gear assumed when none is known, in inches.
constexpr float kDefaultGear = 43.6f;

// Fastest steady speed on a grade: 50 mph, slower on descents steeper than 5 % (riders brake).
double TopSpeed(double gradePercent);

// Wind load at speed v: factor x (v + wind)^2, pushing (negative) when the wind is faster than the rider.
double WindLoad(double windFactor, double v, double windSpeed);

struct SpeedSearch {
    double power = 0;
    double grade = 0;      // percent, for the top speed
    double fixedLoad = 0;  // weight load + rolling load
    double windFactor = 0;
    double windSpeed = 0;
    int maxMoves = 61;  // the calculator takes 61 moves, the chart curves 51
};

struct SpeedFound {
    double speed = 0;
    // Of the last trial speed, also when the speed was then cut to the top speed.
    double windLoad = 0;
    double totalLoad = 0;
};

// Walks the speed up in 1 mph steps from 0, turning and halving the step each time it passes the
// power, until the power is matched within 0.01 lb-mph, the top speed is reached with power to spare or
// the moves run out.
SpeedFound FindSpeed(const SpeedSearch& s);

// The values of a freshly prepared calculator (rider weight and power from the settings).
CalcValues PreparedValues(float riderWeight, float riderPower);

// One calculation after the rider changed quantity k (already read into v): speed from power, or
// power from a typed speed (k 12) or time (k 13), or only the cadence for a new gear (k 10); then the
// loads, time, work, cadence, pedal force and power-to-weight ratio. On an error (a distance of 0 when
// the grade is derived from the climbing, a result beyond single range) `v` is left as it was.
std::optional<RwError> CalculateValues(CalcValues& v, int k);

// Which sign boxes show the grade and the wind.
struct SignChecks {
    bool flat = false, uphill = false, downhill = false;
    bool headwind = false, tailwind = false;
};
SignChecks Signs(const CalcValues& v);
