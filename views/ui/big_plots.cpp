/*
 * Opens the Big window on the enlarged plan or profile, and places the read-out a mouse press asks
 * for. BigView picks both the picture box and its read-out line. Opening hides the old read-out
 * and the stretch label, shows the box and draws into it. It records Big_Chart_Kind only when the
 * drawing returned a frame. Show_Big_Readout turns the press from pixels into twips, lets
 * Big_Readout choose the text and its corner, and turns that corner back into pixels.
 */
#include "views/ui/big_plots.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "common/session.h"
#include "common/ui/main_controls.h"
#include "common/ui/option_host.h"
#include "platform/char_measure.h"
#include "platform/picture_box.h"
#include "views/track_extents.h"
#include "views/ui/big_window.h"
#include "views/ui/picture_drawing.h"

namespace {

PictureBox* BoxOf(BigWindow& big, BigView view) {
    return view == BigView::Plan ? big.c.Plan : big.c.Profile;
}

QLineEdit* ReadoutOf(BigWindow& big, BigView view) {
    return view == BigView::Plan ? big.c.Roadname_Text : big.c.Roadname_Text1;
}

void OpenBig(OptionHost& host, BigView view) {
    Session& s = host.session();
    // An empty track leaves the window exactly as it was.
    if (TrackPointCount(s.WorkingTrack()) == 0) return;
    BigWindow& big = *host.Big();
    PictureBox* box = BoxOf(big, view);
    ReadoutOf(big, view)->hide();
    big.c.Stretch_Text->hide();  // the picture is drawn anew, without the mark
    big.ShowPicture(box);
    const bool plan = view == BigView::Plan;
    // The Big window remembers what it shows, for printing it.
    if (DrawPicture(*box, s, plan ? ViewPicture::BigPlan : ViewPicture::BigProfile).frame)
        s.views.Big_Chart_Kind = plan ? 3 : 4;
}

int ToPixels(double twips, double twipsPerPixel) {
    // Rounds to the nearest pixel: 1500 twips at 15 twips per pixel gives 100.
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

}  // namespace

void Open_Big_Plan(OptionHost& host) {
    OpenBig(host, BigView::Plan);
}

void Open_Big_Profile(OptionHost& host) {
    OpenBig(host, BigView::Profile);
}

void Show_Big_Readout(OptionHost& host, BigView view, QPoint pixel) {
    Session& s = host.session();
    BigWindow& big = *host.Big();
    const PictureBox& box = *BoxOf(big, view);
    // The pairs and the layout measures are in twips; the box reports pixels.
    const double tppX = TwipsPerPixelX(box), tppY = TwipsPerPixelY(box);
    ReadoutLayout layout;
    layout.boxWidth = box.width() * tppX;
    layout.textWidth = big.ReadoutWidth() * tppX;
    layout.charHeight = s.layout.Char_Height;
    const auto readout = Big_Readout(s.WorkingTrack(), s.views, view, pixel.x() * tppX, pixel.y() * tppY,
                                     layout, s.settings.Units);
    // When Big_Readout finds nothing, the read-out box keeps its previous state.
    if (!readout) return;
    big.ShowReadout(ReadoutOf(big, view), QString::fromStdString(readout->text),
                    QPoint(ToPixels(readout->left, tppX), ToPixels(readout->top, tppY)));
}
