#include "views/ui/route_views.h"

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_host.h"
#include "platform/picture_box.h"
#include "views/draw/view_pictures.h"
#include "views/track_extents.h"
#include "views/ui/picture_drawing.h"

namespace {

void DrawBoth(OptionHost& host) {
    Session& s = host.session();
    DrawPicture(*host.Controls().Plan, s, ViewPicture::Plan);
    DrawPicture(*host.Controls().Profile, s, ViewPicture::Profile);
}

}  // namespace

void Clear_Route_Views(OptionHost& host) {
    host.Controls().Plan->clear();
    host.Controls().Profile->clear();
}

void Draw_Route_Views(OptionHost& host) {
    Clear_Route_Views(host);
    if (TrackPointCount(host.session().track) > 1) DrawBoth(host);
}

void Locate_On_Views(OptionHost& host, float miles) {
    ViewState& v = host.session().views;
    // A one-point route has no drawn views whose scale could be kept.
    if (TrackPointCount(host.session().track) > 1) {
        v.View_Mode = 2;
        v.Locate_Dist = miles;
        v.Locate_Flag = 1;
        DrawBoth(host);
    }
    v.View_Mode = 1;
    v.Locate_Flag = 0;
}
