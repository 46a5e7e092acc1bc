#include "views/ui/views_controller.h"

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_host.h"
#include "platform/picture_box.h"
#include "views/ui/big_plots.h"
#include "views/ui/big_stretch.h"
#include "views/ui/big_window.h"
#include "views/ui/map_view.h"

namespace {

// The read-out stays after the release, so it can be read with the hand off the mouse; the next press
// moves it and End hides it.
void AttachBigReadout(OptionHost& host, PictureBox* box, BigView view) {
    QObject::connect(box, &PictureBox::mousePressed, host.HostWindow(),
                     [&host, view](QPoint at, Qt::MouseButton) { Show_Big_Readout(host, view, at); });
}

}  // namespace

void AttachViewsController(OptionHost& host) {
    QObject::connect(host.Controls().Plan, &PictureBox::mousePressed, host.HostWindow(),
                     [&host](QPoint, Qt::MouseButton) {
                         if (host.session().Opt == kOptShow) Open_Big_Plan(host);
                     });
    QObject::connect(host.Controls().Profile, &PictureBox::clicked, host.HostWindow(),
                     [&host](QPoint, Qt::MouseButton) {
                         if (host.session().Opt == kOptShow) Open_Big_Profile(host);
                     });
    AttachMapView(host);
    AttachBigReadout(host, host.Big()->c.Plan, BigView::Plan);
    AttachBigReadout(host, host.Big()->c.Profile, BigView::Profile);
    AttachBigStretch(host);
}
