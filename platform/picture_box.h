#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

// A picture box that keeps its drawing: everything is drawn into a persistent image, which the widget
// repaints from. Resizing keeps the drawing (new area in the background colour). The image takes the
// box's size when it is next drawn into or painted, not at every resize: the window lays out many boxes
// that stay hidden, and a full-size image for each was a large part of the start. Mouse events are passed
// on as signals with the position in pixels, so that handlers elsewhere can look at the running option.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The drawing; call update() after drawing into it.
    QImage& image() {
        fitImage();
        return image_;
    }
    const QImage& image() const {
        fitImage();
        return image_;
    }

    QColor background() const { return background_; }
    void setBackground(const QColor& colour);  // also clears the drawing
    // Fills the whole drawing with the background colour.
    void clear();

  signals:
    void mousePressed(QPoint position, Qt::MouseButton button);
    void mouseReleased(QPoint position, Qt::MouseButton button);
    void mouseMoved(QPoint position, Qt::MouseButtons buttons);
    // A press and release of the same button, both inside the box.
    void clicked(QPoint position, Qt::MouseButton button);
    void doubleClicked(QPoint position, Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // Grows or shrinks the image to the box, keeping its drawing.
    void fitImage() const;

    mutable QImage image_;
    QColor background_ = Qt::white;
    Qt::MouseButton pressed_ = Qt::NoButton;
};
