#pragma once

class OptionHost;

// The main window's plan and profile of the route in the session's track.

// Clears both pictures and, when the track has more than one point, draws the plan and the profile
// (each fitted to the track unless View_Mode is 2).
void Draw_Route_Views(OptionHost& host);

// Clears both pictures.
void Clear_Route_Views(OptionHost& host);

// A pick in the turn listing: redraws both pictures at the scale they have, the plan circling the first
// point `miles` from the start (to two decimals); true when there is such a point. View_Mode is back
// to 1 after.
bool Locate_On_Views(OptionHost& host, float miles);
