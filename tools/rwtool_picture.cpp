// rwtool picture: a view of a traced route drawn as the window draws it, into a PNG file.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <optional>

#include "common/file_write.h"
#include "common/numtext.h"
#include "common/session.h"
#include "platform/image_canvas.h"
#include "platform/offscreen_app.h"
#include "routes/tracing.h"
#include "tools/rwtool.h"
#include "tools/rwtool_data.h"
#include "tools/rwtool_units.h"
#include "views/draw/view_pictures.h"

namespace {

constexpr double kScreenDpi = 96;  // the picture's logical DPI: 15 twips a pixel
constexpr long kMaxSide = 10000;   // pixels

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
    if (!hasView) return UsageError("picture", "missing --view plan|profile|bigplan|bigprofile");
    if (!ParseViewPicture(viewName, view))
        return UsageError("picture",
                          "--view " + Quoted(viewName) + " is not plan, profile, bigplan or bigprofile");
    if (!ParseSize(size, w, h))
        return UsageError("picture", "--size " + Quoted(size) + " is not WxH of 1 to 10000 pixels a side");
    if (!hasOut) return UsageError("picture", "missing --out FILE.png");

    ToolSession tool;
    Session& s = tool.session;
    TraceResult traced;
    if (auto error = LoadAndTraceRoute(tool, dir, args[0], traced)) return Fail(*error);
    tool.session.settings.Units = ToolUnits();

    EnsureGuiApplication();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        ImageCanvas canvas(image, kScreenDpi);
        DrawViewPicture(canvas, s.settings, RouteSceneOf(s, view), view);
    }
    // Encoded in memory and written through the safe writer: a full disk never leaves half a picture
    // in place of the old one.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return Fail("Cannot write " + out + ": the picture could not be encoded");
    if (Outcome written = WriteFileAtomic(out, png.toStdString()); !written.ok())
        return Fail("Cannot write " + out + ": " + written.problem().text);
    return 0;
}
