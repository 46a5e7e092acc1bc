#pragma once
#include <optional>

#include "common/canvas.h"
#include "sheets/draw/hard_page.h"
#include "sheets/draw/sheet_scene.h"
#include "views/scaling.h"

// The Big window's plan and profile printed on one landscape page in inches (y up), framed, with the
// route's title and figures, the date and the web address. Both draw nothing and return false for a
// track of fewer than 3 points. The page's size is the canvas's scale (its printable area). Each
// returns the page transform it drew through; the window turns the page landscape before.

// The frames on a page of W x H inches.
PageBox PrintPlanFrame(double W, double H);
PageBox PrintProfileFrame(double W, double H);

std::optional<Frame> Print_Plan(Canvas& c, const SheetScene& scene, const PageStyle& style);
std::optional<Frame> Print_Profile(Canvas& c, const SheetScene& scene, const PageStyle& style);
