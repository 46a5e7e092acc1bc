/*
 * Tests the profile drawing on a recording canvas: ProfileDrawing takes a session (the hilly one
 * unless given), measures a box from its canvas, runs Plot_Profile and keeps the returned frame,
 * whose pair maps miles and feet to canvas coordinates. Each test then checks the recorded ops
 * against those mapped positions and against the box's character width cw and height ch. Draw must
 * run before X or Y, since both read the frame. Sessions are edited between construction and Draw
 * to cover missing elevations and very short tracks.
 */
#include "views/draw/profile_view.h"

#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "views_fixture.h"

namespace {

using views_fixture::HillySession;
using views_fixture::ManyRoadsSession;

const Rgb kBlack{0, 0, 0};
const Rgb kWhite{255, 255, 255};
// The colour the first flood fill must use under the curve.
const Rgb kCurveBlue{128, 128, 255};

// The hilly route: 7.5 miles -> axis 0..8 in 4 intervals; 500..1200 ft -> step 300, Base 300, Top 1200,
// Floor 0.
struct ProfileDrawing {
    Session s;
    RecordingCanvas c;
    DrawBox box;
    // The box is measured before anything is drawn, so label offsets can be checked in its cw and
    // ch.
    explicit ProfileDrawing(Session session = HillySession()) : s(std::move(session)) { box = MeasureBox(c); }
    // Empty until Draw; X and Y dereference it without a check.
    std::optional<Frame> frame;
    void Draw() { frame = Plot_Profile(c, box, s.track); }
    double X(double d) const { return frame->pair.X(d); }
    double Y(double e) const { return frame->pair.Y(e); }
    // Only dotted lines, which are the grid; the frame is drawn solid and is left out.
    std::vector<RecordedOp> Dotted() const {
        std::vector<RecordedOp> out;
        for (const auto& op : c.Of(OpKind::Line))
            if (op.style == DrawStyle::Dot) out.push_back(op);
        return out;
    }
};

TEST(PlotProfile, CurveThroughThePointsWithElevationClosedAlongFloor) {
    ProfileDrawing d;
    d.Draw();
    const auto dots = d.c.Of(OpKind::PSet);
    // One PSet only: the pen is placed at point 1 (0 miles, 500 ft) and the curve goes on in lines
    // from there.
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0].x1, d.X(0), 1e-6);
    EXPECT_NEAR(dots[0].y1, d.Y(500), 1e-6);
    // Point 2 has no elevation: the curve goes from point 1 straight to point 3.
    const size_t first = d.c.IndexOf(OpKind::PSet) + 1;
    const auto& ops = d.c.ops;
    // Assumes the first curve line is recorded right after the PSet.
    EXPECT_NEAR(ops[first].x2, d.X(2.0), 1e-6);
    EXPECT_NEAR(ops[first].y2, d.Y(700), 1e-6);
    // After the six curve lines: down at the end, back along Floor, up to point 1.
    EXPECT_TRUE(d.c.HasLine(d.X(7.5), d.Y(900), d.X(7.5), d.Y(0), kBlack, 1e-6));
    EXPECT_TRUE(d.c.HasLine(d.X(7.5), d.Y(0), d.X(0), d.Y(0), kBlack, 1e-6));
    EXPECT_TRUE(d.c.HasLine(d.X(0), d.Y(0), d.X(0), d.Y(500), kBlack, 1e-6));
}

TEST(PlotProfile, BlueFillUnderTheCurveThenWhiteBandBetweenBaseAndFloor) {
    ProfileDrawing d;
    d.Draw();
    const auto fills = d.c.Of(OpKind::FloodFill);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].fill, kCurveBlue);
    EXPECT_EQ(fills[1].fill, kWhite);
    for (const auto& f : fills) {
        EXPECT_EQ(f.boundary, kBlack);
        // Seed in pixels: midway along the route, half a step above Floor, inside the band.
        EXPECT_EQ(f.px, static_cast<int>(d.X(3.75) / 15));
        EXPECT_EQ(f.py, static_cast<int>(d.Y(150) / 15));
        // Y falls as elevation rises, so Y(300) lies above Y(0) and the seed must lie strictly
        // between Base and Floor.
        EXPECT_GT(f.py, d.Y(300) / 15);
        EXPECT_LT(f.py, d.Y(0) / 15);
    }
    // The band's rectangle is drawn in black between the two fills, its sides then painted white.
    EXPECT_TRUE(d.c.HasLine(d.X(0), d.Y(300), d.X(7.5), d.Y(300), kBlack, 1e-6));
    EXPECT_TRUE(d.c.HasLine(d.X(7.5), d.Y(300), d.X(7.5), d.Y(0), kWhite, 1e-6));
    EXPECT_TRUE(d.c.HasLine(d.X(0), d.Y(300), d.X(0), d.Y(0), kWhite, 1e-6));
    size_t firstFill = d.c.IndexOf(OpKind::FloodFill), whiteSide = 0;
    for (size_t i = 0; i < d.c.ops.size(); ++i)
        if (d.c.ops[i].kind == OpKind::Line && d.c.ops[i].colour == kWhite) whiteSide = i;
    // The last white line must come at least five ops after the first fill, so the white sides are
    // painted over the band's black rectangle and not before it.
    EXPECT_GT(whiteSide, firstFill + 5);
}

TEST(PlotProfile, DottedGridSolidFrameAndLabelsEndingInAPoint) {
    ProfileDrawing d;
    d.Draw();
    const auto dotted = d.Dotted();
    // Trace: an 8-mile axis in 4 intervals gives inner ticks at 2, 4 and 6; steps of 300 above
    // Floor 0 give 300, 600 and 900, and 1200 is the frame's top.
    ASSERT_EQ(dotted.size(), 6u);  // three inner distance ticks, three elevation steps above Floor
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(dotted[static_cast<size_t>(i)].x1, d.X(2.0 * (i + 1)), 1e-6);
        EXPECT_NEAR(dotted[static_cast<size_t>(i)].y2, d.Y(1200), 1e-6);
        EXPECT_NEAR(dotted[static_cast<size_t>(3 + i)].y1, d.Y(300.0 * (i + 1)), 1e-6);
    }
    // The canvas must be back in solid style once the grid is done.
    EXPECT_EQ(d.c.GetDrawStyle(), DrawStyle::Solid);
    EXPECT_TRUE(d.c.HasLine(d.X(8), d.Y(0), d.X(8), d.Y(1200), kBlack, 1e-6));
    EXPECT_TRUE(d.c.HasLine(d.X(8), d.Y(1200), d.X(0), d.Y(1200), kBlack, 1e-6));

    // Expected order: title, distance labels, elevation labels, then the pennant numbers 0 to 2.
    EXPECT_EQ(d.c.TextStrings(), (std::vector<std::string>{"Profile View", "0.", "2.", "4.", "6.", "8.",
                                                           "300.", "600.", "900.", "1200.", "0", "1", "2"}));
    const RecordedOp title = d.c.FindText("Profile View");
    EXPECT_EQ(title.x1, d.box.W - 10 * d.box.cw);
    // Each label's final point stands at its tick; the last one, at the box's right edge, is moved in.
    const RecordedOp six = d.c.FindText("6.");
    EXPECT_NEAR(six.x1, d.X(6) - d.box.cw, 1e-6);
    EXPECT_NEAR(six.y1, d.Y(0), 1e-6);
    const RecordedOp eight = d.c.FindText("8.");
    // X(8) is the box's right edge, so "8." is moved in by two characters instead of one.
    EXPECT_NEAR(d.X(8), d.box.W, 0.5);
    EXPECT_NEAR(eight.x1, d.box.W - 2 * d.box.cw, 1e-6);
    const RecordedOp top = d.c.FindText("1200.");
    EXPECT_NEAR(top.x1, d.X(0) - 4 * d.box.cw, 1e-6);
    EXPECT_NEAR(top.y1, d.Y(1200), 1e-6);
}

TEST(PlotProfile, RedEndTriangleAtTheLastPoint) {
    ProfileDrawing d;
    d.Draw();
    const auto end = d.c.LinesIn(Palette(12));
    ASSERT_EQ(end.size(), 3u);
    EXPECT_NEAR(end[0].x2, d.X(7.5), 1e-6);
    // The apex stands half a character width above the last point (7.5 miles, 900 ft).
    EXPECT_NEAR(end[0].y2, d.Y(900) + d.box.cw / 2, 1e-6);
    // The foreground is restored to black after the red mark.
    EXPECT_EQ(d.c.ForeColor(), kBlack);
}

TEST(PlotProfile, NumberedPennantsStaggeredOverThreeHeights) {
    ProfileDrawing d;
    d.Draw();
    const struct {
        const char* number;
        double dist, elev;
    } flags[] = {{"0", 0, 100}, {"1", 2.0, 200}, {"2", 4.5, 300}};
    for (const auto& f : flags) {
        const RecordedOp label = d.c.FindText(f.number);
        EXPECT_NEAR(label.x1, d.X(f.dist) + 2 * d.box.cw, 1e-6) << f.number;
        EXPECT_NEAR(label.y1, d.Y(f.elev), 1e-6) << f.number;
        const double x = d.X(f.dist), y = d.Y(f.elev);
        // The staff rises 0.6 of a character height from the point; the next line is the pennant's
        // lower edge.
        EXPECT_TRUE(d.c.HasLine(x, y, x, y + 0.6 * d.box.ch, kBlack, 1e-6)) << f.number;
        EXPECT_TRUE(
            d.c.HasLine(x + 2 * d.box.cw, y + 0.6 * d.box.ch, x + d.box.cw, y + 0.3 * d.box.ch, kBlack, 1e-6))
            << f.number;
    }
}

TEST(PlotProfile, SevenRoadsCycleTheFlagHeights) {
    ProfileDrawing d(ManyRoadsSession(7, 7));
    d.Draw();
    // 400..470 ft: step 100, Base 400, Floor 300.
    const double fractions[] = {1 / 3.0, 2 / 3.0, 1, 1 / 3.0, 2 / 3.0, 1, 1 / 3.0};
    for (int i = 0; i < 7; ++i) {
        const RecordedOp label = d.c.FindText(std::to_string(i));
        ASSERT_EQ(label.kind, OpKind::Print) << i;
        EXPECT_NEAR(label.y1, d.Y(300 + fractions[i] * 100), 1e-6) << i;
    }
    // Roads are numbered from 0, so seven roads end at "6".
    EXPECT_FALSE(d.c.HasText("7"));
}

TEST(PlotProfile, TwelveMilesInSixIntervalsOfTwo) {
    ProfileDrawing d(ManyRoadsSession(3, 12));
    d.Draw();
    for (const char* label : {"0.", "2.", "4.", "6.", "8.", "10.", "12."})
        EXPECT_TRUE(d.c.HasText(label)) << label;
    EXPECT_FALSE(d.c.HasText("14."));
    size_t vertical = 0;
    for (const auto& op : d.Dotted()) vertical += op.x1 == op.x2;
    // Vertical dotted lines at 2, 4, 6, 8 and 10 miles; 0 and 12 are frame sides.
    EXPECT_EQ(vertical, 5u);
}

TEST(PlotProfile, ElevationLabelsAreWholeNumbersWithoutSeparators) {
    ProfileDrawing d;
    for (int k = 1; k <= 8; ++k)
        if (d.s.track.P[static_cast<size_t>(k)].Elev > 0) d.s.track.P[static_cast<size_t>(k)].Elev += 1000;
    d.Draw();
    for (const char* label : {"1500.", "1800.", "2100.", "2400."}) EXPECT_TRUE(d.c.HasText(label)) << label;
}

TEST(PlotProfile, ShortTracks) {
    {
        ProfileDrawing d;  // nothing to draw: the box is not even cleared
        d.s.track.Track_Npts = 0;
        d.Draw();
        EXPECT_TRUE(d.c.ops.empty());
    }
    {
        ProfileDrawing d;  // one point: no curve, no fill, no flag; end mark, grid, frame, labels
        d.s.track.Track_Npts = 1;
        d.Draw();
        EXPECT_EQ(d.c.Count(OpKind::FloodFill), 0u);
        EXPECT_EQ(d.c.Count(OpKind::PSet), 0u);
        // The end mark and the grid are still drawn for a single point.
        EXPECT_EQ(d.c.LinesIn(Palette(12)).size(), 3u);
        EXPECT_EQ(d.Dotted().size(), 6u);
        EXPECT_TRUE(d.c.HasText("4."));  // 0 miles still gives an axis of 4 intervals
        // No pennant number is printed.
        EXPECT_FALSE(d.c.HasText("0"));
    }
}

TEST(PlotProfile, TrackWithoutAnyElevationShowsFrameDistancesAndANote) {
    ProfileDrawing d;
    for (int k = 1; k <= 8; ++k) d.s.track.P[static_cast<size_t>(k)].Elev = 0;
    d.Draw();
    // Unlike the empty track, the box is cleared first here.
    EXPECT_EQ(d.c.ops[0].kind, OpKind::Cls);
    EXPECT_EQ(d.c.Count(OpKind::FloodFill), 0u);
    EXPECT_TRUE(d.c.HasText("No elevations on this route"));
    EXPECT_TRUE(d.c.HasText("8."));  // distances still on a true axis
    EXPECT_FALSE(d.c.HasText("300."));
    // Four black lines only: the frame, with no curve and no Floor line.
    EXPECT_EQ(d.c.LinesIn(kBlack).size(), 4u);  // the frame
}

}  // namespace
