#include "views/draw/stretch_mark.h"

#include "views/draw/big_views.h"

namespace {

constexpr int kMarkColour = 12;  // light red
constexpr int kCurveWidth = 3;

}  // namespace

void DrawStretchMark(Canvas& c, const DrawBox& box, const TrackState& track, const ViewState& v,
                     const StretchStats& stretch, UnitSystem units) {
    const AxisPair pair = BigProfilePair(v);
    const Rgb colour = Palette(kMarkColour);
    const int width = c.DrawWidth();
    const DrawStyle style = c.GetDrawStyle();
    const Rgb fore = c.ForeColor();

    // The end lines span the profile's frame, clear of the title above it and the road names below it;
    // the frame is fitted again here, as the profile drew it.
    double top = 0, bottom = box.H;
    if (const std::optional<ProfileFrame> frame = FitBigProfileFrame(track, box, units)) {
        top = frame->pair.Y(frame->Top);
        bottom = frame->pair.Y(frame->Floor);
    }
    c.SetDrawStyle(DrawStyle::Dash);
    for (double miles : {stretch.fromMiles, stretch.toMiles})
        c.Line(pair.X(miles), top, pair.X(miles), bottom, colour);

    const std::vector<ProfilePoint> profile = ProfileOf(track);
    c.SetDrawStyle(DrawStyle::Solid);
    c.SetDrawWidth(kCurveWidth);
    c.SetForeColor(colour);
    c.SetCurrent(pair.X(stretch.fromMiles), pair.Y(ElevationAt(profile, stretch.fromMiles)));
    for (const ProfilePoint& p : profile)
        if (p.miles > stretch.fromMiles && p.miles < stretch.toMiles)
            c.LineTo(pair.X(p.miles), pair.Y(p.feet));
    c.LineTo(pair.X(stretch.toMiles), pair.Y(ElevationAt(profile, stretch.toMiles)));

    c.SetDrawWidth(width);
    c.SetDrawStyle(style);
    c.SetForeColor(fore);
}
