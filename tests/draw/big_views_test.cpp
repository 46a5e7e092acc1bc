#include "views/draw/big_views.h"

#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "views/draw/view_pictures.h"
#include "views/view_frames.h"
#include "views_fixture.h"

namespace {

using views_fixture::HillySession;

const Rgb kBlack{0, 0, 0};

// Draws a Big picture of the session's route as the Big window does, keeping the frame it returns.
std::optional<Frame> DrawBig(ViewPicture picture, RecordingCanvas& c, Session& s) {
    const RouteScene scene = RouteSceneOf(s, picture);
    const DrawBox box = MeasureBox(c);
    const bool plan = picture == ViewPicture::BigPlan;
    const std::optional<Frame> frame = plan ? Big_Plan(c, box, scene) : Big_profile(c, box, scene);
    if (frame) (plan ? KeepBigPlanFrame : KeepBigProfileFrame)(s.views, *frame);
    return frame;
}

TEST(BigPlan, BlackRoadsNamedPlacesAndTheNumberedRoute) {
    Session s = HillySession();
    RecordingCanvas c(18000, 12000);
    ASSERT_TRUE(DrawBig(ViewPicture::BigPlan, c, s));
    EXPECT_EQ(s.views.Plan_Xscale, 0);  // the main plan's pair is not touched
    size_t thin = 0, wide = 0;
    for (const auto& op : c.LinesIn(kBlack)) (op.width == 2 ? wide : thin) += 1;
    EXPECT_EQ(thin, 5u);  // the roads, in the foreground colour
    EXPECT_EQ(wide, 7u);  // the route
    // The Old Mill: a magenta square and its name at the place.
    const double x = To_Big_Plan_X(s.views, 75.04f), y = To_Big_Plan_Y(s.views, 40.02f);
    const RecordedOp name = c.FindText(s.roads.Road[1001].Name);
    ASSERT_EQ(name.kind, OpKind::Print);
    EXPECT_NEAR(name.x1, x, 1e-3);
    EXPECT_NEAR(name.y1, y, 1e-3);
    EXPECT_EQ(name.colour, kBlack);
    EXPECT_EQ(c.LinesIn(Palette(13)).size(), 4u);
    for (const char* n : {"0", "1", "2"}) EXPECT_EQ(c.FindText(n).colour, (Rgb{10, 0, 0})) << n;
    EXPECT_EQ(c.LinesIn(Palette(12)).size(), 3u);
}

TEST(BigPlan, FitsTheRouteEvenWhileTheMainPlanKeepsItsScale) {
    Session s = HillySession();
    s.views.View_Mode = 2;
    RecordingCanvas c(18000, 12000);
    DrawBig(ViewPicture::BigPlan, c, s);
    const double x1 = To_Big_Plan_X(s.views, 75.00), x3 = To_Big_Plan_X(s.views, 75.04);
    EXPECT_GT(x1, 0);
    EXPECT_LT(x1, 18000);
    EXPECT_GT(x1, x3);
}

struct BigProfileDrawing {
    Session s = HillySession();
    RecordingCanvas c{18000, 12000};
    DrawBox box;
    BigProfileDrawing() {
        box = MeasureBox(c);
        DrawBig(ViewPicture::BigProfile, c, s);
    }
    double X(double d) const { return To_Big_Profile_X(s.views, d); }
    double Y(double e) const { return To_Big_Profile_Y(s.views, e); }
};

TEST(BigProfile, EightPercentMarginAndItsOwnPair) {
    BigProfileDrawing d;
    EXPECT_FLOAT_EQ(d.s.views.Plot_Margin, 0.08f);
    EXPECT_EQ(d.s.views.Profile_Xscale, 0);
    EXPECT_NEAR(d.X(8), 18000, 0.5);
    EXPECT_NEAR(d.X(0), 18000 * 0.08 / 1.08, 0.5);
    EXPECT_EQ(d.c.Count(OpKind::FloodFill), 2u);
    EXPECT_TRUE(d.c.HasText("1200."));
}

// A 2.5-mile route: the axis ends at 2.5 in half miles written with their decimal, each label's point
// at its tick; a 14.7-mile route ends at 15 in steps of 2.5.
TEST(BigProfile, TheDistanceAxisEndsJustPastAShortRoute) {
    const struct {
        float miles;
        std::vector<std::string> labels;
    } cases[] = {{2.5f, {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"}},
                 {14.7f, {"0.0", "2.5", "5.0", "7.5", "10.0", "12.5", "15.0"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.miles);
        Session s = views_fixture::ManyRoadsSession(3, k.miles);
        RecordingCanvas c{18000, 12000};
        const DrawBox box = MeasureBox(c);
        DrawBig(ViewPicture::BigProfile, c, s);
        const double end = std::stod(k.labels.back());
        EXPECT_NEAR(To_Big_Profile_X(s.views, end), box.W, 0.5);
        for (size_t i = 0; i + 1 < k.labels.size(); ++i) {
            const RecordedOp label = c.FindText(k.labels[i]);
            ASSERT_EQ(label.kind, OpKind::Print) << k.labels[i];
            const double tick = To_Big_Profile_X(s.views, std::stod(k.labels[i]));
            EXPECT_NEAR(label.x1 + c.charWidth * static_cast<double>(k.labels[i].find('.')), tick, 1e-6);
        }
        EXPECT_TRUE(c.HasText(k.labels.back()));
        EXPECT_FALSE(c.HasText(k.miles < 3 ? "4." : "20."));
    }
}

TEST(BigProfile, FlagsOverSevenHeightsWithRoadNamesAndLinesUpToTheCurve) {
    BigProfileDrawing d;
    // Step 300, Base 300, Floor 0; flag level n stands (n - 1)/7 of a step above Floor, one line up.
    const struct {
        std::string label;
        double dist, elev;
        int level;
    } flags[] = {{"0 - " + PadRight("Main Street", 25), 0, 500, 1},
                 {"1 - " + PadRight("Hill Road", 25), 2.0, 700, 2},
                 {"2 - " + PadRight("Ridge Lane", 25), 4.5, 1200, 3}};
    for (const auto& f : flags) {
        const RecordedOp label = d.c.FindText(f.label);
        ASSERT_EQ(label.kind, OpKind::Print) << f.label;
        const double x = d.X(f.dist), y = d.Y((f.level - 1) / 7.0 * 300) - d.box.ch;
        EXPECT_NEAR(label.x1, x + 2 * d.box.cw, 1e-6) << f.label;
        EXPECT_NEAR(label.y1, y, 1e-6) << f.label;
        EXPECT_TRUE(d.c.HasLine(x, y, x, y + 0.6 * d.box.ch, kBlack, 1e-6)) << f.label;
        // The road change is tied to the curve by a line from Base up to the point.
        EXPECT_TRUE(d.c.HasLine(x, d.Y(300), x, d.Y(f.elev), kBlack, 1e-6)) << f.label;
    }
}

TEST(BigProfile, LabelsNearTheRightEdgeGoLeftOfThePoleNotCutOff) {
    Session s = views_fixture::ManyRoadsSession(3, 12);  // roads start at 0, 4 and 8 miles
    RecordingCanvas c(4000, 3000);
    const DrawBox box = MeasureBox(c);
    DrawBig(ViewPicture::BigProfile, c, s);
    const RecordedOp label = c.FindText("2 - " + PadRight("Road 22", 25));
    ASSERT_EQ(label.kind, OpKind::Print);
    // Its visible part ("2 - Road 22", 11 characters) would run past the edge beside the pennant: it
    // stands left of the pole instead, ending one character before it.
    const double pole = To_Big_Profile_X(s.views, 8);
    EXPECT_NEAR(label.x1, pole - box.cw - 11 * c.charWidth, 1e-6);
    // A label with room keeps its place beside the pennant.
    const RecordedOp first = c.FindText("0 - " + PadRight("Road 20", 25));
    EXPECT_NEAR(first.x1, To_Big_Profile_X(s.views, 0) + 2 * box.cw, 1e-6);
}

TEST(PrintWithin, MovesOnlyWhatWouldStickOutPastTheRightEdge) {
    const struct {
        const char* text;
        double x, printedAt;
    } cases[] = {{"Old Mill", 1000, 1000},           // room enough
                 {"Old Mill", 1300, 1200},           // 8 characters end at the edge, 2000
                 {"Old Mill         ", 1200, 1200},  // trailing blanks do not count
                 {"Old Mill", -50, -50}};            // the left edge is the caller's business
    for (const auto& k : cases) {
        RecordingCanvas c;
        PrintWithin(c, k.text, k.x, 300, 2000);
        ASSERT_EQ(c.Texts().size(), 1u);
        EXPECT_EQ(c.Texts()[0].text, k.text);
        EXPECT_EQ(c.Texts()[0].x1, k.printedAt) << k.text << " at " << k.x;
        EXPECT_EQ(c.Texts()[0].y1, 300);
    }
}

TEST(ViewPictures, EachPictureWithItsFontAndEntryPoint) {
    const struct {
        const char* name;
        double size;
        bool bold;
        const char* title;
    } cases[] = {{"plan", 8.25 * 9.75 / 7.5, true, "Plan View"},
                 {"profile", 8.25 * 9.75 / 7.5, true, "Profile View"},
                 {"bigplan", 9.75, false, "Plan View"},
                 {"bigprofile", 9.75, false, "Profile View"}};
    for (const auto& c : cases) {
        Session s = HillySession();
        s.settings.Character = 2;
        ViewPicture picture{};
        ASSERT_TRUE(ParseViewPicture(c.name, picture)) << c.name;
        RecordingCanvas canvas;
        EXPECT_TRUE(DrawViewPicture(canvas, s.settings, RouteSceneOf(s, picture), picture).frame) << c.name;
        EXPECT_EQ(canvas.fontFamily, "Arial") << c.name;
        EXPECT_DOUBLE_EQ(canvas.fontSize, c.size) << c.name;
        EXPECT_EQ(canvas.fontBold, c.bold) << c.name;
        EXPECT_TRUE(canvas.HasText(c.title)) << c.name;
    }
    ViewPicture unused{};
    EXPECT_FALSE(ParseViewPicture("Plan", unused));
}

// The main plan's and profile's labels grow with the character size as the window's other texts do:
// 8.25 points at small characters, in proportion to Font1 (7.5, 9.75, 12.75 points) above that.
TEST(ViewPictures, MainPlanAndProfileLabelsGrowWithTheCharacterSize) {
    const struct {
        int character;
        double points;
    } sizes[] = {{1, 8.25}, {2, 8.25 * 9.75 / 7.5}, {3, 8.25 * 12.75 / 7.5}, {7, 8.25}};
    for (ViewPicture picture : {ViewPicture::Plan, ViewPicture::Profile}) {
        for (const auto& k : sizes) {
            SCOPED_TRACE(k.character);
            Session s = HillySession();
            s.settings.Character = k.character;
            RecordingCanvas canvas;
            DrawViewPicture(canvas, s.settings, RouteSceneOf(s, picture), picture);
            const std::vector<RecordedOp> texts = canvas.Texts();
            ASSERT_FALSE(texts.empty());
            // Every label, the title, the distances and the road numbers alike.
            for (const RecordedOp& text : texts) EXPECT_DOUBLE_EQ(text.fontSize, k.points) << text.text;
        }
    }
}

}  // namespace
