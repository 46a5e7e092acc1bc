// The image canvas really draws: pixels of the right colours where lines, fills and text go.
#include "platform/image_canvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include "views/draw/view_pictures.h"
#include "views_fixture.h"

namespace {

const Rgb kBlack{0, 0, 0};
const Rgb kBlue{0, 0, 255};
const QRgb kWhitePx = qRgb(255, 255, 255);
const QRgb kBlackPx = qRgb(0, 0, 0);

// A white 300 x 200 picture at 96 DPI: 15 twips per pixel.
struct Picture {
    QImage image{300, 200, QImage::Format_RGB32};
    Picture() { image.fill(Qt::white); }
};

QRgb Px(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000;
}

TEST(ImageCanvas, ScalesInTwipsPixelsInchesAndUserUnits) {
    Picture p;
    ImageCanvas c(p.image, 96);
    EXPECT_DOUBLE_EQ(c.TwipsPerPixelX(), 15);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 4500);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), 3000);
    c.SetScaleMode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 300);
    c.SetScaleMode(ScaleMode::Inches);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 300.0 / 96);
    // A user scale with y growing upwards: (5, 2.5) of 10 x 10 units is pixel (150, 150).
    c.SetScale(0, 10, 10, -10);
    c.PSet(5, 2.5);
    c.Flush();
    EXPECT_EQ(Px(p.image, 150, 150), kBlackPx);
    EXPECT_EQ(Px(p.image, 150, 50), kWhitePx);
}

TEST(ImageCanvas, SolidWideAndDottedLines) {
    Picture p;
    {
        ImageCanvas c(p.image, 96);
        c.Line(0, 150, 4500, 150);  // twips: pixel row 10
        c.SetDrawWidth(3);
        c.Line(0, 900, 4500, 900);  // row 60, three pixels wide
        c.SetDrawWidth(1);
        c.SetDrawStyle(DrawStyle::Dot);
        c.Line(0, 1800, 4500, 1800);  // row 120
        c.SetDrawStyle(DrawStyle::Solid);
        c.Line(300, 2400, 4200, 2400, Rgb{255, 0, 0});
        c.LineTo(4200, 2700);  // on from the end of the red line, in the foreground colour
    }
    for (int x = 5; x < 295; x += 10) EXPECT_EQ(Px(p.image, x, 10), kBlackPx) << x;
    for (int y : {59, 60, 61}) EXPECT_EQ(Px(p.image, 150, y), kBlackPx) << y;
    EXPECT_EQ(Px(p.image, 150, 63), kWhitePx);

    int black = 0, longestRun = 0, run = 0;
    for (int x = 10; x < 100; ++x) {
        const bool on = Px(p.image, x, 120) == kBlackPx;
        black += on;
        run = on ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_GT(black, 20);  // one pixel in three, roughly
    EXPECT_LT(black, 45);
    EXPECT_EQ(longestRun, 1);
    // A line in a given colour leaves the foreground colour as it was.
    EXPECT_EQ(Px(p.image, 150, 160), qRgb(255, 0, 0) | 0xFF000000);
    EXPECT_EQ(Px(p.image, 280, 170), kBlackPx);
}

// A frame along the box's edges shows whole whichever way the scale's rounding falls: a hair outside the
// top or past the right edge is the edge pixel, not clipped away.
TEST(ImageCanvas, FrameAlongTheEdgesShowsWhateverTheRounding) {
    for (const double hair : {-1e-7, 0.0, 1e-7}) {
        Picture p;
        {
            ImageCanvas c(p.image, 96);
            c.Line(0, hair, 4500 + hair, hair);            // the top edge
            c.Line(4500 + hair, hair, 4500 + hair, 3000);  // the right edge, at the box's width
        }
        for (int x = 5; x < 295; x += 10) EXPECT_EQ(Px(p.image, x, 0), kBlackPx) << x << " " << hair;
        for (int y = 5; y < 195; y += 10) EXPECT_EQ(Px(p.image, 299, y), kBlackPx) << y << " " << hair;
    }
}

TEST(ImageCanvas, FloodFillStopsAtTheBoundaryColourAndIsSafeAtTheEdges) {
    Picture p;
    ImageCanvas c(p.image, 96);
    c.SetScaleMode(ScaleMode::Pixels);
    c.Box(50, 50, 150, 120, kBlack, false);
    c.SetFillColor(kBlue);
    c.FloodFill(100, 80, kBlack);
    EXPECT_EQ(Px(p.image, 100, 80), qRgb(0, 0, 255) | 0xFF000000);
    EXPECT_EQ(Px(p.image, 51, 51), qRgb(0, 0, 255) | 0xFF000000);
    EXPECT_EQ(Px(p.image, 50, 80), kBlackPx);   // the boundary stays
    EXPECT_EQ(Px(p.image, 160, 80), kWhitePx);  // outside untouched

    // A second fill in another colour from the same seed repaints the same region.
    c.SetFillColor(Rgb{0, 255, 0});
    c.FloodFill(100, 80, kBlack);
    EXPECT_EQ(Px(p.image, 149, 119), qRgb(0, 255, 0) | 0xFF000000);

    // Outside the box the region runs to every edge of the picture.
    c.SetFillColor(Rgb{255, 255, 0});
    c.FloodFill(5, 5, kBlack);
    for (auto [x, y] : {std::pair{0, 0}, {299, 0}, {0, 199}, {299, 199}, {200, 100}})
        EXPECT_EQ(Px(p.image, x, y), qRgb(255, 255, 0) | 0xFF000000) << x << "," << y;
    EXPECT_EQ(Px(p.image, 100, 80), qRgb(0, 255, 0) | 0xFF000000);

    // Seeds outside the picture or on the boundary fill nothing.
    const QImage before = p.image.copy();
    c.SetFillColor(Rgb{255, 0, 255});
    c.FloodFill(-1, 10, kBlack);
    c.FloodFill(300, 10, kBlack);
    c.FloodFill(10, 200, kBlack);
    c.FloodFill(50, 80, kBlack);
    EXPECT_EQ(p.image, before);
}

TEST(ImageCanvas, TextIsMeasuredAndPrintedAtTheCurrentPoint) {
    Picture p;
    ImageCanvas c(p.image, 96);
    c.SetFont("Arial", 12, true);
    const double w = c.TextWidth("X");
    EXPECT_GT(w, 0);
    EXPECT_NEAR(c.TextWidth("XXXX"), 4 * w, 1);
    const double h = c.TextHeight("X");
    EXPECT_GT(h, 12 * 20 * 0.9);  // at least about the point size (20 twips a point)
    EXPECT_LT(h, 12 * 20 * 1.6);

    c.SetCurrent(1500, 1500);
    c.Print("XXXX");
    EXPECT_NEAR(c.CurrentX(), 1500 + c.TextWidth("XXXX"), 1e-6);
    EXPECT_EQ(c.CurrentY(), 1500);
    c.Flush();
    int dark = 0, outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            if (qGray(p.image.pixel(x, y)) > 128) continue;
            const bool inBox = x >= 100 && x <= 100 + (4 * w) / 15 + 1 && y >= 100 && y <= 100 + h / 15 + 1;
            (inBox ? dark : outside) += 1;
        }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(outside, 0);
}

TEST(ImageCanvas, CircleRadiusIsMeasuredAlongX) {
    Picture p;
    {
        ImageCanvas c(p.image, 96);
        c.SetForeColor(Rgb{255, 0, 0});
        c.Circle(2250, 1500, 750);  // centre (150, 100), radius 50 pixels
    }
    EXPECT_EQ(Px(p.image, 200, 100), qRgb(255, 0, 0) | 0xFF000000);
    EXPECT_EQ(Px(p.image, 150, 50), qRgb(255, 0, 0) | 0xFF000000);
    EXPECT_EQ(Px(p.image, 150, 100), kWhitePx);
}

TEST(ImageCanvas, ProfileOnARealPictureIsBlueUnderTheCurveWithAWhiteBand) {
    Session s = views_fixture::HillySession();
    QImage image(900, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    Drawn drawn;
    {
        ImageCanvas c(image, 96);
        drawn = DrawViewPicture(c, s.settings, RouteSceneOf(s, ViewPicture::Profile), ViewPicture::Profile);
    }
    ASSERT_TRUE(drawn.frame);
    const AxisPair pair = drawn.frame->pair;
    // Pixel positions of world points (twips / 15).
    auto px = [&](double d) { return static_cast<int>(pair.X(d) / 15); };
    auto py = [&](double e) { return static_cast<int>(pair.Y(e) / 15); };
    const QRgb blue = qRgb(128, 128, 255) | 0xFF000000;
    EXPECT_EQ(Px(image, px(1.0), py(450)), blue);       // under the curve, above Base (300)
    EXPECT_EQ(Px(image, px(5.5), py(1000)), blue);      // under the Ridge Lane summit
    EXPECT_EQ(Px(image, px(3.0), py(150)), kWhitePx);   // the band between Floor and Base
    EXPECT_EQ(Px(image, px(1.0), py(1100)), kWhitePx);  // above the curve
    EXPECT_EQ(Px(image, px(7.8), py(450)), kWhitePx);   // past the end of the route
    EXPECT_EQ(Px(image, px(3.0), py(300)), kBlackPx);   // the Base line
}

}  // namespace
