// One "Plan on Top / Profile on Bottom" sheet of the longest route of the capacity-sized database,
// printed into a PDF file through QPrinter and the printer canvas, beside the same sheet drawn into a
// recording canvas (no PDF), the floor the printing is compared with. Goal: the PDF under 150 ms and
// within 4 times the recording.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "common/session.h"
#include "common/textfile.h"
#include "platform/offscreen_app.h"
#include "platform/printer_canvas.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"
#include "sheets/draw/route_sheets.h"
#include "sheets/ui/sheet_print.h"
#include "tests/support/recording_canvas.h"

namespace {

// The capacity database with its longest stored route traced, or nothing when it is not there.
const Session* LongestRouteSession() {
    static std::unique_ptr<Session> session = []() -> std::unique_ptr<Session> {
        auto s = std::make_unique<Session>();
        const std::string dir = std::string(RW_CAPACITY_DATA) + "/";
        if (!ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", s->roads).ok() ||
            DensifyAllRoads(s->roads))
            return nullptr;
        const auto lines = ReadTextLines(dir + "ROUTES3.LIB");
        if (!lines) return nullptr;
        s->routes.Routes = ParseRoutesLines(*lines).value_or({});
        int longest = 0;
        for (int i = 1; i <= s->routes.Route_Count(); ++i)
            if (longest == 0 || s->routes.At(i).Miles > s->routes.At(longest).Miles) longest = i;
        if (longest == 0 || !TraceStoredRoute(s->roads, s->routes, s->track, longest).traced) return nullptr;
        return s;
    }();
    return session.get();
}

PageStyle BenchStyle(double dpi) {
    PageStyle st;
    st.printerScale = PrinterScaleFor(dpi);
    st.date = "12/14/26";
    return st;
}

void BM_PlanSheetIntoPdf(benchmark::State& state) {
    const Session* base = LongestRouteSession();
    if (!base) {
        state.SkipWithError("no capacity database (rwgen --capacity)");
        return;
    }
    EnsureGuiApplication();
    Session s = *base;
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("sheet.pdf"));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        if (PrintSheetOn(printer, s, SheetKind::PlanProfile, nullptr)) {
            state.SkipWithError("the sheet did not print");
            return;
        }
    }
    state.counters["track_points"] = s.track.Track_Npts;
}
BENCHMARK(BM_PlanSheetIntoPdf)->Unit(benchmark::kMillisecond);

void BM_PlanSheetRecorded(benchmark::State& state) {
    const Session* base = LongestRouteSession();
    if (!base) {
        state.SkipWithError("no capacity database (rwgen --capacity)");
        return;
    }
    Session s = *base;
    for (auto _ : state) {
        RecordingCanvas c;
        c.SetScale(0, 11, 8.5, -11);
        Hard_Plan_Profile(c, SheetSceneOf(s), BenchStyle(1200));
        benchmark::DoNotOptimize(c.ops.size());
    }
    state.counters["track_points"] = s.track.Track_Npts;
}
BENCHMARK(BM_PlanSheetRecorded)->Unit(benchmark::kMillisecond);

}  // namespace
