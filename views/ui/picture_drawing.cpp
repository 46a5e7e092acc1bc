/*
 * Draws the main window's pictures into PictureBox images through an ImageCanvas and records the
 * frame each drawing used in the session's ViewState. Each entry point first sizes the image to
 * its box, then draws inside a scope so the canvas is finished before the box repaints.
 * DrawPicture hands the whole picture to DrawViewPicture, while DrawOnPlan paints over what the
 * plan already holds.
 */
#include "views/ui/picture_drawing.h"

#include <QPainter>

#include "common/session.h"
#include "platform/image_canvas.h"
#include "platform/picture_box.h"
#include "views/draw/build_marks.h"
#include "views/view_frames.h"

void FitPictureToBox(PictureBox& box) {
    const QSize size = box.size().expandedTo(QSize(1, 1));
    if (box.image().size() == size) return;
    QImage fitted(size, QImage::Format_RGB32);
    fitted.fill(box.background());
    QPainter p(&fitted);
    // The old drawing stays at the top-left: a 200x100 image in a 300x150 box gains background
    // strips 100 pixels wide on the right and 50 high below, and a larger image is cut at the
    // box's edges.
    p.drawImage(0, 0, box.image());
    p.end();
    box.image() = fitted;
}

namespace {

// The window keeps the frame a picture drew in: clicks, the read-out and later marks go by it.
void KeepFrame(ViewState& v, ViewPicture picture, const Frame& f) {
    switch (picture) {
        case ViewPicture::Plan:
            KeepPlanFrame(v, f);
            break;
        case ViewPicture::Profile:
            KeepProfileFrame(v, f);
            break;
        case ViewPicture::BigPlan:
            KeepBigPlanFrame(v, f);
            break;
        case ViewPicture::BigProfile:
            KeepBigProfileFrame(v, f);
            break;
    }
}

}  // namespace

Drawn DrawPicture(PictureBox& box, Session& s, ViewPicture picture, const PlanOptions& options) {
    FitPictureToBox(box);
    Drawn result;
    {
        ImageCanvas canvas(box.image(), box.logicalDpiX());
        result = DrawViewPicture(canvas, s.settings, RouteSceneOf(s, picture, options), picture);
    }  // the canvas puts its last lines into the image as it goes
    // A drawing that reports no frame leaves the kept one unchanged.
    if (result.frame) KeepFrame(s.views, picture, *result.frame);
    box.update();
    return result;
}

void DrawNetworkOnPlan(PictureBox& box, Session& s, bool buildingOn) {
    PlanOptions options;
    options.buildingRoute = buildingOn;
    const RouteScene scene = RouteSceneOf(s, ViewPicture::Plan, options);
    std::optional<Frame> frame;
    DrawOnPlan(box, s, [&](Canvas& canvas, const DrawBox& drawBox) {
        frame = DrawBuildNetwork(canvas, drawBox, scene);
    });
    if (frame) KeepPlanFrame(s.views, *frame);
}

void DrawOnPlan(PictureBox& box, const Session& s, const std::function<void(Canvas&, const DrawBox&)>& draw) {
    FitPictureToBox(box);
    {
        ImageCanvas canvas(box.image(), box.logicalDpiX());
        const ViewFont font = MainViewFont(s.settings);
        canvas.SetFont(font.family, font.pointSize, font.bold);
        draw(canvas, MeasureBox(canvas));
    }
    box.update();
}
