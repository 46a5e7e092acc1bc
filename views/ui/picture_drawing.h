#pragma once
#include "views/draw/view_pictures.h"

class PictureBox;
struct Session;

// Draws one picture of the current route over the whole of `box` (in its twips, with the font the
// picture uses) and has the box repainted.
PlanResult DrawPicture(PictureBox& box, Session& s, ViewPicture picture, const PlanOptions& options = {});

// Makes the box's drawing the size of the box now: a box laid out while hidden learns its size only
// when shown, and a drawing must cover the box it is drawn for. A new area is in the background colour.
void FitPictureToBox(PictureBox& box);
