#pragma once
// The main window over the tiny road database with its first route ("Mill loop to Five Corners")
// traced and shown, as the Show option leaves it, with the views' controller attached.
#include <QImage>
#include <cmath>

#include "app/ui/controllers.h"
#include "main_window_fixture.h"
#include "platform/char_measure.h"
#include "platform/picture_box.h"
#include "routes/tracing.h"
#include "views/ui/route_views.h"

// A drawing position in twips as a pixel of `box`.
inline QPoint PixelOf(const PictureBox& box, double xTwips, double yTwips) {
    return QPoint(static_cast<int>(std::lround(xTwips / TwipsPerPixelX(box))),
                  static_cast<int>(std::lround(yTwips / TwipsPerPixelY(box))));
}

inline int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
}

// Whether a pixel of `colour` lies within `radius` pixels of `at`.
inline bool ColourNear(const QImage& image, QPoint at, QRgb colour, int radius) {
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            if (image.valid(x, y) && (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) return true;
    return false;
}

// Track points of that route: 1 the start on Main Street (0.00 mi, 150 ft), 7 the crest after the mill
// (2.00 mi, 80 ft climbed), 11 the turn onto Hill Lane, 13 its top (3.80 mi, 300 ft), 16 the end
// (4.20 mi, 350 ft). The points between them come from densifying the roads.
class ViewsWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const char* f : {"ROADS3a.LIB", "ROADS3b.LIB", "START.LIB", "ROUTES3.LIB"})
            home.copyIn(std::string(RW_TEST_DATA) + "/routes/tiny/" + f, f);
        makeForm();
        AttachControllers(*form);
        ASSERT_EQ(form->Load_Form(), StartOutcome::Running);
        ASSERT_TRUE(TraceStoredRoute(session.roads, session.routes, session.track, 1).traced);
        ASSERT_EQ(session.track.Track_Npts, 16);
        session.Opt = kOptShow;
        session.Opt_Step = 2;
        form->c.Plan->show();
        form->c.Profile->show();
        Draw_Route_Views(*form);
    }

    const TrackPoint& point(int k) const { return session.track.P[static_cast<size_t>(k)]; }
    // Halfway along River Road as it comes up to Main Street, inside the view but away from the route.
    std::pair<double, double> offRoute() const {
        const RoadEntry& river = session.roads.Road[12];
        return {(river.Point(8).X + river.Point(9).X) / 2.0, (river.Point(8).Y + river.Point(9).Y) / 2.0};
    }
};

inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kWhite = 0xffffff;
inline constexpr QRgb kLightGrey = 0xc0c0c0;    // roads on the main plan
inline constexpr QRgb kLightGreen = 0x00ff00;   // road-change triangles, the located point
inline constexpr QRgb kLightRed = 0xff0000;     // the end triangle
inline constexpr QRgb kProfileBlue = 0x8080ff;  // the area under the profile
