// The ride log window from the main window's RideLog menu: list and filters, ride input and editing,
// ending with and without a write, the full-log refusal.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/picture_box.h"
#include "ridelog/ridelog_file.h"
#include "ridelog/ui/ridelog_controller.h"
#include "ridelog/ui/rw_log.h"
#include "ridelog_window_fixture.h"
#include "views/ui/big_window.h"

namespace {

// The text of a PDF with every run of blanks and line ends made one blank.
std::string PdfText(const std::string& path) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    if (!p.waitForFinished(20000)) return "";
    return QString::fromUtf8(p.readAllStandardOutput()).simplified().toStdString();
}

std::vector<std::string> PdfsIn(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".pdf") out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

int PdfPages(const std::string& path) {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(path)});
    if (!p.waitForFinished(20000)) return -1;
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& l : info.split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return -1;
}

// Pixels of a picture that differ from its background: something was drawn.
int Drawn(const PictureBox& box) {
    int n = 0;
    const QImage& img = box.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) != box.background();
    return n;
}

// With RW_KEEP_PICTURES set, pictures and printouts are also kept there to be looked at.
void Keep(const QImage& image, const std::string& name) {
    if (const char* dir = std::getenv("RW_KEEP_PICTURES"))
        image.save(QString::fromStdString(std::string(dir) + "/" + name));
}
void KeepFile(const std::string& path, const std::string& name) {
    std::error_code ec;
    if (const char* dir = std::getenv("RW_KEEP_PICTURES"))
        std::filesystem::copy_file(path, std::string(dir) + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
}

TEST_F(RideLogWindowTest, OpensWithTheListFiltersAndTotals) {
    open(1);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(session.Opt, kOptRideLog);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(log->windowTitle(), "RideLog for Example RideLog File");
    EXPECT_EQ(log->c.RideLog_List->count(), 7);
    EXPECT_EQ(log->c.RideLog_List->currentRow(), 6);
    EXPECT_TRUE(log->c.Filter_frame->isVisible());
    EXPECT_FALSE(log->c.Ride_Data_frame->isVisible());
    EXPECT_EQ(log->c.Filter_label[1]->text(), "135 miles total.");

    log->c.Filter_Year->setCurrentIndex(2);  // "2007"
    log->c.Filter_Year->activated(2);
    EXPECT_EQ(log->c.RideLog_List->count(), 4);
    // A keyword typed and entered is stored as the newest and filters at once.
    log->c.Filter_Keyword->setEditText("hill");
    QTest::keyClick(log->c.Filter_Keyword->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(log->c.RideLog_List->count(), 2);
    EXPECT_EQ(session.settings.Keyword[1], "hill");
    EXPECT_EQ(session.Settings_Changed, 1);

    // Nothing changed: ending asks nothing and writes nothing.
    const size_t asked = fake.dialogs.messages.size();
    log->menus.Menu_End_RideLog->trigger();
    EXPECT_EQ(fake.dialogs.messages.size(), asked);
    EXPECT_EQ(session.Opt, kOptNone);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->c.Label2->text(), "Select an option ... ");
}

// A season of rides with long descriptions: the list scrolls both ways, the newest ride shows whole.
TEST_F(RideLogWindowTest, TheNewestRideShowsWholeAboveTheScrollBar) {
    std::string text = "Ridelog File for Ann\r\n";
    for (int i = 0; i < 300; ++i)
        text +=
            "070415 R  42.5  2300. 15.2 Big climbing day: out Sandpiper Boulevard, home by Dell Drive "
            "(from Madrone Town Plaza), hills, club ride, with Ben\r\n";
    home.write("RIDELOG1.LIB", text);
    open(1);
    ASSERT_NE(log, nullptr);
    QApplication::processEvents();
    QListWidget& list = *log->c.RideLog_List;
    ASSERT_TRUE(list.horizontalScrollBar()->isVisible());
    const QRect last = list.visualItemRect(list.item(list.count() - 1));
    EXPECT_LE(last.bottom(), list.viewport()->rect().bottom());
    EXPECT_GE(last.top(), 0);
}

TEST_F(RideLogWindowTest, InputWithRouteLookupThenEditThenEndWrites) {
    open(1);
    ASSERT_NE(log, nullptr);
    log->menus.Menu_Input_Ride->trigger();
    EXPECT_TRUE(log->inputMode());
    EXPECT_EQ(log->c.RD_Date_text->text(), QDate::currentDate().toString("yy"));
    EXPECT_FALSE(log->c.Filter_frame->isVisible());

    // A five-character date is refused and nothing is saved.
    type(log->c.RD_Date_text, "07050");
    log->c.RD_Save_button->click();
    EXPECT_EQ(fake.dialogs.messages.back().text, "Unacceptable input.  Try again...");
    EXPECT_EQ(fake.dialogs.messages.back().title, "RideLog Data Input");
    EXPECT_EQ(session.ridelog.Ride_Count(), 7);

    type(log->c.RD_Date_text, "070501");
    type(log->c.RD_RouteNum_Text, "hom001");
    log->RouteNumLostFocus();
    EXPECT_EQ(log->c.RD_RouteNum_Text->text(), "HOM001");
    EXPECT_EQ(log->c.RD_Distance_text->text(), "   0.0");
    EXPECT_EQ(log->c.RD_Climbing_text->text(), "     0");
    type(log->c.RD_Speed_text, "15.5");
    type(log->c.RD_Distance_text, "31.26");
    type(log->c.RD_Description_text, "evening loop");
    log->c.RD_BikeType[1]->setChecked(true);
    log->c.RD_Save_button->click();
    ASSERT_EQ(session.ridelog.Ride_Count(), 8);
    EXPECT_EQ(line(7), "070501 M  31.3     0. 15.5 MB+ evening loop");
    EXPECT_EQ(log->c.RD_Date_text->text(), QDate::currentDate().toString("yy"));
    EXPECT_TRUE(log->c.RD_BikeType[1]->isChecked());  // the bike choice stays
    EXPECT_EQ(session.ridelog.RideLog_changed, 1);
    EXPECT_EQ(log->c.Filter_label[0]->text(), "7 rides in list.");  // totals wait for End

    // Empty boxes but the date take the defaults.
    type(log->c.RD_Date_text, "070502");
    log->c.RD_BikeType[0]->setChecked(true);
    log->c.RD_Save_button->click();
    EXPECT_EQ(line(8), "070502 R  10.0     0.  4.0     bike ride");
    log->c.RD_End_button->click();
    EXPECT_EQ(log->c.Filter_label[0]->text(), "9 rides in list.");

    // Editing keeps the ride's place; the climbing's trailing point reads back the same.
    log->c.RideLog_List->setCurrentRow(0);
    log->Edit_Ride();
    EXPECT_TRUE(log->editMode());
    EXPECT_EQ(log->c.RD_Climbing_text->text(), "  400.");
    type(log->c.RD_Speed_text, "17.0");
    log->c.RD_Save_button->click();
    EXPECT_EQ(line(0), "060105 R  20.0   400. 17.0 MB  Hills north");
    EXPECT_FLOAT_EQ(session.ridelog.Rides[0].Speed, 17.0f);
    EXPECT_TRUE(log->c.Filter_frame->isVisible());

    fake.dialogs.answers = {MsgAnswer::No};
    log->menus.Menu_End_RideLog->trigger();
    EXPECT_EQ(session.Opt, kOptNone);
    const std::string file = home.read("RIDELOG1.LIB");
    EXPECT_EQ(file.substr(0, 22), "Ridelog File for Examp");
    EXPECT_NE(file.find("\r\n060105 R  20.0   400. 17.0 Hills north\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n070502 R  10.0     0.  4.0 bike ride\r\n"), std::string::npos);
}

TEST_F(RideLogWindowTest, FullLogRefusesARideAndAFailedWriteKeepsTheWindow) {
    open(1);
    ASSERT_NE(log, nullptr);
    session.ridelog.Rides.resize(kMaxRides, ReadRideLine("070415 R  42.5  2300. 15.2 Hills"));
    log->Input_Ride();
    type(log->c.RD_Date_text, "070601");
    log->c.RD_Save_button->click();
    EXPECT_EQ(session.ridelog.Ride_Count(), kMaxRides);
    EXPECT_EQ(
        fake.dialogs.messages.back().text,
        "RIDELOG.LIB file is full.\nMaximum number of rides has been reached. 4000\nThis ride is not saved.");

    // A ride whose distance cannot be written stops the write: the window and the rides stay.
    session.ridelog.Rides[0].Miles = 5000;
    session.ridelog.RideLog_changed = 1;
    fake.dialogs.answers = {MsgAnswer::No};
    log->menus.Menu_End_RideLog->trigger();
    EXPECT_EQ(session.Opt, kOptRideLog);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(session.ridelog.Ride_Count(), kMaxRides);
    EXPECT_NE(fake.dialogs.messages.back().text.find("Write_RideLog"), std::string::npos);
}

TEST_F(RideLogWindowTest, ANewLogGrowsTheMenuAndOpensInInput) {
    fake.dialogs.inputs = {std::string("Cleo")};
    open(3);  // after "Example RideLog File" and "Pat's rides"
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(home.read("RIDELOG3.LIB"), "RideLog File for Cleo\r\n");
    EXPECT_TRUE(log->inputMode());
    ASSERT_EQ(form->menus.Menu_RideLog_Option.size(), 4u);
    EXPECT_EQ(form->menus.Menu_RideLog_Option[2]->text(), "RideLog for Cleo");
    log->menus.Menu_End_RideLog->trigger();
    // A missing file of an existing log is reported and the option does not start.
    open(2);
    EXPECT_EQ(session.Opt, kOptNone);
    EXPECT_EQ(fake.dialogs.messages.back().text.substr(0, 16), "File not found.\n");
}

TEST_F(RideLogWindowTest, SmallChartsOpenLargeWithTheRideUnderAPoint) {
    open(1);
    ASSERT_NE(log, nullptr);
    for (PictureBox* chart : log->c.Chart) EXPECT_GT(Drawn(*chart), 200) << chart->objectName().toStdString();
    for (size_t i = 0; i < 3; ++i) Keep(log->c.Chart[i]->image(), "small" + std::to_string(i + 1) + ".png");

    BigWindow& big = *form->Big();
    QTest::mouseClick(log->c.Chart[0], Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(big.isVisible());
    EXPECT_EQ(session.views.Big_Chart_Kind, 5);
    EXPECT_TRUE(big.c.Chart->isVisible());
    EXPECT_FALSE(big.c.Plan->isVisible());
    EXPECT_TRUE(big.c.Chart_Text->isVisible());
    EXPECT_EQ(big.c.Chart_Text->text(), "Click on a point for more details.");
    Keep(big.c.Chart->image(), "big1.png");
    // Large characters (a rider's own size from the settings) on this short screen: the read-out
    // grows to hold its text rather than clip it.
    session.settings.Size1L = 20;
    log->menus.Character_Size[2]->trigger();
    QTest::mouseClick(log->c.Chart[0], Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_GE(big.c.Chart_Text->height(), QFontMetrics(big.c.Chart_Text->font()).height() + 4);
    EXPECT_GE(big.c.Chart_Text->height(), big.c.Chart_Text->sizeHint().height());
    EXPECT_GT(big.c.Chart_Text->font().pointSizeF(), 10);
    // The 1 January 2006 ride lies at hilly ratio 20, 14.5 mph: x from -30 to 180, y from 25.4 to 1.6.
    const PictureBox& chart = *big.c.Chart;
    const QPoint at(static_cast<int>((20 + 30) / 210.0 * chart.width()),
                    static_cast<int>((25.4 - 14.5) / 23.8 * chart.height()));
    QTest::mousePress(big.c.Chart, Qt::LeftButton, {}, at);
    EXPECT_EQ(big.c.Chart_Text->text().toStdString(), line(0));

    QTest::mouseClick(log->c.Chart[1], Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(session.views.Big_Chart_Kind, 6);
    Keep(big.c.Chart->image(), "big2.png");
    QTest::mouseClick(log->c.Chart[2], Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(session.views.Big_Chart_Kind, 7);
    Keep(big.c.Chart->image(), "big3.png");

    // The Plot button prints the weekly chart on one landscape page into the PDF printer.
    big.c.Plot_button->click();
    const auto pdfs = PdfsIn(home.str() + "LISTINGS");
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    const std::string text = PdfText(pdfs[0]);
    EXPECT_NE(text.find("Weekly Miles vs. Weeks in Year"), std::string::npos);
    EXPECT_NE(text.find("routewright.example.org"), std::string::npos);
    EXPECT_EQ(session.printer.Print_Orientation, 2);
    KeepFile(pdfs[0], "chart3.pdf");
}

TEST_F(RideLogWindowTest, SavedRideMarksThePaceChart) {
    open(1);
    ASSERT_NE(log, nullptr);
    log->menus.Menu_Input_Ride->trigger();
    const QImage before = log->c.Chart[0]->image();
    type(log->c.RD_Date_text, "070601");
    type(log->c.RD_Distance_text, "40");
    type(log->c.RD_Climbing_text, "2800");
    type(log->c.RD_Speed_text, "16");
    log->c.RD_Save_button->click();
    EXPECT_NE(log->c.Chart[0]->image(), before);
}

TEST_F(RideLogWindowTest, PrintMenusWriteListingAndFormIntoThePdfPrinter) {
    open(1);
    ASSERT_NE(log, nullptr);
    // Landscape: Cancel prints nothing, Yes turns the page upright and prints.
    session.printer.Print_Orientation = 2;
    fake.dialogs.answers = {MsgAnswer::Cancel};
    log->menus.Menu_Print_Listing->trigger();
    EXPECT_TRUE(PdfsIn(home.str() + "LISTINGS").empty());
    fake.dialogs.answers = {MsgAnswer::Yes};
    log->menus.Menu_Print_Listing->trigger();
    EXPECT_EQ(session.printer.Print_Orientation, 1);
    EXPECT_EQ(session.settings.Line_max, 60);
    auto pdfs = PdfsIn(home.str() + "LISTINGS");
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(PdfPages(pdfs[0]), 1);
    const std::string listing = PdfText(pdfs[0]);
    EXPECT_NE(listing.find("Listing of Rides for Example RideLog File"), std::string::npos);
    EXPECT_NE(listing.find("070415 42.5 2300. 15.2 54."), std::string::npos);
    EXPECT_NE(listing.find("hand-edited, no distance"), std::string::npos);  // no miles: printed on
    KeepFile(pdfs[0], "listing.pdf");

    log->menus.Menu_Print_Rides_Form->trigger();
    pdfs = PdfsIn(home.str() + "LISTINGS");
    ASSERT_EQ(pdfs.size(), 2u);
    for (const std::string& pdf : pdfs) {
        if (pdf.find("Rides") == std::string::npos) continue;
        EXPECT_EQ(PdfPages(pdf), 1);
        const std::string formText = PdfText(pdf);
        EXPECT_NE(formText.find("Description"), std::string::npos);
        EXPECT_NE(formText.find("(yymmdd)"), std::string::npos);
        KeepFile(pdf, "form.pdf");
    }
}

}  // namespace

// Ride files from a bike computer's folder through "Input > Import Ride Files...": the summary names the
// new ride and the damaged file before anything is written; OK adds the ride to the list and the file.
TEST_F(RideLogWindowTest, ImportRideFilesShowsTheSummaryThenAddsTheRides) {
    std::filesystem::create_directories(home.file("Activities"));
    home.write("Activities/ride.gpx",
               "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><name>Lunch loop</name><trkseg>"
               "<trkpt lat=\"42.100\" lon=\"-71.100\"><ele>10</ele><time>2026-05-01T12:00:00Z</time></trkpt>"
               "<trkpt lat=\"42.150\" lon=\"-71.100\"><ele>40</ele><time>2026-05-01T12:15:00Z</time></trkpt>"
               "<trkpt lat=\"42.200\" lon=\"-71.100\"><ele>10</ele><time>2026-05-01T12:30:00Z</time></trkpt>"
               "</trkseg></trk></gpx>");
    home.write("Activities/broken.gpx",
               "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg><trkpt lat=");
    open(1);
    ASSERT_NE(log, nullptr);
    const int before = log->c.RideLog_List->count();

    // Cancel at the summary: nothing is added.
    fake.dialogs.answers = {MsgAnswer::No, MsgAnswer::Cancel};
    fake.dialogs.folders = {home.file("Activities")};
    fake.dialogs.inputs = {std::string("R")};
    log->menus.Menu_Import_Ride_Files->trigger();
    EXPECT_EQ(log->c.RideLog_List->count(), before);
    ASSERT_GE(fake.dialogs.messages.size(), 2u);
    const RecordedMessage summary = fake.dialogs.messages.back();
    EXPECT_EQ(summary.title, "Import Ride Files");
    EXPECT_EQ(summary.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(summary.text.substr(0, summary.text.find('\n')),
              "1 new ride, 0 already in the log, 1 refused.");
    EXPECT_NE(summary.text.find(home.file("Activities/broken.gpx") + ": damaged: "), std::string::npos)
        << summary.text;

    // OK, then No to the backup question: the ride is listed and in the file.
    fake.dialogs.answers = {MsgAnswer::No, MsgAnswer::Ok, MsgAnswer::No};
    fake.dialogs.folders = {home.file("Activities")};
    fake.dialogs.inputs = {std::string("m")};
    log->menus.Menu_Import_Ride_Files->trigger();
    ASSERT_EQ(log->c.RideLog_List->count(), before + 1);
    const std::string added = line(log->c.RideLog_List->count() - 1);
    EXPECT_EQ(added.substr(0, 8), "260501 M") << added;
    EXPECT_NE(added.find("Lunch loop"), std::string::npos) << added;
    EXPECT_NE(home.read("RIDELOG1.LIB").find("260501 M"), std::string::npos);
    EXPECT_EQ(session.ridelog.RideLog_changed, 0);

    // The same folder again: the ride is already there, nothing is asked beyond the summary.
    fake.dialogs.answers = {MsgAnswer::No};
    fake.dialogs.folders = {home.file("Activities")};
    fake.dialogs.inputs = {std::string("R")};
    log->menus.Menu_Import_Ride_Files->trigger();
    EXPECT_EQ(log->c.RideLog_List->count(), before + 1);
    const std::string again = fake.dialogs.messages.back().text;
    EXPECT_EQ(again.substr(0, again.find('\n')), "0 new rides, 1 already in the log, 1 refused.");
}
