// Printing a route sheet and a ride listing to a real CUPS queue (cups-pdf), as a rider prints to an
// installed printer.
// tests/cups/cups_print.sh starts a private scheduler with such a queue and runs this test with
// RW_CUPS_QUEUE and RW_CUPS_PDF_DIR set; without them the test is skipped.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <filesystem>
#include <set>

#include "common/numtext.h"
#include "common/session.h"
#include "common/textfile.h"
#include "fake_platform.h"
#include "platform/printers.h"
#include "ridelog/ride_list.h"
#include "ridelog/ridelog_file.h"
#include "ridelog/ui/ridelog_print.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"
#include "sheets/ui/sheet_print.h"

namespace fs = std::filesystem;

namespace {

// The PDF files in `dir` now.
std::set<fs::path> PdfsNow(const fs::path& dir) {
    std::set<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".pdf") out.insert(e.path());
    return out;
}

std::string PdfText(const fs::path& path) {
    QProcess p;
    p.start("pdftotext", {QString::fromStdString(path.string()), "-"});
    if (!p.waitForFinished(20000)) return "";
    return p.readAllStandardOutput().toStdString();
}

// Waits (a minute at most) for cups-pdf to write a PDF that was not in `before` and for its text to
// hold `mark` (the file may still be being written); the text, or "" with a failure noted.
std::string AwaitPdfText(const fs::path& dir, const std::set<fs::path>& before, const std::string& mark) {
    QElapsedTimer waited;
    waited.start();
    std::vector<fs::path> pdfs;
    auto fresh = [&] {
        pdfs.clear();
        for (const fs::path& p : PdfsNow(dir))
            if (!before.count(p)) pdfs.push_back(p);
        return !pdfs.empty();
    };
    while (!fresh() && waited.elapsed() < 60000) QThread::msleep(200);
    if (pdfs.size() != 1) {
        ADD_FAILURE() << pdfs.size() << " new PDF files from cups-pdf in " << dir;
        return "";
    }
    std::string text;
    while ((text = PdfText(pdfs[0])).find(mark) == std::string::npos && waited.elapsed() < 60000)
        QThread::msleep(200);
    return text;
}

}  // namespace

TEST(CupsPrinting, RouteSheetReachesTheCupsPdfQueue) {
    const char* queue = std::getenv("RW_CUPS_QUEUE");
    const char* pdfDir = std::getenv("RW_CUPS_PDF_DIR");
    if (!queue || !pdfDir) GTEST_SKIP() << "no CUPS queue given: ctest -R cups_print starts one";

    const std::string dir = std::string(RW_EXAMPLE_DATA) + "/";
    Session s;
    ASSERT_TRUE(ReadRoadFiles(dir + "ROADS3a.LIB", dir + "ROADS3b.LIB", s.roads).ok());
    DensifyAllRoads(s.roads);
    const auto lines = ReadTextLines(dir + "ROUTES3.LIB");
    ASSERT_TRUE(lines);
    s.routes.Routes = ParseRoutesLines(*lines).value_or({});
    ASSERT_FALSE(s.routes.Routes.empty());
    ASSERT_TRUE(TraceStoredRoute(s.roads, s.routes, s.track, 1).traced);
    const std::string title = TrimRight(s.track.Title_Text);

    FakePlatform fake;
    Printers printers(s, fake.dialogs);
    ASSERT_TRUE(printers.Probe());
    ASSERT_TRUE(printers.Select(queue)) << "the queue " << queue << " is not among the installed printers";
    const std::set<fs::path> before = PdfsNow(pdfDir);
    auto job = printers.Begin(title, QPageLayout::Portrait);
    ASSERT_TRUE(job);
    EXPECT_TRUE(job->pdfPath.empty());  // a real printer, not the built-in PDF file
    const auto error = PrintSheetOn(*job->printer, s, SheetKind::PlanProfile, nullptr);
    ASSERT_FALSE(error) << *error;
    printers.Finish(*job);
    EXPECT_TRUE(fake.dialogs.messages.empty());

    const std::string text = AwaitPdfText(pdfDir, before, title);
    EXPECT_NE(text.find(title), std::string::npos) << text;
    EXPECT_NE(text.find("Profile View"), std::string::npos);
}

TEST(CupsPrinting, RideListingReachesTheCupsPdfQueue) {
    const char* queue = std::getenv("RW_CUPS_QUEUE");
    const char* pdfDir = std::getenv("RW_CUPS_PDF_DIR");
    if (!queue || !pdfDir) GTEST_SKIP() << "no CUPS queue given: ctest -R cups_print starts one";

    const auto file = ReadTextLines(std::string(RW_EXAMPLE_DATA) + "/RIDELOG1.LIB");
    ASSERT_TRUE(file);
    const RideListing list = Load_RideLog_List(ParseRideLogLines(*file).rides, {});
    ASSERT_GT(list.lines.size(), 60u);  // more than one page
    Session s;
    s.settings.RideLog[1] = "Ann Kessler";
    s.ridelog.RideLog_current = 1;

    FakePlatform fake;
    Printers printers(s, fake.dialogs);
    ASSERT_TRUE(printers.Probe());
    ASSERT_TRUE(printers.Select(queue));
    // The route sheet of the test before may have landed moments ago: only a file new to the folder.
    const std::set<fs::path> before = PdfsNow(pdfDir);
    auto job = printers.Begin("Ride listing", QPageLayout::Portrait);
    ASSERT_TRUE(job);
    const auto error = PrintListingOn(*job->printer, s, list.lines);
    ASSERT_FALSE(error) << *error;
    printers.Finish(*job);
    EXPECT_TRUE(fake.dialogs.messages.empty());

    const std::string first = list.lines.front().substr(0, 6), last = list.lines.back().substr(0, 6);
    const std::string text = AwaitPdfText(pdfDir, before, last);
    EXPECT_NE(text.find("Listing of Rides for Ann Kessler"), std::string::npos) << text;
    EXPECT_NE(text.find(first), std::string::npos);
    EXPECT_NE(text.find(last), std::string::npos);
}
