#pragma once
#include "common/settings.h"

// Character sizes of the main window: 1 small, 2 medium, 3 large.

constexpr int kBigColumns = 78;  // the Big window holds exactly 78 x 27 character cells
constexpr int kBigLines = 27;

struct FontSizes {
    float size1 = 0;  // Font1 (unequal spacing), points
    float size2 = 0;  // Font2 (equal spacing), points
};

// The point sizes of Font1 and Font2 for character size `c`.
FontSizes FontSizesFor(const Settings& settings, int c);

// A character size as the program can apply it: a hand-edited settings file may hold anything, and
// sizes other than 1..3 are taken as small.
int ValidCharacterSize(int c);

// The Font2 size of Title_box: one step larger than the lists (medium when small characters are in use,
// else large).
float TitleBoxSize(const Settings& settings, int c);

struct CharCell {
    double width = 0;  // twips
    double height = 0;
};

// Shrinks the cell where needed so that 78 columns and 27 lines fit an inner area of the given size
// (twips).
CharCell FitBigWindow(CharCell cell, double innerWidth, double innerHeight);
