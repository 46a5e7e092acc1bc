#include "ridelog/draw/ride_print.h"

#include <algorithm>
#include <cmath>

#include "ridelog/ride_print_text.h"

namespace {

const Rgb kBlack = Palette(palette::Black);

// Lines of text down the page from its top, one text line apart.
class PageLines {
  public:
    explicit PageLines(Canvas& c) : c_(c) { Top(); }
    void Top() { y_ = c_.ScaleTop(); }
    void Line(const std::string& text) {
        c_.SetCurrent(c_.ScaleLeft(), y_);
        c_.Print(text);
        // The inch scale grows upwards, so the next line lies below by one text height.
        y_ += Down() * std::fabs(c_.TextHeight("X"));
    }
    // Whether `n` more lines of the present font fit above the page's bottom edge.
    bool Fits(size_t n) const {
        const double left = (c_.ScaleTop() + c_.ScaleHeight() - y_) * Down();
        return static_cast<double>(n) * std::fabs(c_.TextHeight("X")) <= left + 1e-9;
    }

  private:
    double Down() const { return c_.ScaleHeight() < 0 ? -1 : 1; }

    Canvas& c_;
    double y_ = 0;
};

void Heading(Canvas& c, PageLines& page, const std::string& logTitle, UnitSystem units) {
    const std::vector<std::string> heading = ListingHeading(logTitle, units);
    page.Top();
    c.SetFont("Courier", 16, false);
    page.Line(heading[0]);
    page.Line(heading[1]);
    c.SetFont("Courier", 12, false);
    for (size_t i = 2; i < heading.size(); ++i) page.Line(heading[i]);
}

void CentredAt(Canvas& c, double x0, double x1, double y, const std::string& text) {
    c.SetCurrent((x0 + x1) / 2 - c.TextWidth(text) / 2, y);
    c.Print(text);
}

}  // namespace

void Print_Listing(Canvas& c, const std::vector<std::string>& lines, const std::string& logTitle,
                   int ridesPerPage, const std::function<void()>& newPage, UnitSystem units) {
    c.SetForeColor(kBlack);
    PageLines page(c);
    Heading(c, page, logTitle, units);
    // A long description goes on in further lines rather than off the page's edge; they count
    // towards the page's lines, and a ride's lines stay on one page. A page ends at the line count or
    // where the next ride's lines would pass its bottom edge, whichever comes first: the count alone
    // ran off the paper with the printer's line spacing.
    const double cw = c.TextWidth("X");
    const int width =
        cw > 0 ? static_cast<int>(std::min(1e6, std::floor(std::fabs(c.ScaleWidth()) / cw))) : -1;
    int onPage = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> printed = ListingPrintLines(line, width, units);
        if (onPage > 0 &&
            (onPage + static_cast<int>(printed.size()) > ridesPerPage || !page.Fits(printed.size()))) {
            newPage();
            Heading(c, page, logTitle, units);
            onPage = 0;
        }
        for (const std::string& text : printed) page.Line(text);
        onPage += static_cast<int>(printed.size());
    }
}

void Print_Rides_Form(Canvas& c, const PageStyle& style, UnitSystem units) {
    c.SetScale(0, 11, 8.5, -11);
    c.SetForeColor(kBlack);
    SetPageFont(c, style, style.size, style.bold);
    SetLineWidth(c, style, 2);
    for (int k = 0; k <= 36; ++k) c.Line(0.25, 0.75 + 0.25 * k, 8.0, 0.75 + 0.25 * k);
    SetLineWidth(c, style, 4);
    c.SetCurrent(0.25, 10.5);
    c.LineTo(8.0, 10.5);
    c.LineTo(8.0, 0.75);
    c.LineTo(0.25, 0.75);
    c.LineTo(0.25, 10.5);
    SetLineWidth(c, style, 3);
    for (double x : {1.5, 2.75, 4.0, 5.0}) c.Line(x, 0.75, x, 10.5);
    c.Line(0.25, 9.75, 8.0, 9.75);
    // Two heading lines in the band between 9.75 and 10.5 inches, one alone in the middle.
    const double lh = std::fabs(c.TextHeight("X"));
    const double upper = 10.125 + lh, lower = 10.125, middle = 10.125 + lh / 2;
    const auto unit = [units](Measure m) { return "(" + std::string(UnitWord(units, m)) + ")"; };
    const struct {
        double x0, x1;
        const char* top;
        std::string bottom;
    } columns[] = {{0.25, 1.5, "Date", "(yymmdd)"},
                   {1.5, 2.75, "Distance", unit(Measure::Distance)},
                   {2.75, 4.0, "Climbing", unit(Measure::Height)},
                   {4.0, 5.0, "Speed", unit(Measure::Speed)}};
    for (const auto& col : columns) {
        CentredAt(c, col.x0, col.x1, upper, col.top);
        CentredAt(c, col.x0, col.x1, lower, col.bottom);
    }
    CentredAt(c, 5.0, 8.0, middle, "Description");
}

void Print_Log(Canvas& c, int n, const std::vector<std::string>& lines, const ChartColours& colours,
               const PageStyle& style, UnitSystem units) {
    auto width = [&style](double k) {
        return std::max(1, static_cast<int>(std::lround(k * style.printerScale)));
    };
    ChartLook look;
    look.font = style.font;
    look.size = style.size;
    look.bold = style.bold;
    look.titleSize = style.size + 6;
    look.titleBold = true;
    // The turned y-axis title in the printer font as well, not the screen's Arial.
    look.axisFont = style.font;
    look.axisSize = style.size;
    look.axisBold = style.bold;
    look.frameWidth = width(5);
    look.boundaryWidth = width(5);
    look.curveWidth = width(2);
    look.weeklyFrameWidth = width(2);  // two plain pixels vanish at printer resolutions
    look.webAddress = kProductWebAddress;
    look.units = units;
    DrawBigChart(c, n, lines, colours, look);
}
