// The stretch marked on the Big profile: where its lines go and what they leave behind.
#include "views/draw/stretch_mark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "recording_canvas.h"
#include "views/draw/big_views.h"
#include "views/draw/view_pictures.h"
#include "views/view_frames.h"
#include "views_fixture.h"

namespace {

const Rgb kLightRed{255, 0, 0};

TEST(StretchMark, EndLinesSpanTheFrameAndTheCurveBetweenInLightRed) {
    Session s = views_fixture::HillySession();
    RecordingCanvas c;
    const DrawBox box = MeasureBox(c);
    const std::optional<Frame> drawn = Big_profile(c, box, RouteSceneOf(s, ViewPicture::BigProfile));
    ASSERT_TRUE(drawn);
    KeepBigProfileFrame(s.views, *drawn);
    // The frame's left edge, as the profile drew it: the longest solid vertical line at distance 0.
    const AxisPair pair = BigProfilePair(s.views);
    double frameTop = box.H, frameBottom = 0;
    for (const RecordedOp& op : c.Of(OpKind::Line))
        if (op.style == DrawStyle::Solid && op.x1 == op.x2 && std::abs(op.x1 - pair.X(0)) < 1e-6 &&
            std::abs(op.y2 - op.y1) > frameBottom - frameTop) {
            frameTop = std::min(op.y1, op.y2);
            frameBottom = std::max(op.y1, op.y2);
        }
    ASSERT_GT(frameTop, 0) << "the title sits above the frame";
    ASSERT_LT(frameBottom, box.H) << "the road names sit below the frame";
    // Dragged from right to left, from the climb into the descent's start.
    const auto stretch = StretchStatistics(s.track, 5.0, 2.6);
    ASSERT_TRUE(stretch);
    c.ops.clear();
    c.SetForeColor(Rgb{0, 0, 0});
    DrawStretchMark(c, box, s.track, s.views, *stretch);

    std::vector<RecordedOp> dashed, curve;
    for (const RecordedOp& op : c.Of(OpKind::Line)) {
        EXPECT_EQ(op.colour, kLightRed);
        (op.style == DrawStyle::Dash ? dashed : curve).push_back(op);
    }
    ASSERT_EQ(dashed.size(), 2u);
    EXPECT_NEAR(dashed[0].x1, pair.X(2.6), 1e-6);
    EXPECT_NEAR(dashed[1].x1, pair.X(5.0), 1e-6);
    for (const RecordedOp& op : dashed) {
        EXPECT_EQ(op.x1, op.x2);
        EXPECT_NEAR(std::min(op.y1, op.y2), frameTop, 1e-6);
        EXPECT_NEAR(std::max(op.y1, op.y2), frameBottom, 1e-6);
    }
    // 2.6 -> 3.2 (900 ft) -> 4.5 (1200 ft, the junction's point twice) -> 5.0, joined, three pixels
    // wide, on the curve and inside the stretch.
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_NEAR(curve.front().x1, pair.X(2.6), 1e-6);
    EXPECT_NEAR(curve.front().y1, pair.Y(700 + 200 * 0.6 / 1.2), 1e-3);
    EXPECT_NEAR(curve[1].x1, pair.X(3.2), 1e-3);
    EXPECT_NEAR(curve[1].y1, pair.Y(900), 1e-3);
    EXPECT_NEAR(curve[1].y2, pair.Y(1200), 1e-3);
    EXPECT_NEAR(curve.back().x2, pair.X(5.0), 1e-6);
    EXPECT_NEAR(curve.back().y2, pair.Y(1200 - 300 * 0.5 / 3.0), 1e-3);
    for (size_t i = 0; i < curve.size(); ++i) {
        EXPECT_EQ(curve[i].width, 3);
        EXPECT_GE(curve[i].x2, pair.X(2.6) - 1e-6);
        EXPECT_LE(curve[i].x2, pair.X(5.0) + 1e-6);
        if (i > 0) {
            EXPECT_EQ(curve[i].x1, curve[i - 1].x2);
        }
    }
    // The canvas is left as it was found: the next drawing is not red, wide or dashed.
    EXPECT_EQ(c.ForeColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(c.DrawWidth(), 1);
    EXPECT_EQ(c.GetDrawStyle(), DrawStyle::Solid);
}

}  // namespace
