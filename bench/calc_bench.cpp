// The calculator runs on every keystroke: one calculation alone; beside it the same calculation with the
// speed searches behind the power curves of the speed-vs-grade chart (six powers on 31 grades, 51 moves
// each); and a calculation with both small charts redrawn into window-sized pictures, as a rider weight
// typed into the window does. Goal: under 8 ms in all.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>

#include "calc/calculator.h"
#include "calc/draw/small_charts.h"
#include "calc/power_model.h"
#include "common/settings.h"
#include "platform/image_canvas.h"
#include "platform/offscreen_app.h"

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

// Both charts drawn whole (arg 1: a rider weight clears chart 1, a bike's gears chart 2) or only their
// markers moved (arg 0: a new speed).
void BM_CalcWithBothSmallCharts(benchmark::State& st) {
    EnsureGuiApplication();  // text needs the fonts
    Settings s;
    s.Bike_count = 1;
    s.Bikes[1].Front_gears = "30,39,52";
    s.Bikes[1].Rear_gears = "12,13,14,15,17,19,21,23,25,28";
    CalcState c = NewCalculator(s);
    SelectBike(c, s, 1);
    const bool whole = st.range(0) == 1;
    QImage chart1(560, 560, QImage::Format_RGB32), chart2(560, 560, QImage::Format_RGB32);
    const ChartFont font{"Arial", 7.5, false, 0};
    for (auto _ : st) {
        auto failure = whole ? Calculate(c, kQRiderWeight, std::string("150"))
                             : Calculate(c, kQSpeed, std::string("18"));
        benchmark::DoNotOptimize(failure);
        if (whole) c.Chart1_Valid = c.Chart2_Valid = false;
        {
            ImageCanvas canvas(chart1, 96);
            DrawSpeedGradeChart(canvas, c, font);
        }
        {
            ImageCanvas canvas(chart2, 96);
            DrawSpeedCadenceChart(canvas, c, font);
        }
        benchmark::DoNotOptimize(chart1.constBits());
    }
}
BENCHMARK(BM_CalcWithBothSmallCharts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
