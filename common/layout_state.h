#pragma once

// Measures of the main window's layout for the character size in use. Lengths are in twips
// (1/1440 inch); font sizes in points.
struct LayoutState {
    float Cur_Size1 = 0;   // point size of Font1 (unequal spacing)
    float Cur_Size2 = 0;   // point size of Font2 (equal spacing)
    float Char_Width = 0;  // one character cell of Font2 at Cur_Size2
    float Char_Height = 0;
    float Button_Width = 0;   // 6 character widths
    float Button_Height = 0;  // 2 character heights
    float Panel_Width = 0;    // the right-hand control panel
    float Panel_Left = 0;     // left edge of that panel = width of the drawing area
    float Split = 0;          // border between Plan (above) and Profile (below)
};
