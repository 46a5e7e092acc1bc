#include "views/ui/picture_drawing.h"

#include <QPainter>

#include "common/session.h"
#include "platform/image_canvas.h"
#include "platform/picture_box.h"

void FitPictureToBox(PictureBox& box) {
    const QSize size = box.size().expandedTo(QSize(1, 1));
    if (box.image().size() == size) return;
    QImage fitted(size, QImage::Format_RGB32);
    fitted.fill(box.background());
    QPainter p(&fitted);
    p.drawImage(0, 0, box.image());
    p.end();
    box.image() = fitted;
}

PlanResult DrawPicture(PictureBox& box, Session& s, ViewPicture picture, const PlanOptions& options) {
    FitPictureToBox(box);
    PlanResult result;
    {
        ImageCanvas canvas(box.image(), box.logicalDpiX());
        result = DrawViewPicture(canvas, s, picture, options);
    }  // the canvas puts its last lines into the image as it goes
    box.update();
    return result;
}

void DrawOnPlan(PictureBox& box, Session& s, const std::function<void(Canvas&, const DrawBox&)>& draw) {
    FitPictureToBox(box);
    {
        ImageCanvas canvas(box.image(), box.logicalDpiX());
        const ViewFont font = MainViewFont(s.settings);
        canvas.SetFont(font.family, font.pointSize, font.bold);
        draw(canvas, MeasureBox(canvas));
    }
    box.update();
}
