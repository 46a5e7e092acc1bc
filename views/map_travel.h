#pragma once
#include "common/map_state.h"
#include "common/view_state.h"
#include "views/map_pictures.h"

// Travel by the edge arrows: the outer tenth of the plan arms travel, and a press there scrolls the map
// a pixel or two per mouse move towards the pointed side, adding rows and columns as the grid runs out.

// Zone of pixel (x, y) of slot `index` in the plan, laid out like a keypad (1 top left .. 9 bottom
// right, 5 the inner area), or 0 outside the frame or the plan. Arms travel for codes other than 5.
int Check_For_Travel(MapState& m, int index, double x, double y);
// The same zone, leaving the armed state alone.
int TravelZone(const MapState& m, int index, double x, double y);

enum class TravelOpt { Press = 0, Drag = 1, Release = 2, Hover = 3 };

struct TravelStep {
    int arrow = 0;             // travel cursor to show (1..9), 0 for none
    bool moved = false;        // the frame moved
    bool redrawRoads = false;  // the last step: the window draws the roads on all tiles
};

// One step of travel for a mouse event on slot `index` at pixel (x, y).
TravelStep Travel(MapState& m, ViewState& v, MapPictures& pics, int index, double x, double y, TravelOpt opt);

// Pixels the frame moves per step for a position p in a plan extent of `size` pixels: -2 .. +2.
int TravelDeltaX(double p, double size);
int TravelDeltaY(double p, double size);
