#pragma once
// A canvas that draws nothing and records every operation with the colour, width and style in force,
// so drawing tests can ask what was drawn, where and in which colour. Text metrics are fixed: every
// character is `charWidth` wide and `charHeight` high in the current units, or, with `pixelsPerPoint`
// set, as wide and high as a proportional font's average character of the font size in force, on a
// device of that many pixels per point (about 1.33 on a screen, dpi / 72 on a printer); `charEm` is that
// character's width in ems (0.6 for a typewriter font such as Courier).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/canvas.h"

enum class OpKind { Cls, PSet, Line, Box, Circle, Polygon, FloodFill, Print, SetScale };

struct RecordedOp {
    OpKind kind = OpKind::Cls;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line ends, Box corners, PSet/Circle/Print position
    double r = 0;                           // Circle radius
    std::vector<CanvasPoint> points;        // Polygon
    std::string text;                       // Print
    Rgb colour;                             // colour drawn in (the foreground or the colour given)
    Rgb fill;                               // fill colour in force (FloodFill, filled Circle)
    Rgb boundary;                           // FloodFill boundary
    bool filled = false;
    int width = 1;
    DrawStyle style = DrawStyle::Solid;
    int px = 0, py = 0;  // FloodFill seed in pixels
    double angle = 0;    // Print: the font's angle in degrees
    std::string font;    // Print: the font's family and size in points
    double fontSize = 0;
};

// Where a printed text stands: x1..x2 across, y1..y2 from its top to its foot (in the units of its
// print; the foot lies below the top in either direction of the scale).
struct TextBox {
    std::string text;
    double x1, x2, y1, y2;
};

class RecordingCanvas : public Canvas {
  public:
    std::vector<RecordedOp> ops;
    double charWidth = 100;
    double charHeight = 200;
    double pixelsPerPoint = 0;
    double charEm = 0.55;

    // A box of `width` x `height` twips at `twipsPerPixel`.
    explicit RecordingCanvas(double width = 9000, double height = 6000, double twipsPerPixel = 15)
        : width_(width), height_(height), twipsW_(width), twipsH_(height), tpp_(twipsPerPixel) {}

    void Cls() override {
        ops.push_back(Op(OpKind::Cls, fore_));
        curX_ = left_;
        curY_ = top_;
    }
    void SetBackColor(Rgb colour) override { back_ = colour; }
    Rgb BackColor() const override { return back_; }

    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    double ScaleLeft() const override { return left_; }
    double ScaleTop() const override { return top_; }
    void SetScale(double left, double top, double width, double height) override {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        mode_ = ScaleMode::User;
        RecordedOp op = Op(OpKind::SetScale, fore_);
        op.x1 = left;
        op.y1 = top;
        op.x2 = width;
        op.y2 = height;
        ops.push_back(op);
    }
    void SetScaleMode(ScaleMode mode) override {
        mode_ = mode;
        left_ = top_ = 0;
        double per = mode == ScaleMode::Pixels ? tpp_ : mode == ScaleMode::Inches ? 1440 : 1;
        width_ = twipsW_ / per;
        height_ = twipsH_ / per;
    }
    ScaleMode GetScaleMode() const override { return mode_; }
    double TwipsPerPixelX() const override { return tpp_; }
    double TwipsPerPixelY() const override { return tpp_; }

    void SetForeColor(Rgb colour) override { fore_ = colour; }
    Rgb ForeColor() const override { return fore_; }
    void SetDrawWidth(int pixels) override { width_px_ = pixels; }
    int DrawWidth() const override { return width_px_; }
    void SetDrawStyle(DrawStyle style) override { style_ = style; }
    DrawStyle GetDrawStyle() const override { return style_; }
    void SetFillColor(Rgb colour) override { fill_ = colour; }
    void SetFillSolid(bool solid) override { fillSolid_ = solid; }

    double CurrentX() const override { return curX_; }
    double CurrentY() const override { return curY_; }
    void SetCurrent(double x, double y) override {
        curX_ = x;
        curY_ = y;
    }

    void PSet(double x, double y) override {
        RecordedOp op = Op(OpKind::PSet, fore_);
        op.x1 = x;
        op.y1 = y;
        ops.push_back(op);
        SetCurrent(x, y);
    }
    void LineTo(double x, double y) override { Line(curX_, curY_, x, y); }
    void Line(double x1, double y1, double x2, double y2) override { Line(x1, y1, x2, y2, fore_); }
    void Line(double x1, double y1, double x2, double y2, Rgb colour) override {
        RecordedOp op = Op(OpKind::Line, colour);
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
        ops.push_back(op);
        SetCurrent(x2, y2);
    }
    void Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override {
        RecordedOp op = Op(OpKind::Box, colour);
        op.x1 = x1;
        op.y1 = y1;
        op.x2 = x2;
        op.y2 = y2;
        op.filled = filled;
        ops.push_back(op);
        SetCurrent(x2, y2);
    }
    void Circle(double x, double y, double r) override {
        RecordedOp op = Op(OpKind::Circle, fore_);
        op.x1 = x;
        op.y1 = y;
        op.r = r;
        op.filled = fillSolid_;
        ops.push_back(op);
    }
    void Polygon(const std::vector<CanvasPoint>& points, Rgb colour, bool filled) override {
        RecordedOp op = Op(OpKind::Polygon, colour);
        op.points = points;
        op.filled = filled;
        ops.push_back(op);
    }
    void FloodFill(int px, int py, Rgb boundary) override {
        RecordedOp op = Op(OpKind::FloodFill, fore_);
        op.px = px;
        op.py = py;
        op.boundary = boundary;
        ops.push_back(op);
    }
    void Print(const std::string& text) override {
        RecordedOp op = Op(OpKind::Print, fore_);
        op.x1 = curX_;
        op.y1 = curY_;
        op.text = text;
        op.angle = fontAngle;
        op.font = fontFamily;
        op.fontSize = fontSize;
        op.x2 = curX_ + TextWidth(text);
        op.y2 = curY_ + (height_ < 0 ? -1 : 1) * std::fabs(TextHeight(text));
        ops.push_back(op);
        curX_ += TextWidth(text);
    }
    double TextWidth(const std::string& text) const override {
        if (pixelsPerPoint > 0)
            return charEm * fontSize * pixelsPerPoint * static_cast<double>(text.size()) * std::fabs(width_) /
                   (twipsW_ / tpp_);
        return charWidth * static_cast<double>(text.size());
    }
    double TextHeight(const std::string&) const override {
        if (pixelsPerPoint > 0)
            return 1.15 * fontSize * pixelsPerPoint * std::fabs(height_) / (twipsH_ / tpp_);
        return charHeight;
    }
    void SetFont(const std::string& family, double pointSize, bool bold, double angle) override {
        fontFamily = family;
        fontSize = pointSize;
        fontBold = bold;
        fontAngle = angle;
    }
    std::string fontFamily;
    double fontSize = 0;
    bool fontBold = false;
    double fontAngle = 0;

    // --- queries ---------------------------------------------------------------------------------
    std::vector<RecordedOp> Of(OpKind kind) const {
        std::vector<RecordedOp> out;
        for (const auto& op : ops)
            if (op.kind == kind) out.push_back(op);
        return out;
    }
    std::vector<RecordedOp> LinesIn(Rgb colour) const {
        std::vector<RecordedOp> out;
        for (const auto& op : ops)
            if (op.kind == OpKind::Line && op.colour == colour) out.push_back(op);
        return out;
    }
    std::vector<RecordedOp> Texts() const { return Of(OpKind::Print); }
    std::vector<std::string> TextStrings() const {
        std::vector<std::string> out;
        for (const auto& op : Of(OpKind::Print)) out.push_back(op.text);
        return out;
    }
    // The first text printed that equals `text`; kind Cls when none was.
    RecordedOp FindText(const std::string& text) const {
        for (const auto& op : ops)
            if (op.kind == OpKind::Print && op.text == text) return op;
        return RecordedOp{};
    }
    bool HasText(const std::string& text) const { return FindText(text).kind == OpKind::Print; }
    // The boxes of the level texts printed since op `from` (turned texts left out), blank ones too.
    std::vector<TextBox> TextBoxes(size_t from = 0) const {
        std::vector<TextBox> out;
        for (size_t i = from; i < ops.size(); ++i) {
            const RecordedOp& op = ops[i];
            if (op.kind != OpKind::Print || op.angle != 0 ||
                op.text.find_first_not_of(' ') == std::string::npos)
                continue;
            // Leading blanks take room but print nothing.
            const double lead = (op.x2 - op.x1) * static_cast<double>(op.text.find_first_not_of(' ')) /
                                static_cast<double>(op.text.size());
            out.push_back({op.text, op.x1 + lead, op.x2, std::min(op.y1, op.y2), std::max(op.y1, op.y2)});
        }
        return out;
    }
    // Pairs of level texts whose boxes overlap by more than `slack` of their height and width.
    std::vector<std::string> OverlappingTexts(size_t from = 0, double slack = 0.05) const {
        std::vector<std::string> out;
        const std::vector<TextBox> boxes = TextBoxes(from);
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const TextBox &p = boxes[a], &q = boxes[b];
                const double dx = std::min(p.x2, q.x2) - std::max(p.x1, q.x1);
                const double dy = std::min(p.y2, q.y2) - std::max(p.y1, q.y1);
                const double w = std::min(p.x2 - p.x1, q.x2 - q.x1), h = std::min(p.y2 - p.y1, q.y2 - q.y1);
                if (dx > slack * w && dy > slack * h) out.push_back("'" + p.text + "' over '" + q.text + "'");
            }
        return out;
    }
    size_t Count(OpKind kind) const {
        return static_cast<size_t>(
            std::count_if(ops.begin(), ops.end(), [kind](const RecordedOp& op) { return op.kind == kind; }));
    }
    // Position of the first op of `kind` (ops.size() when none), for checking drawing order.
    size_t IndexOf(OpKind kind) const {
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == kind) return i;
        return ops.size();
    }
    // A line joining (x1, y1) and (x2, y2) in either direction, within `tol`.
    bool HasLine(double x1, double y1, double x2, double y2, Rgb colour, double tol = 0.5) const {
        auto near = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
        for (const auto& op : ops) {
            if (op.kind != OpKind::Line || op.colour != colour) continue;
            if ((near(op.x1, x1) && near(op.y1, y1) && near(op.x2, x2) && near(op.y2, y2)) ||
                (near(op.x1, x2) && near(op.y1, y2) && near(op.x2, x1) && near(op.y2, y1)))
                return true;
        }
        return false;
    }

  private:
    RecordedOp Op(OpKind kind, Rgb colour) const {
        RecordedOp op;
        op.kind = kind;
        op.colour = colour;
        op.fill = fill_;
        op.width = width_px_;
        op.style = style_;
        return op;
    }

    double width_, height_, twipsW_, twipsH_, tpp_;
    double left_ = 0, top_ = 0;
    ScaleMode mode_ = ScaleMode::Twips;
    Rgb fore_{0, 0, 0};
    Rgb back_{255, 255, 255};
    Rgb fill_{0, 0, 0};
    bool fillSolid_ = false;
    int width_px_ = 1;
    DrawStyle style_ = DrawStyle::Solid;
    double curX_ = 0, curY_ = 0;
};
