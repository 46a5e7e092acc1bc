#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "common/track.h"
#include "views/draw/draw_box.h"
#include "views/scaling.h"

// The profile figure, whatever it is drawn on: distance 0 .. Dmax and elevation Floor .. Top, with
// Base = Top - 3a the rounded-down lowest elevation and Floor = Base - a one step lower, mapped through
// `pair` onto a screen box (twips, y down) or a page (inches, y up). On a page whose distance runs
// down (`distanceDown`), distance goes through the pair's y and elevation through its x.
struct ProfileAxes {
    AxisPair pair;
    bool distanceDown = false;
    double Dmax = 0;
    double Top = 0, Base = 0, Floor = 0;
    double a = 0;  // elevation step, feet
    int distTicks = 4;
    int elevTicks = 3;
    UnitSystem units = UnitSystem::Imperial;  // the labels' units; the axes themselves stay in stored ones

    CanvasPoint At(double d, double e) const {
        return distanceDown ? CanvasPoint{pair.X(e), pair.Y(d)} : CanvasPoint{pair.X(d), pair.Y(e)};
    }
    double DistanceStep() const { return distTicks > 0 ? Dmax / distTicks : Dmax; }
    // A tick's stored distance or elevation as its label reads it.
    double ShownDistance(double d) const { return ShownScaleValue(units, Measure::Distance, d); }
    double ShownHeight(double e) const { return ShownScaleValue(units, Measure::Height, e); }
    // Where a mark or label of track point `t` stands: on the curve, or on Base when the point has no
    // elevation.
    CanvasPoint OnCurve(const TrackPoint& t) const { return At(t.Cum_Dist, t.Elev > 0 ? t.Elev : Base); }
};

// The scaled profile a screen drawing works in, with its box's measures.
struct ProfileFrame : ProfileAxes {
    Frame fit;  // the fitting the frame comes from, as the picture returns it
    double cw = 0, ch = 0;
    double W = 0;  // box width
};

// The curve of every profile: the track points with an elevation, in order, and the distances where
// it starts and ends. A point without elevation is left out wherever it stands, the first one too: the
// curve starts at the first known height rather than dropping to zero at the start.
struct ProfileCurve {
    std::vector<CanvasPoint> points;
    double first = 0, last = 0;  // miles
};
ProfileCurve ProfileCurveOf(const TrackState& track, const ProfileAxes& f);

// Lines in `style` at the inner distance ticks from Floor to Top and at each elevation step from Base
// up to below Top, in the current colour and width; the style is solid again afterwards.
void DrawProfileGridLines(Canvas& c, const ProfileAxes& f, DrawStyle style);

// FitProfile or FitBigProfile.
using ProfileScaling = std::optional<Frame> (*)(const Extents&, BoxSize, UnitSystem);

// Fits the profile over the points with an elevation (`elevTop`: where the elevation maximum starts)
// and returns the frame, its scales round and its labels in `units`. Nothing when no point has an
// elevation or the box has no area.
std::optional<ProfileFrame> FitProfileFrame(const TrackState& track, ProfileScaling scaling, float elevTop,
                                            const DrawBox& box, UnitSystem units);

// "Profile View" at the top right (CurrentX = W - 10 cw), in black.
void DrawProfileTitle(Canvas& c, double W, double cw);

// The curve through the points with an elevation, filled light blue RGB(128, 128, 255) down to Base,
// with a white band from Base to Floor between two black lines.
void DrawFilledCurve(Canvas& c, const TrackState& track, const ProfileFrame& f);

// Dotted lines at the inner distance ticks and at each elevation step above Floor.
void DrawProfileGrid(Canvas& c, const ProfileFrame& f);

// Solid frame from (0, Floor) round to (Dmax, Top).
void DrawProfileFrame(Canvas& c, const ProfileFrame& f);

// Distance labels below Floor at every tick (`pattern` "######0." on the main window; steps that are
// no whole mile with one or two decimals), each with its point standing at its tick, except that the
// last one is moved left as far as it would stick out of the box; elevation labels at Base .. Top left
// of the axis.
void DrawDistanceLabels(Canvas& c, const ProfileFrame& f, const std::string& pattern);
// The pattern of those labels: `whole` for steps of whole shown units, else one decimal (2.5, 0.5, 0.2,
// 0.1) or two (0.25).
std::string DistancePattern(const ProfileFrame& f, const std::string& whole);
void DrawElevationLabels(Canvas& c, const ProfileFrame& f);

// The body both profiles share: filled curve, end mark, dotted grid, frame and both label rows.
void DrawProfileBody(Canvas& c, const TrackState& track, const ProfileFrame& f,
                     const std::string& distancePattern, double cw);

// A pennant below (x, y): down 0.6 ch, right 2 cw, back to the pole at 0.3 ch.
void DrawPennant(Canvas& c, double x, double y, const ProfileFrame& f);

// The frame, distance labels and a short note in place of a curve, for a track without elevations.
// Returns the nominal frame drawn in.
std::optional<Frame> DrawProfileWithoutElevations(Canvas& c, const TrackState& track, ProfileScaling scaling,
                                                  const DrawBox& box, const std::string& distPattern,
                                                  UnitSystem units);
