#pragma once
// What a rider would find wrong with a printed page, from a recording of it: a text whose box leaves
// the paper, two texts over each other, a text across a frame line. Turned texts count with the box
// they cover on the paper, and a white ground put under a text counts as part of it (it hides what
// it covers). Text is measured by the recording canvas's text measure in force when it was printed.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "recording_canvas.h"
#include "sheets/hard_scale.h"

namespace page_check {

// A text's box on a y-up page: x1 < x2, y1 < y2.
struct PageText {
    std::string text;
    double x1, x2, y1, y2;
};

// The boxes of the texts printed in ops [from, to), blank ones left out. Leading and trailing blanks
// take room but print nothing; a white filled box just before a text that holds the text's start is
// its ground.
inline std::vector<PageText> PageTexts(const RecordingCanvas& c, size_t from, size_t to) {
    std::vector<PageText> out;
    const Rgb white{255, 255, 255};
    for (size_t i = from; i < to && i < c.ops.size(); ++i) {
        const RecordedOp& op = c.ops[i];
        if (op.kind != OpKind::Print) continue;
        const size_t first = op.text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const size_t last = op.text.find_last_not_of(' ');
        const double n = static_cast<double>(op.text.size());
        const double per = (op.x2 - op.x1) / n;
        const double a = per * static_cast<double>(first), b = per * static_cast<double>(last + 1);
        const double h = std::fabs(op.y2 - op.y1);
        PageText t{op.text.substr(first, last + 1 - first), 0, 0, 0, 0};
        // The text runs along its angle from (x1, y1); its foot lies a text height to its right.
        const double angle = std::fmod(std::fmod(op.angle, 360) + 360, 360);
        if (angle == 90) {
            t = {t.text, op.x1, op.x1 + h, op.y1 + a, op.y1 + b};
        } else if (angle == 270) {
            t = {t.text, op.x1 - h, op.x1, op.y1 - b, op.y1 - a};
        } else if (angle == 180) {
            t = {t.text, op.x1 - b, op.x1 - a, op.y1, op.y1 + h};
        } else {
            t = {t.text, op.x1 + a, op.x1 + b, op.y1 - h, op.y1};
        }
        if (i > from) {
            const RecordedOp& g = c.ops[i - 1];
            const double gx1 = std::min(g.x1, g.x2), gx2 = std::max(g.x1, g.x2);
            const double gy1 = std::min(g.y1, g.y2), gy2 = std::max(g.y1, g.y2);
            if (g.kind == OpKind::Box && g.filled && g.colour == white && op.x1 >= gx1 && op.x1 <= gx2 &&
                op.y1 >= gy1 && op.y1 <= gy2) {
                t.x1 = std::min(t.x1, gx1);
                t.x2 = std::max(t.x2, gx2);
                t.y1 = std::min(t.y1, gy1);
                t.y2 = std::max(t.y2, gy2);
            }
        }
        out.push_back(t);
    }
    return out;
}

// Everything wrong with the texts of one page of `w` x `h` (y up from 0) with the frames `frames`:
// a text off the paper, texts over each other, a text across a frame's side. Touching is allowed.
inline std::vector<std::string> PageTextFaults(const std::vector<PageText>& texts, double w, double h,
                                               const std::vector<PageBox>& frames) {
    constexpr double eps = 1e-6;
    std::vector<std::string> faults;
    for (const PageText& t : texts)
        if (t.x1 < -eps || t.x2 > w + eps || t.y1 < -eps || t.y2 > h + eps)
            faults.push_back("'" + t.text + "' leaves the paper");
    // Sorted by left edge, each text is checked only against those that start before it ends.
    std::vector<const PageText*> order;
    for (const PageText& t : texts) order.push_back(&t);
    std::sort(order.begin(), order.end(), [](const PageText* a, const PageText* b) { return a->x1 < b->x1; });
    for (size_t i = 0; i < order.size(); ++i)
        for (size_t j = i + 1; j < order.size() && order[j]->x1 < order[i]->x2 - eps; ++j) {
            const PageText &p = *order[i], &q = *order[j];
            if (std::min(p.y2, q.y2) - std::max(p.y1, q.y1) > eps && std::min(p.x2, q.x2) - q.x1 > eps)
                faults.push_back("'" + p.text + "' over '" + q.text + "'");
        }
    for (const PageBox& f : frames) {
        const double left = std::min(f.x0, f.x1), right = std::max(f.x0, f.x1);
        const double bottom = std::min(f.y0, f.y1), top = std::max(f.y0, f.y1);
        for (const PageText& t : texts) {
            auto across = [&](double v, double lo, double hi) { return lo < v - eps && hi > v + eps; };
            const bool spansX = t.x2 > left + eps && t.x1 < right - eps;
            const bool spansY = t.y2 > bottom + eps && t.y1 < top - eps;
            if ((spansY && (across(left, t.x1, t.x2) || across(right, t.x1, t.x2))) ||
                (spansX && (across(bottom, t.y1, t.y2) || across(top, t.y1, t.y2))))
                faults.push_back("'" + t.text + "' crosses a frame");
        }
    }
    return faults;
}

}  // namespace page_check
