/*
 * Draws the plan and profile of the session's working track through DrawPicture, telling only the
 * plan whether route creation is the running option.
 */
#include "views/ui/route_views.h"

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_host.h"
#include "platform/picture_box.h"
#include "views/draw/view_pictures.h"
#include "views/track_extents.h"
#include "views/ui/picture_drawing.h"

namespace {

Drawn DrawBoth(OptionHost& host, PlanOptions options) {
    Session& s = host.session();
    // The window, not the drawing, knows the running option.
    options.buildingRoute = s.Opt == kOptCreate;
    const Drawn plan = DrawPicture(*host.Controls().Plan, s, ViewPicture::Plan, options);
    // The profile gets default options, so a locate distance reaches the plan alone.
    DrawPicture(*host.Controls().Profile, s, ViewPicture::Profile);
    return plan;
}

}  // namespace

void Clear_Route_Views(OptionHost& host) {
    host.Controls().Plan->clear();
    host.Controls().Profile->clear();
}

void Draw_Route_Views(OptionHost& host) {
    Clear_Route_Views(host);
    // A track of one point or none leaves both pictures blank.
    if (TrackPointCount(host.session().WorkingTrack()) > 1) DrawBoth(host, {});
}

bool Locate_On_Views(OptionHost& host, float miles) {
    ViewState& v = host.session().views;
    bool located = false;
    // A one-point route has no drawn views whose scale could be kept.
    if (TrackPointCount(host.session().WorkingTrack()) > 1) {
        // View_Mode 2 keeps the pictures' present scale; it returns to 1 whether or not anything
        // was drawn.
        v.View_Mode = 2;
        PlanOptions options;
        options.locate = miles;
        located = DrawBoth(host, options).located;
    }
    v.View_Mode = 1;
    return located;
}
