// The calculator runs on every keystroke: one calculation alone, and beside it the same calculation
// with the speed searches behind the power curves of the speed-vs-grade chart (six powers on 31
// grades, 51 moves each), the computing part of redrawing that chart.
#include <benchmark/benchmark.h>

#include <cmath>

#include "calc/calculator.h"
#include "calc/power_model.h"
#include "common/settings.h"

namespace {

void BM_CalcOneCalculation(benchmark::State& st) {
    CalcState c = NewCalculator(Settings{});
    for (auto _ : st) {
        auto failure = Calculate(c, kQPower, std::string("100.0"));
        benchmark::DoNotOptimize(failure);
        benchmark::DoNotOptimize(c.v);
    }
}
BENCHMARK(BM_CalcOneCalculation);

void BM_CalcWithChartCurves(benchmark::State& st) {
    CalcState c = NewCalculator(Settings{});
    for (auto _ : st) {
        auto failure = Calculate(c, kQRiderWeight, std::string("150"));
        benchmark::DoNotOptimize(failure);
        const double weight = c.v[kQBikeWeight] + c.v[kQRiderWeight];
        double sum = 0;
        for (int power = 50; power <= 300; power += 50) {
            for (int grade = -15; grade <= 15; ++grade) {
                const double theta = std::atan(grade / 100.0);
                const double fixed = weight * std::sin(theta) + c.v[kQRolling] * weight * std::cos(theta);
                sum +=
                    FindSpeed({double(power), double(grade), fixed, c.v[kQWind], c.v[kQWindSpeed], 51}).speed;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CalcWithChartCurves);

}  // namespace
