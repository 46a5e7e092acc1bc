#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "sheets/hard_scale.h"

// Room for texts on a printed page (inches, y up from the page's foot): the paper, the frames whose
// sides no text may cross and the texts already printed. Texts whose place is fixed are printed where
// they belong and take their room; labels that may move get the first free spot among those they
// offer, or none, and are then left out.
class LabelRoom {
  public:
    LabelRoom(double width, double height);

    void AddFrame(const PageBox& frame);
    // Takes the room of `box` (x0 <= x1, y0 <= y1) without printing anything.
    void Take(const PageBox& box);
    // Whether `box` lies on the paper (and inside `within`, when given), clear of the texts taken and
    // of the frames' sides.
    bool Fits(const PageBox& box, const std::optional<PageBox>& within = std::nullopt) const;

    // Prints `text` with its start at (x, y) and takes its room, wherever it falls.
    void Print(Canvas& c, double x, double y, const std::string& text, double angle = 0);
    // The index of the first of `spots` where `text` (widened by `padX` either side) fits, its room
    // taken; none when none fits. Nothing is printed.
    std::optional<size_t> FindSpot(const Canvas& c, const std::vector<CanvasPoint>& spots,
                                   const std::string& text, double angle,
                                   const std::optional<PageBox>& within = std::nullopt, double padX = 0);
    // The text at the first free spot; false, nothing printed, when none is free.
    bool PrintFirstFree(Canvas& c, const std::vector<CanvasPoint>& spots, const std::string& text,
                        double angle = 0, const std::optional<PageBox>& within = std::nullopt);

  private:
    double width_, height_;
    std::vector<PageBox> frames_;
    std::vector<PageBox> taken_;
};

// The box `text` covers in the canvas's font printed with its start at (x, y), turned `angle` degrees
// counter-clockwise (0, 90, 180 or 270): it runs along its angle and its foot lies a text height to
// the right of that direction.
PageBox TextBoxAt(const Canvas& c, double x, double y, const std::string& text, double angle);
