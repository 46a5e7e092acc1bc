#include "views/ui/views_controller.h"

#include "app/ui/main_window.h"
#include "common/session.h"
#include "platform/picture_box.h"
#include "views/ui/big_plots.h"
#include "views/ui/big_window.h"

namespace {

void AttachBigReadout(RW_form& form, PictureBox* box, BigView view) {
    QObject::connect(box, &PictureBox::mousePressed, &form,
                     [&form, view](QPoint at, Qt::MouseButton) { Show_Big_Readout(form, view, at); });
    QObject::connect(box, &PictureBox::mouseReleased, &form,
                     [&form, view](QPoint, Qt::MouseButton) { Hide_Big_Readout(form, view); });
}

}  // namespace

void AttachViewsController(RW_form& form) {
    QObject::connect(form.c.Plan, &PictureBox::mousePressed, &form, [&form](QPoint, Qt::MouseButton) {
        if (form.session().Opt == kOptShow) Open_Big_Plan(form);
    });
    QObject::connect(form.c.Profile, &PictureBox::clicked, &form, [&form](QPoint, Qt::MouseButton) {
        if (form.session().Opt == kOptShow) Open_Big_Profile(form);
    });
    AttachBigReadout(form, form.Big()->c.Plan, BigView::Plan);
    AttachBigReadout(form, form.Big()->c.Profile, BigView::Profile);
}
