#pragma once
#include <QImage>
#include <memory>

#include "platform/painter_canvas.h"

class QPrinter;

// The canvas over a printer's pages at the printer's own resolution. The default scale is inches with
// y growing upwards from the bottom-left corner of the printable area (SetScaleMode(Inches) returns to
// it); twips, pixels and user scales work as on screen. A printer cannot be read back, so every
// drawing step is also painted on a shadow page of at most 300 dots per inch: FloodFill finds its
// region there and paints it on the page as rectangles, its seed given in printer pixels.
class PrinterCanvas : public PainterCanvas {
  public:
    // Without `shadowed`, no shadow page is kept and FloodFill fills nothing: for drawings that never
    // flood-fill (the route sheets fill polygons), which then print several times faster.
    explicit PrinterCanvas(QPrinter& printer, bool shadowed = true);
    ~PrinterCanvas() override;

    // Ends the page and starts the next one, blank, with the current point at the scale's top-left.
    void NewPage();
    // Ends the document; nothing more can be drawn. False when the printer never took the document
    // (its output could not be opened).
    bool EndDoc();

    void SetScaleMode(ScaleMode mode) override;
    void FloodFill(int px, int py, Rgb boundary) override;

  private:
    void PaintAlso(const std::function<void(QPainter&)>& op) override;
    void EndShadow();

    QPrinter& printer_;
    double shadowScale_;  // shadow pixels per printer pixel
    QImage shadow_;
    std::unique_ptr<QPainter> shadowPainter_;
    bool ended_ = false;
    bool ok_ = false;
    bool shadowed_ = true;
};
