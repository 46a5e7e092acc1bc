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

// The scene of one picture of the session's route: its roads and track, the frame the picture's
// window keeps now, and whether the main plan keeps its scale (View_Mode 2). `options` matter to the
// main plan only.
RouteScene RouteSceneOf(const Session& s, ViewPicture picture, const PlanOptions& options = {});

// Sets the picture's font on the canvas, measures the box and draws the picture of `scene` over the
// whole canvas. Returns the frame drawn in, for the window to keep; `located` tells of the main plan.
Drawn DrawViewPicture(Canvas& c, const Settings& settings, const RouteScene& scene, ViewPicture picture);

// Reads "plan", "profile", "bigplan" or "bigprofile"; false for any other name.
bool ParseViewPicture(const std::string& name, ViewPicture& picture);
