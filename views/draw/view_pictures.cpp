#include "views/draw/view_pictures.h"

#include "views/draw/big_views.h"
#include "views/draw/draw_box.h"
#include "views/draw/plan_view.h"
#include "views/draw/profile_view.h"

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

PlanResult DrawViewPicture(Canvas& c, Session& s, ViewPicture picture, const PlanOptions& options) {
    const bool big = picture == ViewPicture::BigPlan || picture == ViewPicture::BigProfile;
    const ViewFont font = big ? BigViewFont(s.settings) : MainViewFont(s.settings);
    c.SetFont(font.family, font.pointSize, font.bold);
    const DrawBox box = MeasureBox(c);
    switch (picture) {
        case ViewPicture::Plan:
            return Plot_plan(c, box, s, options);
        case ViewPicture::Profile:
            Plot_Profile(c, box, s);
            break;
        case ViewPicture::BigPlan:
            Big_Plan(c, box, s);
            break;
        case ViewPicture::BigProfile:
            Big_profile(c, box, s);
            break;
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
