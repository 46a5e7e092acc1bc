// The plan and profile of the shown route on the main window.
#include <QtTest/QTest>
#include <set>

#include "views_window_fixture.h"

namespace {

using RouteViewsTest = ViewsWindowTest;

QPoint PlanPixel(const RW_form& form, const Session& s, const TrackPoint& p) {
    return PixelOf(*form.c.Plan, To_Plan_X(s.views, p.X), To_Plan_Y(s.views, p.Y));
}

QPoint ProfilePixel(const RW_form& form, const Session& s, double miles, double feet) {
    return PixelOf(*form.c.Profile, To_Profile_X(s.views, miles), To_Profile_Y(s.views, feet));
}

TEST_F(RouteViewsTest, DrawsTheRouteOnThePlanAndItsFilledProfile) {
    const QImage& plan = form->c.Plan->image();
    ASSERT_EQ(plan.size(), form->c.Plan->size());
    const auto [riverX, riverY] = offRoute();
    EXPECT_TRUE(ColourNear(
        plan, PixelOf(*form->c.Plan, To_Plan_X(session.views, riverX), To_Plan_Y(session.views, riverY)),
        kLightGrey, 1))
        << "the other roads in light grey";
    const QPoint a = PlanPixel(*form, session, point(13)), b = PlanPixel(*form, session, point(14));
    EXPECT_TRUE(ColourNear(plan, (a + b) / 2, kBlack, 1)) << "the route up Hill Lane";
    EXPECT_TRUE(ColourNear(plan, PlanPixel(*form, session, point(1)), kLightGreen, 3))
        << "triangle 0 at the start";
    EXPECT_TRUE(ColourNear(plan, PlanPixel(*form, session, point(11)), kLightGreen, 3))
        << "triangle 1 at the turn";
    EXPECT_TRUE(ColourNear(plan, PlanPixel(*form, session, point(16)), kLightRed, 3)) << "end triangle";

    // Elevations 120..400 ft: the step is 100 ft, Base 100 and Floor 0; Hill Lane climbs from 180 to
    // 400 ft between 3.0 and 3.8 miles.
    const QImage& profile = form->c.Profile->image();
    ASSERT_EQ(profile.size(), form->c.Profile->size());
    EXPECT_TRUE(ColourNear(profile, ProfilePixel(*form, session, 3.4, 150), kProfileBlue, 0))
        << "under the curve";
    EXPECT_EQ(profile.pixel(ProfilePixel(*form, session, 3.4, 50)) & 0xffffff, kWhite)
        << "the band below Base";
    EXPECT_TRUE(ColourNear(profile, ProfilePixel(*form, session, 3.4, 100), kBlack, 1)) << "the Base line";
    EXPECT_TRUE(ColourNear(profile, ProfilePixel(*form, session, 4.2, 350), kLightRed, 3)) << "end triangle";
}

// Tracing draws the views before it shows them, after the layout has sized them while hidden: the
// drawing must be made for the size they will show at.
TEST_F(RouteViewsTest, DrawsForTheSizeLaidOutWhileHidden) {
    form->c.Plan->hide();
    form->c.Profile->hide();
    form->c.Plan->setGeometry(form->c.Plan->x(), form->c.Plan->y(), 300, 200);
    form->c.Profile->setGeometry(form->c.Profile->x(), form->c.Profile->y(), 320, 150);
    Draw_Route_Views(*form);
    const ViewState hidden = session.views;
    form->c.Plan->show();
    form->c.Profile->show();
    EXPECT_EQ(form->c.Plan->image().size(), QSize(300, 200));
    EXPECT_EQ(form->c.Profile->image().size(), QSize(320, 150));
    Draw_Route_Views(*form);
    EXPECT_EQ(hidden.Plan_Xscale, session.views.Plan_Xscale);
    EXPECT_EQ(hidden.Plan_Yoffset, session.views.Plan_Yoffset);
    EXPECT_EQ(hidden.Profile_Xscale, session.views.Profile_Xscale);
    EXPECT_EQ(hidden.Profile_Yoffset, session.views.Profile_Yoffset);
}

// A track of one point or none shows no views: both pictures are left cleared.
TEST_F(RouteViewsTest, ClearsBothPicturesWhenTheTrackHasNoLine) {
    for (int points : {1, 0}) {
        Draw_Route_Views(*form);
        session.track.Track_Npts = points;
        Draw_Route_Views(*form);
        for (const PictureBox* box : {form->c.Plan, form->c.Profile})
            EXPECT_EQ(CountColour(box->image(), kWhite), box->image().width() * box->image().height())
                << points << " point(s), " << box->objectName().toStdString();
        session.track.Track_Npts = 16;
    }
}

TEST_F(RouteViewsTest, ClearRouteViewsLeavesBothWhite) {
    Clear_Route_Views(*form);
    for (const PictureBox* box : {form->c.Plan, form->c.Profile})
        EXPECT_EQ(CountColour(box->image(), kWhite), box->image().width() * box->image().height());
}

struct LocateCase {
    const char* name;
    float miles;
    int point;  // the track point circled; 0 for none
};

class LocateTest : public ViewsWindowTest, public ::testing::WithParamInterface<LocateCase> {};

// Pixels green now that were not green before.
std::vector<QPoint> NewlyGreen(const QImage& before, const QImage& after) {
    std::vector<QPoint> out;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if ((after.pixel(x, y) & 0xffffff) == kLightGreen &&
                (before.pixel(x, y) & 0xffffff) != kLightGreen)
                out.emplace_back(x, y);
    return out;
}

TEST_P(LocateTest, CirclesThePickedPointAtTheScaleShown) {
    const LocateCase& k = GetParam();
    const QImage before = form->c.Plan->image().copy();
    const ViewState shown = session.views;
    // A wider plan would be fitted anew; the pick must keep the scale the rider sees.
    form->c.Plan->resize(form->c.Plan->width() + 40, form->c.Plan->height());

    EXPECT_EQ(Locate_On_Views(*form, k.miles), k.point != 0);

    EXPECT_EQ(session.views.Plan_Xscale, shown.Plan_Xscale);
    EXPECT_EQ(session.views.Plan_Yoffset, shown.Plan_Yoffset);
    EXPECT_EQ(session.views.View_Mode, 1);
    const std::vector<QPoint> green = NewlyGreen(before, form->c.Plan->image());
    if (k.point == 0) {
        EXPECT_TRUE(green.empty());
        return;
    }
    ASSERT_FALSE(green.empty());
    const QPoint centre = PlanPixel(*form, session, point(k.point));
    for (const QPoint& p : green) {
        const double r = std::hypot(p.x() - centre.x(), p.y() - centre.y());
        EXPECT_GT(r, 6);  // a ring of two characters' width, not a dot
        EXPECT_LT(r, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Picks, LocateTest,
                         ::testing::Values(LocateCase{"HillLaneTop", 3.80f, 13}, LocateCase{"Crest", 2.0f, 7},
                                           LocateCase{"NoSuchDistance", 9.99f, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
