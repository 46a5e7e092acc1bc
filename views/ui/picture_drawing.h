#pragma once
#include <functional>

#include "views/draw/draw_box.h"
#include "views/draw/view_pictures.h"

class PictureBox;
struct Session;

// Draws one picture of the current route over the whole of `box` (in its twips, with the font the
// picture uses), keeps the frame it drew in and has the box repainted.
Drawn DrawPicture(PictureBox& box, Session& s, ViewPicture picture, const PlanOptions& options = {});

// The road network on the main plan as route building shows it, fitted anew unless View_Mode is 2,
// with the road being built on when `buildingOn` is set; keeps the frame it drew in.
void DrawNetworkOnPlan(PictureBox& box, Session& s, bool buildingOn);

// Makes the box's drawing the size of the box now: a box laid out while hidden learns its size only
// when shown, and a drawing must cover the box it is drawn for. A new area is in the background colour.
void FitPictureToBox(PictureBox& box);

// Draws onto the main plan's picture as it stands, in the plan's font with its box measured, without
// clearing it first: route building's hover marks change only what moved.
void DrawOnPlan(PictureBox& box, const Session& s, const std::function<void(Canvas&, const DrawBox&)>& draw);
