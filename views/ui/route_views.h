#pragma once

class RW_form;

// The main window's plan and profile of the route in the session's track.

// Clears both pictures and, when the track has more than one point, draws the plan and the profile
// (each fitted to the track unless View_Mode is 2).
void Draw_Route_Views(RW_form& form);

// Clears both pictures.
void Clear_Route_Views(RW_form& form);

// A pick in the turn listing: redraws both pictures at the scale they have, the plan circling the first
// point `miles` from the start (to two decimals). View_Mode is back to 1 and the request cleared after.
void Locate_On_Views(RW_form& form, float miles);
