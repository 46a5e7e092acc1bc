/*
 * Solves the steady-riding model for the calculator. CalculateValues copies the single-precision
 * quantities into a double-precision Work and reconciles grade and climbing. It then derives the
 * weight and rolling loads, and takes either the speed from the power through FindSpeed or the
 * power from a typed speed or time. Store writes every result into a copy first, so any failure
 * leaves the caller's values unchanged.
 */
#include "calc/power_model.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kPowerTolerance = 0.01;  // lb-mph
constexpr double kCrankInches = 6.8;
// 1 mph is 5280 x 12 / 60 = 1056 inches per minute.
constexpr double kInchesPerMileMinute = 5280.0 * 12.0 / 60.0;  // mph -> inches per minute

float& Q(CalcValues& v, int k) {
    return v[static_cast<size_t>(k)];
}

double CadenceOf(double speed, double gear) {
    // Gives wheel revolutions per minute for a gear in inches: 15 mph in a 43.6 gear gives 15840 /
    // 136.97, about 115.6.
    return speed * kInchesPerMileMinute / (kPi * gear);
}

double PedalForce(double power, double cadence) {
    // Power times 1056 gives inch-pounds per minute. Dividing by the cadence and by 2 pi gives the
    // torque, and dividing that by the 6.8-inch crank gives the pedal force in lbs.
    return power / cadence * kInchesPerMileMinute / (2 * kPi) / kCrankInches;
}

// Works on doubles and stores into the single-precision quantities only at the end.
struct Work {
    double dist = 0, grade = 0, climb = 0, bikeW = 0, riderW = 0, rolling = 0, wind = 0, windSpeed = 0;
    double gear = 0, cadence = 0, speed = 0, time = 0;
    double weightLoad = 0, rollLoad = 0, windLoad = 0, totalLoad = 0, work = 0, power = 0, force = 0;
    double ratio = 0;
};

Work Load(const CalcValues& v) {
    Work w;
    w.dist = v[kQDistance];
    w.grade = v[kQGrade];
    w.climb = v[kQClimb];
    w.bikeW = v[kQBikeWeight];
    w.riderW = v[kQRiderWeight];
    w.rolling = v[kQRolling];
    w.wind = v[kQWind];
    w.windSpeed = v[kQWindSpeed];
    w.gear = v[kQGear];
    w.cadence = v[kQCadence];
    w.speed = v[kQSpeed];
    w.time = v[kQTime];
    w.weightLoad = v[kQWeightLoad];
    w.rollLoad = v[kQRollLoad];
    w.windLoad = v[kQWindLoad];
    w.totalLoad = v[kQTotalLoad];
    w.work = v[kQWork];
    w.power = v[kQPower];
    w.force = v[kQPedalForce];
    w.ratio = v[kQPowerWeight];
    return w;
}

// Load reads the bike weight, the rolling and wind factors and the wind speed, but Store never
// writes them back.
std::optional<RwError> Store(const Work& w, CalcValues& v) {
    CalcValues out = v;
    const std::pair<int, double> all[] = {
        {kQDistance, w.dist},      {kQGrade, w.grade},       {kQClimb, w.climb},
        {kQRiderWeight, w.riderW}, {kQGear, w.gear},         {kQCadence, w.cadence},
        {kQSpeed, w.speed},        {kQTime, w.time},         {kQWeightLoad, w.weightLoad},
        {kQRollLoad, w.rollLoad},  {kQWindLoad, w.windLoad}, {kQTotalLoad, w.totalLoad},
        {kQWork, w.work},          {kQPower, w.power},       {kQPedalForce, w.force},
        {kQPowerWeight, w.ratio}};
    for (const auto& [k, value] : all)
        if (auto e = StoreQuantity(value, Q(out, k))) return e;
    v = out;
    return std::nullopt;
}

// Climbing follows a new grade, the grade follows a new climbing; any other change keeps the grade.
std::optional<RwError> GradeAndClimb(Work& w, int k) {
    // Climbing is in feet: 2 miles at 5 % is 2 x 0.05 x 5280 = 528.
    if (k != kQClimb) w.climb = w.dist * w.grade / 100 * 5280;
    if (k != kQGrade) {
        // With no distance, a climbing of zero (0/0) reports overflow and any other climbing
        // reports division by zero.
        if (w.dist == 0) return w.climb == 0 ? rw_errors::Overflow() : rw_errors::DivisionByZero();
        w.grade = w.climb / w.dist * 100 / 5280;
    }
    return std::nullopt;
}

void PowerFromSpeed(Work& w) {
    w.windLoad = WindLoad(w.wind, w.speed, w.windSpeed);
    w.totalLoad = w.weightLoad + w.rollLoad + w.windLoad;
    w.power = w.totalLoad * w.speed;
    w.work = w.power * w.time / 60;
    if (w.cadence <= 0) w.cadence = 1;
    w.force = PedalForce(w.power, w.cadence);
}

void SpeedFromPower(Work& w) {
    // The weight and rolling loads do not change with speed, so they go in as one fixed load.
    SpeedFound f = FindSpeed({w.power, w.grade, w.weightLoad + w.rollLoad, w.wind, w.windSpeed, 61});
    w.speed = f.speed;
    w.windLoad = f.windLoad;
    w.totalLoad = f.totalLoad;
    if (w.speed <= 0) w.speed = 1;
    if (w.gear <= 0) w.gear = kDefaultGear;
    w.cadence = CadenceOf(w.speed, w.gear);
    w.time = w.dist / w.speed * 60;
    w.work = w.power * w.time / 60;
    w.force = PedalForce(w.power, w.cadence);
}

}  // namespace

double TopSpeed(double gradePercent) {
    // -10 % gives 40 mph; at -5 % and above the top speed stays 50.
    return gradePercent < -5 ? 60 + 2 * gradePercent : 50;
}

double WindLoad(double windFactor, double v, double windSpeed) {
    double air = v + windSpeed;
    double load = windFactor * air * air;
    // Squaring loses the sign, so it is put back: a rider at 10 mph with wind -15 gives air -5 and
    // a load of -25 x factor.
    return air < 0 ? -load : load;
}

SpeedFound FindSpeed(const SpeedSearch& s) {
    SpeedFound f;
    double v = 0, step = 1;
    bool up = true;
    const double top = TopSpeed(s.grade);
    for (int move = 0; move < s.maxMoves; ++move) {
        // Each reversal halves the step, so after n reversals the speed moves in steps of 1/2^n
        // mph.
        v += up ? step : -step;
        f.windLoad = WindLoad(s.windFactor, v, s.windSpeed);
        f.totalLoad = s.fixedLoad + f.windLoad;
        double p = v * f.totalLoad;
        // Reaching the top speed ends the search only when the power holds it: a steady speed within
        // the last step below the top is searched on, not shown as the top.
        if (v >= top && p <= s.power + kPowerTolerance) {
            v = top;
            break;
        }
        if (std::fabs(p - s.power) < kPowerTolerance) break;
        if (up && p > s.power) {
            up = false;
            step /= 2;
        } else if (!up && p < s.power) {
            up = true;
            step /= 2;
        }
    }
    f.speed = v;
    return f;
}

CalcValues PreparedValues(float riderWeight, float riderPower) {
    CalcValues v{};
    v[kQDistance] = 1;
    v[kQBikeWeight] = 25;
    v[kQRiderWeight] = riderWeight;
    v[kQPower] = riderPower;
    return v;
}

std::optional<RwError> CalculateValues(CalcValues& v, int k) {
    Work w = Load(v);
    // A rider weight of 0 or less counts as 100 lbs for the loads and for the power-to-weight
    // ratio.
    if (w.riderW <= 0) w.riderW = 100;
    if (auto e = GradeAndClimb(w, k)) return e;
    const double weight = w.bikeW + w.riderW;
    // The grade percent is the tangent of the road angle: weight pulls along the slope (sin), and
    // rolling resistance follows the normal force (cos).
    const double theta = std::atan(w.grade / 100);
    w.weightLoad = weight * std::sin(theta);
    w.rollLoad = w.rolling * weight * std::cos(theta);

    // A new gear only recomputes the cadence for the stored speed and keeps the power. A typed
    // time sets the speed to distance / time x 60, so 1 mile in 4 minutes is 15 mph.
    if (k == kQGear || k == kQSpeed || k == kQTime) {
        if (w.gear == 0) w.gear = kDefaultGear;
        if (k == kQSpeed && w.speed < 1) w.speed = 1;
        if (k == kQTime) {
            if (w.time <= 0) w.time = 0.1;
            w.speed = w.dist / w.time * 60;
        }
        w.cadence = CadenceOf(w.speed, w.gear);
        if (k == kQSpeed) w.time = w.dist / w.speed * 60;
        if (k != kQGear) PowerFromSpeed(w);
    } else {
        SpeedFromPower(w);
    }

    // Every branch ends here, so the cadence, pedal force and ratio always follow the final speed,
    // gear and power.
    if (w.speed <= 0) w.speed = 1;
    if (w.gear <= 0) w.gear = kDefaultGear;
    w.cadence = CadenceOf(w.speed, w.gear);
    w.force = PedalForce(w.power, w.cadence);
    w.ratio = w.power / w.riderW;
    return Store(w, v);
}

SignChecks Signs(const CalcValues& v) {
    SignChecks s;
    s.flat = v[kQGrade] == 0;
    s.downhill = v[kQGrade] < 0;
    s.uphill = v[kQGrade] > 0;
    s.tailwind = v[kQWindSpeed] < 0;
    s.headwind = v[kQWindSpeed] > 0;
    return s;
}
