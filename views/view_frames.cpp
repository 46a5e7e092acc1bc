/*
 * Copies the frame a picture's fitting returns into the ViewState fields kept for the main plan,
 * main profile, big plan or big profile. It also rebuilds plan frames and PictureTransforms from
 * those fields. Scales and offsets are cast to float when kept, and the margin and ticks are
 * shared by all four pictures.
 */
#include "views/view_frames.h"

namespace {

void KeepPair(const AxisPair& p, float& xs, float& xo, float& ys, float& yo) {
    xs = static_cast<float>(p.xs);
    xo = static_cast<float>(p.xo);
    ys = static_cast<float>(p.ys);
    yo = static_cast<float>(p.yo);
}

// The ticks and the margin of the last fitting, whichever picture it was.
void KeepFitting(ViewState& v, const Frame& f) {
    v.Plot_Margin = f.margin;
    // A frame with no distance ticks leaves the earlier ticks in place, and elevation ticks are
    // only replaced together with distance ticks.
    if (f.distTicks > 0) {
        v.Dist_Ticks = f.distTicks;
        v.Elev_Ticks = f.elevTicks;
    }
}

Frame KeptPlan(const AxisPair& pair, float xrange, float yrange, float margin) {
    // Only the pair, ranges and margin are set; ticks stay at the Frame defaults.
    Frame f;
    f.pair = pair;
    f.Xrange = xrange;
    f.Yrange = yrange;
    f.margin = margin;
    return f;
}

}  // namespace

void KeepPlanFrame(ViewState& v, const Frame& f) {
    KeepPair(f.pair, v.Plan_Xscale, v.Plan_Xoffset, v.Plan_Yscale, v.Plan_Yoffset);
    v.Plan_Xrange = f.Xrange;
    v.Plan_Yrange = f.Yrange;
    KeepFitting(v, f);
}

void KeepProfileFrame(ViewState& v, const Frame& f) {
    // Profile frames keep no ranges.
    KeepPair(f.pair, v.Profile_Xscale, v.Profile_Xoffset, v.Profile_Yscale, v.Profile_Yoffset);
    KeepFitting(v, f);
}

void KeepBigPlanFrame(ViewState& v, const Frame& f) {
    KeepPair(f.pair, v.Big_Plan_Xscale, v.Big_Plan_Xoffset, v.Big_Plan_Yscale, v.Big_Plan_Yoffset);
    v.Big_Plan_Xrange = f.Xrange;
    v.Big_Plan_Yrange = f.Yrange;
    KeepFitting(v, f);
}

void KeepBigProfileFrame(ViewState& v, const Frame& f) {
    KeepPair(f.pair, v.Big_Profile_Xscale, v.Big_Profile_Xoffset, v.Big_Profile_Yscale,
             v.Big_Profile_Yoffset);
    KeepFitting(v, f);
}

Frame PlanFrameOf(const ViewState& v) {
    // The margin is whichever picture was fitted last, not necessarily this plan's.
    return KeptPlan(PlanPair(v), v.Plan_Xrange, v.Plan_Yrange, v.Plot_Margin);
}

Frame BigPlanFrameOf(const ViewState& v) {
    return KeptPlan(BigPlanPair(v), v.Big_Plan_Xrange, v.Big_Plan_Yrange, v.Plot_Margin);
}

PictureTransform TransformOf(const Frame& f) {
    // The margin and ticks are dropped here.
    PictureTransform t;
    KeepPair(f.pair, t.Xscale, t.Xoffset, t.Yscale, t.Yoffset);
    t.Xrange = f.Xrange;
    t.Yrange = f.Yrange;
    return t;
}
