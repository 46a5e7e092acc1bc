/*
 * Keeps track of which parts of a printed page are free for text. Frames and taken boxes are
 * stored upright, and Fits tests a candidate box against the paper, an optional bound, the frame
 * sides and the boxes already taken. Print, FindSpot and PrintFirstFree take room as they place
 * text, so text placed earlier blocks later candidates; this is why fixed texts go before labels
 * that may move.
 */
#include "sheets/draw/label_room.h"

#include <algorithm>
#include <cmath>

namespace {

// Tolerance so that boxes that only touch, or that reach a hair past an edge through rounding,
// still count as clear.
constexpr double kEps = 1e-6;

bool Overlap(const PageBox& a, const PageBox& b) {
    // Only a positive area beyond kEps on both axes counts, so boxes that share an edge do not
    // overlap.
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > kEps &&
           std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > kEps;
}

bool Inside(const PageBox& b, const PageBox& outer) {
    return b.x0 >= outer.x0 - kEps && b.x1 <= outer.x1 + kEps && b.y0 >= outer.y0 - kEps &&
           b.y1 <= outer.y1 + kEps;
}

// Whether the box straddles one of the frame's sides.
bool Crosses(const PageBox& b, const PageBox& f) {
    // A side is crossed when it lies strictly between the box's edges and the box reaches into the
    // frame's span along that side; a box wholly inside or wholly outside passes.
    auto across = [](double v, double lo, double hi) { return lo < v - kEps && hi > v + kEps; };
    const bool spansX = b.x1 > f.x0 + kEps && b.x0 < f.x1 - kEps;
    const bool spansY = b.y1 > f.y0 + kEps && b.y0 < f.y1 - kEps;
    return (spansY && (across(f.x0, b.x0, b.x1) || across(f.x1, b.x0, b.x1))) ||
           (spansX && (across(f.y0, b.y0, b.y1) || across(f.y1, b.y0, b.y1)));
}

}  // namespace

PageBox TextBoxAt(const Canvas& c, double x, double y, const std::string& text, double angle) {
    const double w = c.TextWidth(text), h = c.TextHeight(text);
    // Brings any angle into 0..360 (-90 becomes 270, 450 becomes 90); every angle other than 90,
    // 180 and 270 gets the upright box.
    const double a = std::fmod(std::fmod(angle, 360) + 360, 360);
    if (a == 90) return {x, y, x + h, y + w};
    if (a == 270) return {x - h, y - w, x, y};
    if (a == 180) return {x - w, y, x, y + h};
    return {x, y - h, x + w, y};
}

LabelRoom::LabelRoom(double width, double height) : width_(width), height_(height) {}

void LabelRoom::AddFrame(const PageBox& frame) {
    frames_.push_back(frame.Upright());
}

void LabelRoom::Take(const PageBox& box) {
    taken_.push_back(box.Upright());
}

bool LabelRoom::Fits(const PageBox& box, const std::optional<PageBox>& within) const {
    const PageBox b = box.Upright();
    if (!Inside(b, {0, 0, width_, height_})) return false;
    if (within && !Inside(b, within->Upright())) return false;
    for (const PageBox& f : frames_)
        if (Crosses(b, f)) return false;
    return std::none_of(taken_.begin(), taken_.end(), [&b](const PageBox& t) { return Overlap(b, t); });
}

void LabelRoom::Print(Canvas& c, double x, double y, const std::string& text, double angle) {
    Take(TextBoxAt(c, x, y, text, angle));
    c.SetCurrent(x, y);
    c.Print(text);
}

std::optional<size_t> LabelRoom::FindSpot(const Canvas& c, const std::vector<CanvasPoint>& spots,
                                          const std::string& text, double angle,
                                          const std::optional<PageBox>& within, double padX) {
    for (size_t i = 0; i < spots.size(); ++i) {
        PageBox b = TextBoxAt(c, spots[i].x, spots[i].y, text, angle);
        b.x0 -= padX;
        b.x1 += padX;
        if (!Fits(b, within)) continue;
        // The padded box is what gets taken, so the padding also keeps later labels apart.
        Take(b);
        return i;
    }
    return std::nullopt;
}

bool LabelRoom::PrintFirstFree(Canvas& c, const std::vector<CanvasPoint>& spots, const std::string& text,
                               double angle, const std::optional<PageBox>& within) {
    const auto i = FindSpot(c, spots, text, angle, within);
    if (!i) return false;
    c.SetCurrent(spots[*i].x, spots[*i].y);
    c.Print(text);
    return true;
}
