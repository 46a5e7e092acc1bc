// The printer canvas prints real pages: a PDF printed through QPrinter has the pages drawn, Letter
// size, with inches measured up from the bottom-left corner and the flood fill inside its boundary.
#include "platform/printer_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

namespace {

const Rgb kBlack{0, 0, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kRed{255, 0, 0};

// Runs a poppler tool; its standard output, or nothing when it is not installed or fails.
std::optional<QString> RunTool(const QString& program, const QStringList& args) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return std::nullopt;
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Prints two Letter pages on the PDF printer at its own resolution: on the first, a blue inch square
// one inch from the bottom-left corner and a black outline filled in red from a seed inside it; on
// the second, a line of text.
void PrintTwoPages(const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFullPage(true);  // the device covers the whole sheet
    PrinterCanvas c(printer);
    EXPECT_EQ(c.GetScaleMode(), ScaleMode::Inches);
    EXPECT_NEAR(c.ScaleWidth(), 8.5, 0.01);
    EXPECT_NEAR(c.ScaleHeight(), -11, 0.01);  // y grows upwards
    EXPECT_NEAR(c.ScaleTop(), 11, 0.01);
    EXPECT_NEAR(c.TwipsPerPixelX(), 1440.0 / printer.resolution(), 1e-9);

    c.Box(1, 1, 2, 2, kBlue, true);
    c.Polygon({{5, 6}, {7, 6}, {7, 8}, {5, 8}}, kBlack, false);
    c.SetFillColor(kRed);
    const double dpi = printer.resolution();
    c.FloodFill(static_cast<int>(6 * dpi), static_cast<int>((11 - 7) * dpi), kBlack);  // inside, in pixels
    c.NewPage();
    c.SetFont("Liberation Sans", 24, true);
    c.SetCurrent(1, 10);
    c.Print("Second page");
    EXPECT_GT(c.CurrentX(), 1 + 1);  // a 24-point text of 11 characters is wider than an inch
    c.EndDoc();
}

TEST(PrinterCanvas, PrintsLetterPagesInInchesFromTheBottomLeft) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("pages.pdf");
    PrintTwoPages(pdf);
    QFile file(pdf);
    ASSERT_TRUE(file.exists());
    ASSERT_GT(file.size(), 500);

    const auto info = RunTool("pdfinfo", {pdf});
    if (!info) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) not installed";
    EXPECT_TRUE(info->contains(QRegularExpression("Pages:\\s+2\\n"))) << info->toStdString();
    EXPECT_TRUE(info->contains(QRegularExpression("Page size:\\s+612 x 792 pts"))) << info->toStdString();

    // The first page at 10 dots per inch: pixel (x, y) is at x / 10 inch from the left, y / 10 from the top.
    ASSERT_TRUE(RunTool("pdftoppm", {"-r", "10", "-f", "1", "-l", "1", "-png", pdf, dir.filePath("p")}));
    QImage page(dir.filePath("p-1.png"));
    ASSERT_EQ(page.size(), QSize(85, 110));
    auto at = [&page](double xIn, double yUpIn) {
        const QColor c = page.pixelColor(static_cast<int>(xIn * 10), static_cast<int>((11 - yUpIn) * 10));
        return Rgb{c.red(), c.green(), c.blue()};
    };
    const Rgb white{255, 255, 255};
    EXPECT_EQ(at(1.5, 1.5), kBlue);  // the square near the bottom
    EXPECT_EQ(at(1.5, 9.5), white);  // nothing at the top
    EXPECT_EQ(at(6, 7), kRed);       // the fill inside the outline
    EXPECT_EQ(at(5.3, 6.3), kRed);
    EXPECT_EQ(at(4.5, 7), white);  // and not beyond it
    EXPECT_EQ(at(7.5, 7), white);
    EXPECT_EQ(at(6, 8.5), white);
}

}  // namespace
