#include "views/ui/route_views.h"

#include "app/ui/main_window.h"
#include "common/session.h"
#include "platform/picture_box.h"
#include "views/draw/view_pictures.h"
#include "views/track_extents.h"
#include "views/ui/picture_drawing.h"

namespace {

void DrawBoth(RW_form& form) {
    Session& s = form.session();
    DrawPicture(*form.c.Plan, s, ViewPicture::Plan);
    DrawPicture(*form.c.Profile, s, ViewPicture::Profile);
}

}  // namespace

void Clear_Route_Views(RW_form& form) {
    form.c.Plan->clear();
    form.c.Profile->clear();
}

void Draw_Route_Views(RW_form& form) {
    Clear_Route_Views(form);
    if (TrackPointCount(form.session().track) > 1) DrawBoth(form);
}

void Locate_On_Views(RW_form& form, float miles) {
    ViewState& v = form.session().views;
    // A one-point route has no drawn views whose scale could be kept.
    if (TrackPointCount(form.session().track) > 1) {
        v.View_Mode = 2;
        v.Locate_Dist = miles;
        v.Locate_Flag = 1;
        DrawBoth(form);
    }
    v.View_Mode = 1;
    v.Locate_Flag = 0;
}
