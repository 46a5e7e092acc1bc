// The calculations window's charts: drawn small on opening, markers that move alone, the large charts in
// the Big window, and printing a chart and the window into the PDF printer.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <cmath>
#include <cstdio>

#include "app/ui/controllers.h"
#include "calc/calc_state.h"
#include "calc/ui/calc_window.h"
#include "common/file_read.h"
#include "common/path_resolve.h"
#include "main_window_fixture.h"
#include "platform/picture_box.h"
#include "views/ui/big_window.h"

namespace {

// Runs a command and returns what it wrote.
std::string Output(const std::string& command) {
    // The command goes through the shell and its standard output is read in 4096-byte chunks until
    // fread returns 0; if popen fails the result is empty, so the callers' searches fail instead
    // of crashing.
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        // pclose waits for the command to finish before the text is returned.
        pclose(pipe);
    }
    return out;
}

// Counts exact pixel matches; qRgb sets full opacity, so only opaque pixels of exactly that colour
// count.
int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Fixture that adds one bike to the settings, starts the program and opens the calculations window
// through its menu.
class CalcChartsTest : public MainWindowTest {
  protected:
    CalcWindow* calc = nullptr;
    void SetUp() override {
        MainWindowTest::SetUp();
        // The bike lines are inserted after the Keyword_Total line before the form loads, so bike
        // 1 is Touring with gears 39,52 and 12 to 26, which later show up in the chart printout.
        editIni("Keyword_Total = 0",
                "Keyword_Total = 0\r\nBike_#     =  1\r\nBike_name  = Touring\r\nBike_type  = road\r\n"
                "Bike_weight= 28.\r\nTire_size  = 700 x 25\r\nTire_diam  = 27.00\r\n"
                "Front_gears= 39,52\r\nRear_gears = 12,14,16,19,22,26");
        makeForm();
        AttachControllers(*form);
        ASSERT_EQ(form->Load_Form(), StartOutcome::Running);
        calc = form->findChild<CalcWindow*>("RW_CALC");
        ASSERT_NE(calc, nullptr);
        ASSERT_TRUE(Choose(form->menus.Calculations, form->menus.Routewright_Calculations));
    }
    CalcControls& c() { return calc->c; }
    CalcState& st() { return *session.calc; }
    // Backspace empties the box first, then the text is typed and Return makes the window
    // calculate.
    void type(int k, const QString& text) {
        QLineEdit* b = c().box[static_cast<size_t>(k)];
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }
    // Setting the index alone does not send activated, so the signal is emitted by hand to run the
    // window's bike choice.
    void chooseBike(int index) {
        c().Bike_name_list->setCurrentIndex(index);
        emit c().Bike_name_list->activated(index);
    }
    // A click at (40, 40) lands inside the chart's picture.
    void click(PictureBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(40, 40)); }
};

TEST_F(CalcChartsTest, SmallChartsFollowTheCalculation) {
    // Opening drew chart 1 with its marker; chart 2 waits for a bike.
    EXPECT_TRUE(st().Chart1_Valid);
    EXPECT_FALSE(st().Chart2_Valid);
    // The marker's x is the base-10 logarithm of the speed, here the default 16.45 mph.
    EXPECT_NEAR(st().Chart1_Mark.x, std::log10(16.45), 1e-3);
    const QRgb red = qRgb(255, 0, 0);  // light red
    EXPECT_GT(CountColour(c().Chart1->image(), red), 10);
    EXPECT_EQ(CountColour(c().Chart2->image(), red), 0);

    // Index 1 is the Touring bike written into the settings in SetUp.
    chooseBike(1);
    EXPECT_TRUE(st().Chart2_Valid);
    // Chart 2 puts the calculated cadence on its y axis.
    EXPECT_NEAR(st().Chart2_Mark.y, st().v[kQCadence], 1e-3);
    EXPECT_GT(CountColour(c().Chart2->image(), red), 10);

    // A speed moves both markers over the same background.
    const QImage before = c().Chart1->image();
    type(kQSpeed, "25");
    EXPECT_TRUE(st().Chart1_Valid);
    EXPECT_TRUE(st().Chart2_Valid);
    EXPECT_NEAR(st().Chart1_Mark.x, std::log10(25.0), 1e-3);
    EXPECT_NEAR(st().Chart2_Mark.x, std::log10(25.0), 1e-3);
    // Every pixel is compared with the copy; a changed count between 1 and 199 means only the
    // markers moved.
    int changed = 0;
    const QImage& after = c().Chart1->image();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) changed += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, 200);  // two crosses, not the curves

    // A rider weight redraws the curves.
    type(kQRiderWeight, "200");
    // The chart's image is read again for each pixel, so the comparison sees the redrawn curves;
    // more than 200 changed pixels means the curves themselves moved.
    int redrawn = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            redrawn += c().Chart1->image().pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(redrawn, 200);
}

TEST_F(CalcChartsTest, AClickDrawsTheChartLargeInTheBigWindow) {
    BigWindow* big = form->Big();
    // Chart 2 has nothing drawn while no bike is chosen, so a click on it does not open the Big
    // window.
    click(c().Chart2);  // any bike: nothing
    EXPECT_FALSE(big->isVisible());

    click(c().Chart1);
    EXPECT_TRUE(big->isVisible());
    EXPECT_TRUE(big->c.Chart->isVisible());
    EXPECT_FALSE(big->c.Plan->isVisible());
    // Big_Chart_Kind records which small chart the Big window is showing.
    EXPECT_EQ(session.views.Big_Chart_Kind, 1);
    EXPECT_GT(CountColour(big->c.Chart->image(), qRgb(255, 0, 0)), 10);

    chooseBike(1);
    click(c().Chart2);
    EXPECT_EQ(session.views.Big_Chart_Kind, 2);
}

// The checks run the pdfinfo and pdftotext tools; if they are not on the path, Output returns
// empty text and the searches fail.
TEST_F(CalcChartsTest, PlotPrintsTheBigChartIntoThePdfPrinter) {
    chooseBike(1);
    click(c().Chart2);
    ASSERT_EQ(session.views.Big_Chart_Kind, 2);
    QTest::mouseClick(form->Big()->c.Plot_button, Qt::LeftButton);
    const std::string pdf = session.ListingPath("Speed_vs_Cadence_and_Gears.pdf");
    ASSERT_EQ(titles(), std::vector<std::string>{"Routewright: The printout was written to\n" + pdf});
    // Plotting a chart switched the printer to orientation 2, which matches the landscape 792 x
    // 612 page checked next.
    EXPECT_EQ(session.printer.Print_Orientation, 2);
    const std::string info = Output("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Page size:       792 x 612 pts (letter)"), std::string::npos) << info;
    const std::string text = Output("pdftotext -layout '" + pdf + "' -");
    // The printed text includes the smallest and a large gear pairing of the Touring bike and the
    // speed unit.
    for (const char* expected :
         {"Speed vs Cadence and Gears", "routewright.example.org", "39 X 26", "52 X 22", "(mph)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// One answer to the portrait question: the name becomes the test's suffix and page is the pdfinfo
// text expected.
struct PlotCase {
    const char* name;
    MsgAnswer answer;
    const char* page;  // the PDF's page size; empty when nothing is printed
};

class PlotThisWindow : public CalcChartsTest, public ::testing::WithParamInterface<PlotCase> {};

TEST_P(PlotThisWindow, AsksForLandscapeThenPrintsTheWindow) {
    const PlotCase& k = GetParam();
    // The printer starts in orientation 1, portrait, so the window asks before plotting.
    ASSERT_EQ(session.printer.Print_Orientation, 1);
    // The answer is queued before the menu fires so that the question finds it waiting.
    fake.dialogs.answers = {k.answer};
    c().Menu_Plot_This_Window->trigger();
    ASSERT_GE(fake.dialogs.messages.size(), 1u);
    const RecordedMessage& ask = fake.dialogs.messages[0];
    EXPECT_EQ(ask.text, "Your printer is set to Portrait mode.\nSwitch to Landscape Mode before plotting ?");
    EXPECT_EQ(ask.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ask.icon, MsgIcon::Information);
    const std::string pdf = session.ListingPath("Routewright_Calculations.pdf");
    // An empty page stands for Cancel: only the question is shown and no file is written.
    if (std::string(k.page).empty()) {
        EXPECT_EQ(fake.dialogs.messages.size(), 1u);
        EXPECT_FALSE(FileExists(pdf));
        return;
    }
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text, "The printout was written to\n" + pdf);
    const std::string info = Output("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find(k.page), std::string::npos) << info;
    // Yes switches the printer to landscape (2), giving 792 x 612 points; No keeps portrait (1)
    // and 612 x 792 points.
    EXPECT_EQ(session.printer.Print_Orientation, k.answer == MsgAnswer::Yes ? 2 : 1);
}

// The test names end in each case's name, such as
// Answers/PlotThisWindow.AsksForLandscapeThenPrintsTheWindow/Yes.
INSTANTIATE_TEST_SUITE_P(Answers, PlotThisWindow,
                         ::testing::Values(PlotCase{"Cancel", MsgAnswer::Cancel, ""},
                                           PlotCase{"No", MsgAnswer::No, "612 x 792 pts"},
                                           PlotCase{"Yes", MsgAnswer::Yes, "792 x 612 pts"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
