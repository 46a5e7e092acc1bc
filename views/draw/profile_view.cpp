/*
 * Draws the main window's profile: fits a frame over the points with elevation, clears the canvas
 * and writes the title, then draws either the fallback for a track without elevations or the
 * shared body, with the numbered road flags painted over it last.
 */
#include "views/draw/profile_view.h"

#include "common/numtext.h"
#include "views/draw/marks.h"
#include "views/draw/plan_route.h"
#include "views/draw/profile_steps.h"
#include "views/track_extents.h"

namespace {

// Flags over three heights (1/3, 2/3 and 1 step above Floor) so neighbouring numbers do not overlap.
void DrawRoadFlags(Canvas& c, const TrackState& track, const ProfileFrame& f) {
    ForEachRoadChange(track, TrackPointCount(track), [&](int k, int count) {
        // Counts 1, 2, 3 give levels 2, 3, 1, so successive flags stand 2/3, 1 and 1/3 step above
        // Floor, inside the band up to Base.
        const int level = count % 3 + 1;
        const double x = f.pair.X(track.P[static_cast<size_t>(k)].Cum_Dist);
        const double y = f.pair.Y(f.Floor + level / 3.0 * f.a);
        DrawPennant(c, x, y, f);
        c.SetCurrent(x + 2 * f.cw, y);
        c.Print(Digits(count));
    });
}

}  // namespace

std::optional<Frame> Plot_Profile(Canvas& c, const DrawBox& box, const TrackState& track, UnitSystem units) {
    if (TrackPointCount(track) == 0) return std::nullopt;
    const std::optional<ProfileFrame> f = FitProfileFrame(track, FitProfile, -10000, box, units);
    c.Cls();
    DrawProfileTitle(c, box.W, box.cw);
    if (!f) return DrawProfileWithoutElevations(c, track, FitProfile, box, "######0.", units);
    DrawProfileBody(c, track, *f, "######0.", box.cw);
    DrawRoadFlags(c, track, *f);
    return f->fit;
}
