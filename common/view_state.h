#pragma once

// How each picture maps world quantities onto its box: screen = scale x world - offset, one pair per
// axis. Plan pairs take map degrees (X grows to the left), profile pairs take miles across and feet up.
// All pairs are 0 until their first scaling; each stays valid until the next one.
struct ViewState {
    // Main window plan box.
    float Plan_Xscale = 0, Plan_Xoffset = 0, Plan_Yscale = 0, Plan_Yoffset = 0;
    float Plan_Xrange = 0, Plan_Yrange = 0;  // map units shown across and down
    // Main window profile box.
    float Profile_Xscale = 0, Profile_Xoffset = 0, Profile_Yscale = 0, Profile_Yoffset = 0;
    // Big window plan and profile.
    float Big_Plan_Xscale = 0, Big_Plan_Xoffset = 0, Big_Plan_Yscale = 0, Big_Plan_Yoffset = 0;
    float Big_Plan_Xrange = 0, Big_Plan_Yrange = 0;
    float Big_Profile_Xscale = 0, Big_Profile_Xoffset = 0, Big_Profile_Yscale = 0, Big_Profile_Yoffset = 0;
    // Printed pages and route sheets (inches, y up).
    float Hard_Xscale = 0, Hard_Xoffset = 0, Hard_Yscale = 0, Hard_Yoffset = 0;

    int Dist_Ticks = 0;         // distance intervals of the last profile scaling, 4..7
    int Elev_Ticks = 0;         // elevation intervals above the profile base line
    float Plot_Margin = 0.05f;  // margin fraction of the last scaling

    int View_Mode = 1;  // 1: each drawing fits the plan to its data; 2: keep the current scale

    // What the Big window shows: 1, 2 calculation charts, 3 plan, 4 profile, 5..7 ride log charts.
    int Big_Chart_Kind = 0;

    // Map coordinates covered by the whole tile frame (Map_Xmax at its left edge) and visible in the
    // plan box (Plan_Xmax at its left edge, Plan_Ymax at its top).
    float Map_Xmin = 0, Map_Xmax = 0, Map_Ymin = 0, Map_Ymax = 0;
    float Plan_Xmin = 0, Plan_Xmax = 0, Plan_Ymin = 0, Plan_Ymax = 0;
};

// The one-line transforms (world value in, drawing position out).
inline double To_Plan_X(const ViewState& v, double x) {
    return v.Plan_Xscale * x - v.Plan_Xoffset;
}
inline double To_Plan_Y(const ViewState& v, double y) {
    return v.Plan_Yscale * y - v.Plan_Yoffset;
}
inline double From_Plan_X(const ViewState& v, double X) {
    return (X + v.Plan_Xoffset) / v.Plan_Xscale;
}
inline double From_Plan_Y(const ViewState& v, double Y) {
    return (Y + v.Plan_Yoffset) / v.Plan_Yscale;
}
inline double To_Profile_X(const ViewState& v, double d) {
    return v.Profile_Xscale * d - v.Profile_Xoffset;
}
inline double To_Profile_Y(const ViewState& v, double e) {
    return v.Profile_Yscale * e - v.Profile_Yoffset;
}
inline double To_Big_Plan_X(const ViewState& v, double x) {
    return v.Big_Plan_Xscale * x - v.Big_Plan_Xoffset;
}
inline double To_Big_Plan_Y(const ViewState& v, double y) {
    return v.Big_Plan_Yscale * y - v.Big_Plan_Yoffset;
}
inline double To_Big_Profile_X(const ViewState& v, double d) {
    return v.Big_Profile_Xscale * d - v.Big_Profile_Xoffset;
}
inline double To_Big_Profile_Y(const ViewState& v, double e) {
    return v.Big_Profile_Yscale * e - v.Big_Profile_Yoffset;
}
inline double HardX(const ViewState& v, double x) {
    return v.Hard_Xscale * x - v.Hard_Xoffset;
}
inline double HardY(const ViewState& v, double y) {
    return v.Hard_Yscale * y - v.Hard_Yoffset;
}

// One pair taken out of the state, so that a drawing step serves the main and the Big window alike.
struct AxisPair {
    double xs = 0, xo = 0, ys = 0, yo = 0;
    double X(double x) const { return xs * x - xo; }
    double Y(double y) const { return ys * y - yo; }
};

// The transform of one picture that keeps its own (each map tile): the pair and the map units shown.
struct PictureTransform {
    float Xscale = 0, Xoffset = 0, Yscale = 0, Yoffset = 0;
    float Xrange = 0, Yrange = 0;
    AxisPair Pair() const { return {Xscale, Xoffset, Yscale, Yoffset}; }
};

inline AxisPair PlanPair(const ViewState& v) {
    return {v.Plan_Xscale, v.Plan_Xoffset, v.Plan_Yscale, v.Plan_Yoffset};
}
inline AxisPair ProfilePair(const ViewState& v) {
    return {v.Profile_Xscale, v.Profile_Xoffset, v.Profile_Yscale, v.Profile_Yoffset};
}
inline AxisPair BigPlanPair(const ViewState& v) {
    return {v.Big_Plan_Xscale, v.Big_Plan_Xoffset, v.Big_Plan_Yscale, v.Big_Plan_Yoffset};
}
inline AxisPair BigProfilePair(const ViewState& v) {
    return {v.Big_Profile_Xscale, v.Big_Profile_Xoffset, v.Big_Profile_Yscale, v.Big_Profile_Yoffset};
}
