#include "app/form_layout.h"

#include <algorithm>

#include "common/session.h"

namespace {

constexpr double kPanelColumns = 42;  // panel width in character widths, at most half the window
constexpr double kSplitShare = 0.667;
constexpr double kRow = 1.8;         // line pitch inside frames, in character heights
constexpr double kBoxHeight = 1.5;   // text boxes, scroll bars and option buttons, in character heights
constexpr double kFrameTitle = 1.5;  // room for a frame's caption, in character heights

struct Cell {
    double cw;
    double ch;
    // A rect in character units.
    TwipsRect at(double col, double row, double cols, double rows) const {
        return {col * cw, row * ch, cols * cw, rows * ch};
    }
};

double rowTop(int row) {
    return kFrameTitle + row * kRow;
}

void placeLabelFrame(std::vector<PlacedControl>& out, const LayoutState& m, double innerWidth) {
    const double left = m.Panel_Left + m.Button_Width;
    out.push_back({"Label_frame", {left, 0, std::max(0.0, innerWidth - left), m.Button_Height}});
    out.push_back({"Label1", {0, 0, std::max(0.0, innerWidth - left), m.Char_Height}});
    out.push_back({"Label2", {0, m.Char_Height, std::max(0.0, innerWidth - left), m.Char_Height}});
}

// End at the panel edge, each further button one width to the left.
void placeButtons(std::vector<PlacedControl>& out, const LayoutState& m) {
    const char* order[] = {"End_button", "Undo_button", "Plot_button", "Select_button"};
    for (int i = 0; i < 4; ++i)
        out.push_back({order[i], {m.Panel_Left - i * m.Button_Width, 0, m.Button_Width, m.Button_Height}});
}

void placeRoutesFrame(std::vector<PlacedControl>& out, const LayoutState& m, const Cell& c, double top) {
    const double height = (kFrameTitle + 4 * kRow + 0.5) * c.ch;
    const double half = m.Panel_Width / 2;
    out.push_back({"Routes_frame", {m.Panel_Left, top, m.Panel_Width, height}});
    out.push_back({"Sort_by_frame", {0, 0, half, height}});
    out.push_back({"Routes_Filter_frame", {half, 0, half, height}});
    const double inner = half / c.cw - 2;  // columns left inside a frame
    for (int i = 0; i < 3; ++i) {
        out.push_back({"Sort_opt" + std::to_string(i), c.at(1, rowTop(i), inner, kBoxHeight)});
        out.push_back({"Routes_opt" + std::to_string(i), c.at(1, rowTop(i), inner, kBoxHeight)});
    }
    out.push_back({"Sort_check", c.at(1, rowTop(3), inner, kBoxHeight)});
    out.push_back({"Routes_Text", c.at(1, rowTop(3), inner, kBoxHeight)});
}

// Height of the prediction panel: its caption and seven rows.
double predictionsHeight(const Cell& c) {
    return (kFrameTitle + 7 * kRow + 0.5) * c.ch;
}

void placePredictions(std::vector<PlacedControl>& out, const LayoutState& m, const Cell& c, double top,
                      double bottom) {
    const double height = std::min(predictionsHeight(c), bottom - top);
    out.push_back({"Predictions_frame", {m.Panel_Left, top, m.Panel_Width, std::max(0.0, height)}});
    out.push_back({"Miles_text", c.at(1, rowTop(0), 8, kBoxHeight)});
    out.push_back({"Miles_label", c.at(9.5, rowTop(0), 6, kBoxHeight)});
    out.push_back({"Climbing_text", c.at(16, rowTop(0), 8, kBoxHeight)});
    out.push_back({"Climbing_label", c.at(24.5, rowTop(0), 6, kBoxHeight)});
    out.push_back({"Pace_label", c.at(1, rowTop(1), 12, kBoxHeight)});
    out.push_back({"Pace_scroll", c.at(13, rowTop(1), 18, kBoxHeight)});
    out.push_back({"Pace_Text", c.at(32, rowTop(1), 6, kBoxHeight)});
    out.push_back({"RF_label", c.at(1, rowTop(2), 12, kBoxHeight)});
    out.push_back({"RF_scroll", c.at(13, rowTop(2), 18, kBoxHeight)});
    out.push_back({"RF_Text", c.at(32, rowTop(2), 6, kBoxHeight)});
    const char* outputs[][2] = {
        {"HR_label", "HR_text"}, {"AS_label", "AS_text"}, {"RT_label", "RT_text"}, {"TT_label", "TT_text"}};
    for (int i = 0; i < 4; ++i) {
        out.push_back({outputs[i][0], c.at(1, rowTop(3 + i), 28, kBoxHeight)});
        out.push_back({outputs[i][1], c.at(30, rowTop(3 + i), 8, kBoxHeight)});
    }
}

}  // namespace

const TwipsRect* FormLayout::Find(const std::string& name) const {
    for (const PlacedControl& p : controls)
        if (p.name == name) return &p.rect;
    return nullptr;
}

std::optional<FormLayout> ComputeFormLayout(const FormLayoutInput& in) {
    FormLayout layout;
    LayoutState& m = layout.measures;
    m.Char_Width = static_cast<float>(in.charWidth);
    m.Char_Height = static_cast<float>(in.charHeight);
    // Six character widths, or wider where a caption in the button's own font needs more ("Reverse").
    m.Button_Width = static_cast<float>(std::max(6 * in.charWidth, in.captionWidth));
    m.Button_Height = static_cast<float>(2 * in.charHeight);
    m.Panel_Width = static_cast<float>(std::min(kPanelColumns * in.charWidth, in.innerWidth / 2));
    m.Panel_Left = static_cast<float>(in.innerWidth) - m.Panel_Width;
    m.Split = static_cast<float>(kSplitShare * in.innerHeight);
    if (m.Split < 2 * in.charHeight) return std::nullopt;

    const double W = in.innerWidth;
    const double H = in.innerHeight;
    const Cell cell{in.charWidth, in.charHeight};
    std::vector<PlacedControl>& out = layout.controls;
    out.push_back({"Background",
                   {(W - in.backgroundWidth) / 2, (H - in.backgroundHeight) / 2, in.backgroundWidth,
                    in.backgroundHeight}});

    // Top line: the title leaves room for the buttons while a route is shown.
    const double titleWidth = m.Panel_Left - (in.opt == kOptShow ? 2.5 : 1.0) * m.Button_Width;
    out.push_back({"Title_box", {0, 0, std::max(0.0, titleWidth), m.Button_Height}});

    // Drawing area: the plan runs to the bottom while a route is being created.
    const double planBottom = in.opt == kOptCreate ? H : m.Split;
    out.push_back({"Plan", {0, m.Button_Height, m.Panel_Left, std::max(0.0, planBottom - m.Button_Height)}});
    out.push_back({"Profile", {0, m.Split, m.Panel_Left, H - m.Split}});
    out.push_back({"Route_list", {0, 0, m.Panel_Left, H}});

    placeLabelFrame(out, m, W);
    placeButtons(out, m);

    // The panel below the top line: turn listing down to the split, then the lower lists. The prediction
    // panel starts at the split, or higher where the space below it cannot hold all its rows and the note
    // line under them (large characters on a laptop screen); the turn listing, which scrolls, then ends
    // where it starts.
    const double below = predictionsHeight(cell) + kPredictionsNoteLines * cell.ch;
    const double predictionsTop = std::max<double>(m.Button_Height, std::min<double>(m.Split, H - below));
    out.push_back(
        {"T_list", {m.Panel_Left, m.Button_Height, m.Panel_Width, predictionsTop - m.Button_Height}});
    out.push_back({"R_list", {m.Panel_Left, m.Split, m.Panel_Width, H - m.Split}});
    placePredictions(out, m, cell, predictionsTop, H);
    placeRoutesFrame(out, m, cell, m.Button_Height);
    const TwipsRect routes = *layout.Find("Routes_frame");
    out.push_back(
        {"F_list", {m.Panel_Left, routes.bottom(), m.Panel_Width, std::max(0.0, H - routes.bottom())}});
    return layout;
}
