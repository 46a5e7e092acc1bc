// rwtool picture: a view of a traced route drawn as the window draws it, into a PNG file.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "common/numtext.h"
#include "common/session.h"
#include "common/textfile.h"
#include "platform/qimage_canvas.h"
#include "roads/densify.h"
#include "roads/road_files.h"
#include "routes/routes_file.h"
#include "routes/tracing.h"
#include "tools/rwtool.h"
#include "views/draw/view_pictures.h"

namespace {

constexpr double kScreenDpi = 96;  // the picture's logical DPI: 15 twips a pixel
constexpr long kMaxSide = 10000;   // pixels

// Road files, routes file and densification, as start-up loads them. An error text when one fails.
std::optional<std::string> LoadRegion(Session& s, const std::string& given) {
    std::string dir = std::filesystem::absolute(given).lexically_normal().string();
    if (dir.back() != '/') dir += '/';
    s.home = dir;
    s.settings.path = dir;
    s.settings.Lpath = dir + "LISTINGS/";
    if (auto p = ReadRoadFiles(s.DataPath("ROADS3a.LIB"), s.DataPath("ROADS3b.LIB"), s.roads))
        return "Cannot find/open " + p->file + " file." + (p->line > 0 ? "\n" + ProblemLineText(*p) : "");
    const auto lines = ReadTextLines(s.DataPath(kRoutesFileName));
    if (!lines) return RoutesReadFailureText(dir, std::nullopt);
    RoutesParse parsed = ParseRoutesLines(*lines);
    if (parsed.problem) return RoutesReadFailureText(dir, parsed.problem);
    s.routes.Routes = std::move(parsed.routes);
    if (auto road = DensifyAllRoads(s.roads))
        return "Road " + Digits(*road) + " has too many points after densification.";
    return std::nullopt;
}

int RouteIndex(const RouteTable& table, const std::string& number) {
    const std::string wanted = PadRight(number, 6);
    for (int i = 1; i <= table.Route_Count(); ++i)
        if (table.At(i).Number == wanted) return i;
    return 0;
}

// "1200x800" into pixels; false unless both sides are whole numbers from 1 to 10000.
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    long a = 0, b = 0;
    if (x == std::string::npos || !ParseInt(text.substr(0, x), a) || !ParseInt(text.substr(x + 1), b))
        return false;
    if (a < 1 || b < 1 || a > kMaxSide || b > kMaxSide) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// Qt's own notes (e.g. about the runtime directory) would mix with the tool's messages on standard
// error; only its critical and fatal messages go there.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// Fonts need a GUI application; without a display it draws off screen.
void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    qInstallMessageHandler(QuietQtMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rwtool";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

}  // namespace

int CmdPicture(const ToolArgs& given) {
    ToolArgs args = given;
    bool bad = false;
    const std::string dir = TakeDataDir(args, bad);
    std::string viewName, size = "1200x800", out;
    const bool hasView = TakeOption(args, "--view", viewName, bad);
    TakeOption(args, "--size", size, bad);
    const bool hasOut = TakeOption(args, "--out", out, bad);
    ViewPicture view{};
    int w = 0, h = 0;
    if (bad || args.size() != 1 || !hasView || !hasOut || !ParseViewPicture(viewName, view) ||
        !ParseSize(size, w, h))
        return Usage(
            "picture NUMBER --view plan|profile|bigplan|bigprofile [--size WxH] --out FILE.png [--data DIR]");

    Session s;
    if (auto error = LoadRegion(s, dir)) return Fail(*error);
    const int index = RouteIndex(s.routes, args[0]);
    if (index == 0) return Fail("Route " + args[0] + " is not in the routes file.");
    s.Opt = kOptShow;
    const TraceResult traced = TraceStoredRoute(s, index);
    if (!traced.traced) return Fail(traced.message);

    EnsureGuiApplication();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QImageCanvas canvas(image, kScreenDpi);
        DrawViewPicture(canvas, s, view);
    }
    if (!image.save(QString::fromStdString(out), "PNG")) return Fail("Cannot write " + out + ".");
    return 0;
}
