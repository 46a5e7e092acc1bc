#include "views/draw/view_pictures.h"

#include "views/draw/big_views.h"
#include "views/draw/draw_box.h"
#include "views/draw/plan_view.h"
#include "views/draw/profile_view.h"
#include "views/view_frames.h"

namespace {

constexpr double kMainViewPoints = 8.25;  // the plan and profile labels at small characters

// Font1's size at the chosen character size; sizes other than 1..3 are small, as the window takes them.
float Font1Size(const Settings& settings) {
    return settings.Character == 3   ? settings.Size1L
           : settings.Character == 2 ? settings.Size1M
                                     : settings.Size1S;
}

}  // namespace

ViewFont MainViewFont(const Settings& settings) {
    // The labels grow with the window's other texts: in proportion to Font1 against its small size.
    const double small = settings.Size1S;
    const double scale = small > 0 ? Font1Size(settings) / small : 1.0;
    return {settings.Font1_name, kMainViewPoints * scale, true};
}

ViewFont BigViewFont(const Settings& settings) {
    return {settings.Font1_name, Font1Size(settings), false};
}

RouteScene RouteSceneOf(const Session& s, ViewPicture picture, const PlanOptions& options) {
    const bool big = picture == ViewPicture::BigPlan || picture == ViewPicture::BigProfile;
    RouteScene scene{s.roads, s.WorkingTrack(), options,
                     big ? BigPlanFrameOf(s.views) : PlanFrameOf(s.views)};
    // Only the main plan keeps its scale: the Big window always fits its route.
    scene.keepScale = picture == ViewPicture::Plan && s.views.View_Mode == 2;
    scene.units = s.settings.Units;
    return scene;
}

Drawn DrawViewPicture(Canvas& c, const Settings& settings, const RouteScene& scene, ViewPicture picture) {
    const bool big = picture == ViewPicture::BigPlan || picture == ViewPicture::BigProfile;
    const ViewFont font = big ? BigViewFont(settings) : MainViewFont(settings);
    c.SetFont(font.family, font.pointSize, font.bold);
    const DrawBox box = MeasureBox(c);
    switch (picture) {
        case ViewPicture::Plan:
            return Plot_plan(c, box, scene);
        case ViewPicture::Profile:
            return {Plot_Profile(c, box, scene.track, scene.units)};
        case ViewPicture::BigPlan:
            return {Big_Plan(c, box, scene)};
        case ViewPicture::BigProfile:
            return {Big_profile(c, box, scene)};
    }
    return {};
}

bool ParseViewPicture(const std::string& name, ViewPicture& picture) {
    static const struct {
        const char* name;
        ViewPicture picture;
    } kNames[] = {{"plan", ViewPicture::Plan},
                  {"profile", ViewPicture::Profile},
                  {"bigplan", ViewPicture::BigPlan},
                  {"bigprofile", ViewPicture::BigProfile}};
    for (const auto& n : kNames)
        if (name == n.name) {
            picture = n.picture;
            return true;
        }
    return false;
}
