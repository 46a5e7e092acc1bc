#include "views/draw/view_pictures.h"

#include "views/draw/big_views.h"
#include "views/draw/draw_box.h"
#include "views/draw/plan_view.h"
#include "views/draw/profile_view.h"

ViewFont MainViewFont(const Settings& settings) {
    return {settings.Font1_name, 8.25, true};
}

ViewFont BigViewFont(const Settings& settings) {
    const float size = settings.Character == 3   ? settings.Size1L
                       : settings.Character == 2 ? settings.Size1M
                                                 : settings.Size1S;
    return {settings.Font1_name, size, false};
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
