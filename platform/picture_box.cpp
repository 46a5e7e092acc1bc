/*
 * Keeps a persistent RGB32 image behind the widget and paints it at the widget's origin. fitImage
 * resizes that image to the widget only when it is read or painted, copying the old drawing and
 * padding with the background colour. Mouse events become signals with integer pixel positions,
 * and the press handlers record the button so that a release can tell whether it completes a
 * click.
 */
#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // moves without a button pressed are reported too
    // Starts at 1x1; the real size comes at the first fitImage.
    image_ = QImage(QSize(1, 1), QImage::Format_RGB32);
    image_.fill(background_);
}

void PictureBox::setBackground(const QColor& colour) {
    background_ = colour;
    clear();
}

void PictureBox::clear() {
    fitImage();
    image_.fill(background_);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    fitImage();
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::fitImage() const {
    // expandedTo keeps the image at least 1x1 even for a box of zero size.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (size == image_.size()) return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(background_);
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = grown;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button();
    emit mousePressed(event->position().toPoint(), event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A click needs the button of the last press or double-click and a release inside the
    // rectangle, so pressing inside, dragging out and releasing at (-3, 10) emits mouseReleased
    // only.
    const bool click = event->button() == pressed_ && rect().contains(pos);
    pressed_ = Qt::NoButton;
    emit mouseReleased(pos, event->button());
    if (click) emit clicked(pos, event->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint(), event->buttons());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = event->button();
    emit doubleClicked(event->position().toPoint(), event->button());
}
