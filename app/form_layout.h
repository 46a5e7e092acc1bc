#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/layout_state.h"

// Where the main window's controls go for a character cell and a window size. All lengths in twips.

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// A control by its name, placed relative to the control that holds it (the window, or a frame).
struct PlacedControl {
    std::string name;
    TwipsRect rect;
};

// Room kept free below the prediction panel, in character heights: one line of a note with a button
// (the pace the ride log shows). The panel moves up into the turn listing rather than leave it out.
constexpr double kPredictionsNoteLines = 2;

struct FormLayoutInput {
    double innerWidth = 0;  // the window's drawable area
    double innerHeight = 0;
    double charWidth = 0;  // Char_Width, Char_Height
    double charHeight = 0;
    int opt = 0;                 // the running option changes the widths of Title_box and Plan
    double captionWidth = 0;     // the widest caption of the top row's buttons with its margins
    double backgroundWidth = 0;  // size of the background picture
    double backgroundHeight = 0;
};

struct FormLayout {
    LayoutState measures;  // Button_*, Panel_*, Split filled; the cell copied from the input
    std::vector<PlacedControl> controls;

    // The place of a control, or nullptr when the layout does not place it.
    const TwipsRect* Find(const std::string& name) const;
};

// Lays the window out. Nothing when two thirds of the height are less than two character lines: the
// window is then too small and its controls stay where they were.
std::optional<FormLayout> ComputeFormLayout(const FormLayoutInput& in);
