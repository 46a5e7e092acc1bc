#include "sheets/draw/sheet_profile.h"

#include <vector>

#include "common/colour.h"
#include "sheets/draw/sheet_marks.h"
#include "views/track_extents.h"

int SheetPointCount(const TrackState& track) {
    return TrackPointCount(track);
}

bool FitSheetProfile(const TrackState& track, ViewState& v, const PageBox& box, bool vertical,
                     SheetProfile& p) {
    const ProfileExtents ext = TrackProfileExtents(track, -1000);
    if (!ext.any) return false;
    HardRanges r = vertical ? HardRanges{ext.e.Ymin, 0, ext.e.Ymax, ext.e.Xmax}
                            : HardRanges{0, ext.e.Ymin, ext.e.Xmax, ext.e.Ymax};
    const double step = Get_Hardscale(v, r, box, vertical ? HardMode::VerticalProfile : HardMode::Profile);
    if (step <= 0) return false;
    p.v = &v;
    p.vertical = vertical;
    p.box = box;
    p.Dmax = vertical ? r.ymax : r.xmax;
    p.Floor = vertical ? r.xmin : r.ymin;
    p.Top = vertical ? r.xmax : r.ymax;
    p.distTicks = v.Dist_Ticks;
    p.elevTicks = v.Elev_Ticks;
    p.estep = (p.Top - p.Floor) / (p.elevTicks + 1);
    p.Base = p.Floor + p.estep;
    p.dstep = p.Dmax / p.distTicks;
    return true;
}

void DrawSheetCurve(Canvas& c, const PageStyle& s, const TrackState& track, const SheetProfile& p) {
    const int n = SheetPointCount(track);
    std::vector<CanvasPoint> pts;
    double first = -1, last = 0;
    for (int k = 1; k <= n; ++k) {
        if (!(Pt(track, k).Elev > 0)) continue;
        if (first < 0) first = Pt(track, k).Cum_Dist;
        last = Pt(track, k).Cum_Dist;
        pts.push_back(p.At(last, Pt(track, k).Elev));
    }
    if (pts.empty()) return;
    std::vector<CanvasPoint> area = pts;
    area.push_back(p.At(last, p.Base));
    area.push_back(p.At(first, p.Base));
    SetLineWidth(c, s, 1);
    c.Polygon(area, Palette(palette::Grey), true);
    c.SetForeColor(Palette(palette::Black));
    SetLineWidth(c, s, 5);
    c.SetCurrent(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) c.LineTo(pts[i].x, pts[i].y);
    const CanvasPoint down = p.At(last, p.Base);
    c.LineTo(down.x, down.y);
}

void DrawSheetGrid(Canvas& c, const PageStyle& s, const SheetProfile& p) {
    c.SetForeColor(Palette(palette::Black));
    SetLineWidth(c, s, 1);
    c.SetDrawStyle(DrawStyle::Dash);
    for (int i = 1; i < p.distTicks; ++i) {
        const CanvasPoint a = p.At(i * p.dstep, p.Floor), b = p.At(i * p.dstep, p.Top);
        c.Line(a.x, a.y, b.x, b.y);
    }
    for (int i = 0; i < p.elevTicks; ++i) {
        const double e = p.Base + i * p.estep;
        const CanvasPoint a = p.At(0, e), b = p.At(p.Dmax, e);
        c.Line(a.x, a.y, b.x, b.y);
    }
    c.SetDrawStyle(DrawStyle::Solid);
    SetLineWidth(c, s, 5);
    FrameBox(c, p.box);
}

void ForEachProfileName(const TrackState& track, const RoadDatabase& roads,
                        const std::function<void(int k, int entry)>& f) {
    const int n = SheetPointCount(track);
    for (int k = 1; k <= n - 1; ++k) {
        const Road_Point* rp = RoadPointBehind(roads, Pt(track, k));
        if (!rp || rp->Id <= 10 || !roads.ValidEntry(rp->Id)) continue;
        if (IsNamedPlace(roads, rp->Id) || k == 1 || k == n - 1) f(k, rp->Id);
    }
}
