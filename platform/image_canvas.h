#pragma once
#include <QImage>

#include "platform/painter_canvas.h"

// The canvas over a persistent QImage (a picture box's drawing), at the screen's logical DPI: twips per
// pixel = 1440 / DPI. Make one per drawing: what is drawn reaches the image at Flush() or destruction.
class ImageCanvas : public PainterCanvas {
  public:
    ImageCanvas(QImage& image, double logicalDpi);
    ~ImageCanvas() override;

    // Puts everything drawn so far into the image and releases the painter.
    void Flush();

    // The profile's fill: a scanline fill over the image's own pixels.
    void FloodFill(int px, int py, Rgb boundary) override;

  protected:
    // Road lines are lit straight in the image's rows: through the painter each pixel run was a separate
    // fill, and a full road map cost a hundred times its transform.
    PixelRows DirectRows() override;

  private:
    QImage& image_;
    PixelRows rows_;
};
