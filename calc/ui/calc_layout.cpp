#include "calc/ui/calc_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "calc/calc_values.h"
#include "calc/ui/calc_window.h"
#include "platform/picture_box.h"

namespace {

struct Cells {
    double w, h, line;
    // Top, left, width and height in cells; a height of 0 is one line.
    void place(QWidget* c, double top, double left, double width, double height = 0) const {
        const double pixels = height == 0 ? line : height * h;
        // Both edges rounded, so controls that meet in cells meet in pixels instead of overlapping.
        const long x = std::lround(left * w), y = std::lround(top * h);
        c->setGeometry(static_cast<int>(x), static_cast<int>(y),
                       static_cast<int>(std::lround((left + width) * w) - x),
                       static_cast<int>(std::lround(top * h + pixels) - y));
    }
};

template <size_t N>
void PlaceOptions(const Cells& u, const std::array<QRadioButton*, N>& options, double width) {
    for (size_t i = 1; i < N; ++i)
        if (options[i]) u.place(options[i], static_cast<double>(i), 0.5, width);
}

void Factors(const CalcControls& c, const Cells& u) {
    // The right-hand frames are a cell and a half wider than the left ones: "Paved, Smooth" and "Use a
    // Fairing" with their option circles need it, and the frame still ends where the gear frame starts.
    u.place(c.Factors_Frame, 1, 1, 32, 15.5);
    u.place(c.Bike_Type_Frame, 1, 1, 14, 5.5);
    u.place(c.Surface_Frame, 1, 16, 15.5, 5.5);
    u.place(c.Position_Frame, 7, 1, 14, 4.5);
    u.place(c.Drafting_Frame, 7, 16, 15.5, 4.5);
    PlaceOptions(u, c.Bike_Type, 13);
    PlaceOptions(u, c.Surface, 14.5);
    PlaceOptions(u, c.Position, 13);
    PlaceOptions(u, c.Drafting, 14.5);
    u.place(c.Rolling_Text, 12, 4, 6);
    u.place(c.Rolling_Label, 12, 11, 18);
    u.place(c.Wind_Text, 13.5, 4, 6);
    u.place(c.Wind_Label, 13.5, 11, 18);
}

void Gears(const CalcControls& c, const Cells& u) {
    u.place(c.Gear_frame, 3.5, 31 + 2, 35, 9);
    u.place(c.T1_scroll, 1, 3, 10, 1.5);
    u.place(c.T2_scroll, 7.3, 3, 10, 1.5);
    u.place(c.GL[3], 1.5, 1, 2);
    u.place(c.GL[4], 1.5, 13.2, 2);
    u.place(c.GL[5], 7.5, 1, 2);
    u.place(c.GL[6], 7.5, 13.2, 2);
    u.place(c.GL[1], 2.5, 1, 5);
    u.place(c.GL[2], 6, 1, 5);
    u.place(c.T1_text, 3, 11, 3);
    u.place(c.T2_text, 5.8, 11, 3);
    QWidget* column[] = {c.D_text, c.box[kQGear], c.box[kQCadence], c.box[kQPedalForce]};
    const double tops[] = {1.5, 3, 4.5, 6};
    for (size_t i = 0; i < 4; ++i) {
        u.place(column[i], tops[i], 17, 6.8);  // "27.000" needs the box's frame beside six digits
        u.place(c.GL[8 + i], tops[i], 24, 10);
    }
    u.place(c.Bnl1, 2, 33 + 4, 6);
    u.place(c.Bike_name_list, 1.6, 33 + 4 + 5.5, 24);
}

void Quantities(const CalcControls& c, const Cells& u) {
    struct Row {
        int k;
        double top, left, width;
        int label;
        double labelLeft, labelWidth;
    };
    const Row rows[] = {
        {kQDistance, 13, 48, 6, 5, 55, 14},     {kQClimb, 14.5, 48, 6, 6, 55, 14},
        {kQGrade, 16, 48, 6, 7, 55, 14},        {kQPowerWeight, 18.5, 48, 6, 4, 55, 14},
        {kQPower, 20, 48, 6, 9, 55, 14},        {kQTime, 21.5, 48, 6, 11, 55, 14},
        {kQSpeed, 23, 48, 6, 10, 55, 14},       {kQWindSpeed, 20, 24, 6, 1, 31, 17},
        {kQBikeWeight, 21.5, 24, 6, 2, 31, 17}, {kQRiderWeight, 23, 24, 6, 3, 31, 17},
        {kQWeightLoad, 17, 1, 7, 12, 9, 15},    {kQRollLoad, 18.5, 1, 7, 13, 9, 15},
        {kQWindLoad, 20, 1, 7, 14, 9, 15},      {kQTotalLoad, 21.5, 1, 7, 15, 9, 15},
        {kQWork, 23, 1, 7, 16, 9, 15},
    };
    for (const Row& r : rows) {
        u.place(c.box[static_cast<size_t>(r.k)], r.top, r.left, r.width);
        u.place(c.CL[static_cast<size_t>(r.label)], r.top, r.labelLeft, r.labelWidth);
    }
    c.CL[8]->hide();  // no quantity of its own
    const double flat[] = {13, 14.5, 16};
    // The grade check boxes end where the boxes beside them begin: wider, they lay over the boxes' left
    // ends, and a click there ticked "Flat" instead of going into the box.
    for (size_t i = 0; i < 3; ++i) u.place(c.Flatness_check[i], flat[i], 38, 10);
    u.place(c.Power_Check[0], 17.5, 37, 11);
    u.place(c.Power_Check[1], 19, 37, 11);
    u.place(c.Headwind_check[0], 17, 24, 12);
    u.place(c.Headwind_check[1], 18.5, 24, 12);
}

void Editor(const CalcControls& c, const Cells& u, QSize inner) {
    const double width = 52 * u.w;
    c.Bike_defaults_frame->setGeometry(static_cast<int>((inner.width() - width) / 2),
                                       static_cast<int>(2 * u.h), static_cast<int>(width),
                                       static_cast<int>(13.5 * u.h));
    u.place(c.Bike_Type_Frame2, 1, 1, 14, 5.5);
    PlaceOptions(u, c.Bike_type2, 12);
    u.place(c.SB[5], 1, 16, 9);
    u.place(c.Bike_name, 1, 25.5, 15);
    u.place(c.SB[4], 2.5, 16, 16);
    u.place(c.Bike_weight_text2, 2.5, 31, 4);
    u.place(c.SB[1], 4, 16, 12);
    u.place(c.Tire_size, 5, 16, 14);
    u.place(c.SB[2], 7, 1, 10);
    u.place(c.T1_cluster, 8, 1, 12);
    u.place(c.SB[3], 7, 16, 12);
    u.place(c.T2_cluster, 8, 16, 34);
    u.place(c.Bike_num_label, 10.5, 2, 13);
    u.place(c.Save_button, 10.5, 16, 10, 2);
    u.place(c.Cancel_button, 10.5, 30, 10, 2);
}

void Charts(const CalcControls& c, QSize inner) {
    const int left = c.Calculations_frame->width();
    const int width = std::max(1, inner.width() - left);
    const int height = std::max(1, std::min(width, inner.height() / 2));
    c.Chart1->setGeometry(left, 0, width, height);
    c.Chart2->setGeometry(left, height, width, height);
}

// The height a one-line box needs in its font: the tallest of a text box, a list and a check box.
double BoxHeight(const CalcControls& c) {
    const QWidget* boxes[] = {c.box[kQDistance], c.Bike_name_list, c.Flatness_check[0], c.Bike_Type[1]};
    int height = 0;
    for (const QWidget* b : boxes)
        if (b) height = std::max(height, b->minimumSizeHint().height());
    return height;
}

// The calculator is 70 cells wide and 26 high.
constexpr double kColumns = 70, kRows = 26;
// Each chart is half the inner height and about three halves as wide as high: wider charts only flatten
// the curves, and the width they would take leaves the calculator cramped.
constexpr double kChartAspect = 1.5;
// At least this share of the width stays for the charts however large the characters.
constexpr double kMinChartShare = 0.3;
// Controls spread further apart than this look scattered rather than laid out.
constexpr double kMaxStretch = 1.3;

}  // namespace

CalcCell FitCalcCell(double w, double h, double boxHeight, QSize inner) {
    const double rowH = std::max(h, boxHeight);
    const double width = inner.width(), height = inner.height();
    if (w <= 0 || rowH <= 0 || width <= 0 || height <= 0) return {w, h, h};
    const double fitX = width * (1 - kMinChartShare) / (kColumns * w);
    const double fitY = height / (kRows * rowH);
    const double fit = std::min(fitX, fitY);
    if (fit < 1) return {w * fit, rowH * fit, rowH * fit};
    const double wanted = width - kChartAspect * height / 2;
    const double grow = std::min({kMaxStretch, wanted / (kColumns * w), fitY});
    const double s = std::max(1.0, grow);
    return {w * s, rowH * s, rowH};
}

void LayOutCalcWindow(CalcControls& c, double w, double h, QSize inner) {
    const CalcCell cell = FitCalcCell(w, h, BoxHeight(c), inner);
    const Cells u{cell.w, cell.h, cell.line};
    u.place(c.Calculations_frame, 0, 0, 70, 26);
    Factors(c, u);
    Gears(c, u);
    Quantities(c, u);
    Editor(c, u, inner);
    Charts(c, inner);
}
