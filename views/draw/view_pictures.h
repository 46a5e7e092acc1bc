#pragma once
#include <string>

#include "common/canvas.h"
#include "common/session.h"
#include "views/draw/plan_view.h"

// The four pictures of the current route, each with one entry point shared by the windows, rwtool
// and the tests.
enum class ViewPicture { Plan, Profile, BigPlan, BigProfile };

struct ViewFont {
    std::string family;
    double pointSize = 8.25;
    bool bold = true;
};

// The main window's plan and profile boxes: Font1, bold, 8.25 points at small characters, larger in
// proportion to Font1 at medium and large characters.
ViewFont MainViewFont(const Settings& settings);
// The Big window: Font1 at the size of the chosen character size.
ViewFont BigViewFont(const Settings& settings);

// Sets the picture's font on the canvas, measures the box and draws the picture over the whole canvas.
// `options` matter to the main plan only, and so does the result.
PlanResult DrawViewPicture(Canvas& c, Session& s, ViewPicture picture, const PlanOptions& options = {});

// Reads "plan", "profile", "bigplan" or "bigprofile"; false for any other name.
bool ParseViewPicture(const std::string& name, ViewPicture& picture);
