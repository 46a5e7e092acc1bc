#pragma once
#include "common/canvas.h"
#include "common/session.h"
#include "sheets/draw/hard_page.h"

// The Big window's plan and profile printed on one landscape page in inches (y up), framed, with the
// route's title and figures, the date and the web address. Both draw nothing and return false for a
// track of fewer than 3 points. The page's size is the canvas's scale (its printable area).

// The frames on a page of W x H inches.
PageBox PrintPlanFrame(double W, double H);
PageBox PrintProfileFrame(double W, double H);

bool Print_Plan(Canvas& c, Session& s, const PageStyle& style);
bool Print_Profile(Canvas& c, Session& s, const PageStyle& style);
