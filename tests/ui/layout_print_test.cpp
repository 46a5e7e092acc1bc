/*
 * Drives the running main window to check how it lays itself out and prints itself. The LayoutTest
 * fixture starts the window before each test. The tests then act through menus, mouse clicks and
 * resizes, and read back the session's layout measures, the control geometry, the settings file in
 * the fake home and the messages recorded by the fake dialogs. Character size choices must
 * remeasure the Big window, relay the controls and save the choice. Printing the form must ask
 * first and then write a PDF file.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest/QTest>
#include <filesystem>

#include "case_names.h"
#include "common/char_size.h"
#include "common/textfile.h"
#include "main_window_fixture.h"
#include "platform/char_measure.h"
#include "platform/picture_box.h"
#include "views/ui/big_window.h"

namespace {

// Every test here begins with the window fully running; a start that ends any other way fails the
// test during SetUp.
class LayoutTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_EQ(start(), StartOutcome::Running);
    }
};

// Every caption a top-row button shows ("Reverse" on Select while a route is built) fits inside the
// frame the style draws round it, measured in the button's own font.
void ExpectCaptionsFit(const MainControls& c) {
    // Each of the five captions is tried on each of the four buttons, so a caption that moves
    // between buttons is covered wherever it might appear.
    for (QPushButton* button : {c.End_button, c.Undo_button, c.Plot_button, c.Select_button})
        for (const char* caption : {"End", "Undo", "Plot", "Select", "Reverse"}) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = caption;
            option.rect = button->rect();
            // SE_PushButtonContents is the part of the rectangle left after the style's bevel and
            // padding, so the caption's advance in the button's own font must fit within its
            // width.
            const QRect inside =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            EXPECT_GE(inside.width(), button->fontMetrics().horizontalAdvance(caption))
                << button->objectName().toStdString() << " " << caption;
        }
}

struct SizeCase {
    // The item numbers match the menu order, and the menu entries are indexed from zero, so item k
    // is Character_size[k - 1].
    int item;  // 1 small, 2 medium, 3 large
    // The point size expected in Cur_Size2 and in the lists' font.
    float size2;
};

class CharacterSizeCommand : public LayoutTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CharacterSizeCommand, RemeasuresRelaysAndSavesTheChoice) {
    const SizeCase& k = GetParam();
    const LayoutState before = session.layout;
    ASSERT_TRUE(Choose(form->menus.Options, form->menus.Character_size[static_cast<size_t>(k.item - 1)]));
    EXPECT_TRUE(fake.dialogs.messages.empty());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(form->menus.Character_size[static_cast<size_t>(i - 1)]->isChecked(), i == k.item) << i;

    const LayoutState& m = session.layout;
    EXPECT_EQ(m.Cur_Size2, k.size2);
    BigWindow* big = form->Big();
    const CharCell measured = MeasureCharCell("Courier New", k.size2, *big);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The screen is measured in pixels and the layout in twips at 15 a pixel. The cell may be
    // shrunk to fit the screen, so the layout is compared with the fitted cell, not the measured
    // one.
    const CharCell fitted = FitBigWindow(measured, screen.width() * 15.0, screen.height() * 15.0);
    EXPECT_FLOAT_EQ(m.Char_Width, static_cast<float>(fitted.width));
    EXPECT_FLOAT_EQ(m.Char_Height, static_cast<float>(fitted.height));
    EXPECT_GE(m.Button_Width, 6 * m.Char_Width);
    ExpectCaptionsFit(form->c);
    // The Big window holds exactly 78 x 27 cells.
    EXPECT_NEAR(big->width(), 78 * m.Char_Width / 15, 1);
    EXPECT_NEAR(big->height(), 27 * m.Char_Height / 15, 1);
    EXPECT_NEAR(big->ScaleWidth(), 78 * m.Char_Width, 1e-3);
    // Small is the size the window starts with, so only medium and large must give a taller cell
    // than before.
    if (k.item > 1) {
        EXPECT_GT(m.Char_Height, before.Char_Height);
    }
    EXPECT_EQ(session.settings.Character, k.item);
    // The settings line is matched exactly: two spaces before the equals sign, one after, and a
    // CRLF ending.
    EXPECT_NE(
        home.read("RWv30.INI").find("Character  =" + std::string(" ") + std::to_string(k.item) + "\r\n"),
        std::string::npos);
    // The lists take the equal-spacing font at the new size.
    EXPECT_DOUBLE_EQ(form->c.T_list->font().pointSizeF(), k.size2);
    // The title is one size up from small characters, else large.
    EXPECT_DOUBLE_EQ(form->c.Title_box->font().pointSizeF(), k.item == 1 ? 9.75 : 12.75);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CharacterSizeCommand,
                         ::testing::Values(SizeCase{1, 7.5f}, SizeCase{2, 9.75f}, SizeCase{3, 12.75f}),
                         [](const auto& k) { return CaseNameOf("size", k.param.item); });

// Choosing large while the Big window is maximized is refused with one message. The setting, the
// layout and the settings file all stay as they were.
TEST_F(LayoutTest, SizeCannotChangeWhileTheBigWindowIsMaximized) {
    const std::string iniBefore = home.read("RWv30.INI");
    const LayoutState before = session.layout;
    form->Big()->setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(Choose(form->menus.Options, form->menus.Character_size[2]));
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, "A window size cannot be changed while it is maximized.");
    EXPECT_EQ(fake.dialogs.messages[0].title, "Routewright Program");
    EXPECT_EQ(fake.dialogs.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(session.settings.Character, 1);
    EXPECT_EQ(session.layout.Char_Width, before.Char_Width);
    EXPECT_EQ(home.read("RWv30.INI"), iniBefore);
}

TEST_F(LayoutTest, AnUnknownCharacterSizeInTheSettingsIsTakenAsSmall) {
    form.reset();
    // Seven is outside 1 to 3. The window is rebuilt from the edited settings and must fall back
    // to small, with a usable measure.
    editIni("Character  = 1", "Character  = 7");
    ASSERT_EQ(start(), StartOutcome::Running);
    EXPECT_EQ(session.settings.Character, 1);
    EXPECT_TRUE(form->menus.Character_size[0]->isChecked());
    EXPECT_GT(session.layout.Char_Width, 0);
}

TEST_F(LayoutTest, FormSizePlacesThePanelFromTheMeasures) {
    const LayoutState& m = session.layout;
    const double width = form->inner()->width() * 15.0;
    // The panel is 42 character widths wide, but never more than half the inner width. For
    // example, Char_Width 120 gives 5040 twips; an 800-pixel inner width gives 12000 twips, half
    // of which is 6000, so the panel is 5040.
    EXPECT_FLOAT_EQ(m.Panel_Width, static_cast<float>(std::min(42.0 * m.Char_Width, width / 2)));
    EXPECT_FLOAT_EQ(m.Panel_Left, static_cast<float>(width) - m.Panel_Width);
    // Split sits at two thirds of the inner height, in twips.
    EXPECT_NEAR(m.Split, 0.667 * form->inner()->height() * 15.0, 1e-2);
    EXPECT_EQ(form->c.End_button->geometry(),
              form->ToPixels({m.Panel_Left, 0, m.Button_Width, m.Button_Height}));
    EXPECT_EQ(form->c.Plan->width(), form->ToPixels({0, 0, m.Panel_Left, 0}).width());

    // A narrow window: the panel takes half of it.
    form->resize(400, form->height());
    EXPECT_FLOAT_EQ(session.layout.Panel_Width, static_cast<float>(form->inner()->width() * 15.0 / 2));
}

TEST_F(LayoutTest, ATooSmallWindowLeavesTheControlsWhereTheyWere) {
    const QRect end = form->c.End_button->geometry();
    const float split = session.layout.Split;
    // This is the tallest height in pixels whose two thirds still fall short of two character
    // heights. With Char_Height 240: 2 × 240 / 15 / 0.667 ≈ 47.98, truncated to 47, minus 1 gives
    // 46. Then 46 × 15 × 0.667 ≈ 460, which is under 480.
    const int lowest = static_cast<int>(2 * session.layout.Char_Height / 15 / 0.667) - 1;
    form->resize(form->width() - 100, form->menuBar()->height() + lowest);
    ASSERT_LT(form->inner()->height() * 15.0 * 0.667, 2 * session.layout.Char_Height);
    EXPECT_EQ(form->c.End_button->geometry(), end);
    EXPECT_EQ(session.layout.Split, split);
}

struct PrintCase {
    const char* how;
    bool onLabel;
    const char* title;
    MsgAnswer answer;
};

class PrintWindow : public LayoutTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintWindow, AsksThenPrintsTheWindowToThePdfPrinter) {
    const PrintCase& k = GetParam();
    // The fake dialog hands out the queued answers in order, one per question.
    fake.dialogs.answers = {k.answer};
    // The double click lands at x = 20, halfway down the inner area, to reach the form itself
    // rather than a control.
    if (k.onLabel)
        QTest::mouseClick(form->c.Label1, Qt::LeftButton);
    else
        QTest::mouseDClick(form->inner(), Qt::LeftButton, {}, QPoint(20, form->inner()->height() / 2));

    ASSERT_GE(fake.dialogs.messages.size(), 1u);
    const RecordedMessage& ask = fake.dialogs.messages[0];
    EXPECT_EQ(ask.text, "Print this form?");
    EXPECT_EQ(ask.title, k.title);
    EXPECT_EQ(ask.buttons, MsgButtons::YesNo);
    EXPECT_EQ(ask.icon, MsgIcon::None);
    const std::string pdf = session.ListingPath("Print_Form.pdf");
    // After No, the question is the only message and no PDF file is written.
    if (k.answer != MsgAnswer::Yes) {
        EXPECT_EQ(fake.dialogs.messages.size(), 1u);
        EXPECT_FALSE(FileExists(pdf));
        return;
    }
    ASSERT_EQ(fake.dialogs.messages.size(), 2u);
    EXPECT_EQ(fake.dialogs.messages[1].text, "The printout was written to\n" + pdf);
    const auto bytes = ReadWholeFile(pdf);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 5), "%PDF-");
    // After a printout, the session's print orientation is expected to hold 2.
    EXPECT_EQ(session.printer.Print_Orientation, 2);
}

// The question's title depends on how printing was started: "Print Form" for a double click,
// "Routewright" for Label1.
INSTANTIATE_TEST_SUITE_P(Ways, PrintWindow,
                         ::testing::Values(PrintCase{"double click, Yes", false, "Print Form",
                                                     MsgAnswer::Yes},
                                           PrintCase{"double click, No", false, "Print Form", MsgAnswer::No},
                                           PrintCase{"Label1, Yes", true, "Routewright", MsgAnswer::Yes}),
                         [](const auto& k) { return CaseName(k.param.how); });

TEST_F(LayoutTest, EachPrintoutGetsItsOwnPdfFile) {
    // Each printout takes two answers: Yes to the question, then Ok to the message saying where
    // the file was written.
    fake.dialogs.answers = {MsgAnswer::Yes, MsgAnswer::Ok, MsgAnswer::Yes, MsgAnswer::Ok};
    QTest::mouseClick(form->c.Label1, Qt::LeftButton);
    QTest::mouseClick(form->c.Label1, Qt::LeftButton);
    EXPECT_TRUE(FileExists(session.ListingPath("Print_Form.pdf")));
    // The second printout gets a "-2" suffix instead of overwriting the first file.
    EXPECT_TRUE(FileExists(session.ListingPath("Print_Form-2.pdf")));
}

TEST_F(LayoutTest, NoPrintingWithoutAPrinter) {
    form.reset();
    fake.dialogs.messages.clear();
    // Starting with a printer list that returns an empty optional means there are no printers.
    // Messages are cleared after the start, so only messages from the two gestures below would
    // count, and neither gesture may ask anything.
    ASSERT_EQ(start([] { return std::optional<std::vector<PrinterFacts>>(); }), StartOutcome::Running);
    fake.dialogs.messages.clear();
    QTest::mouseDClick(form->inner(), Qt::LeftButton, {}, QPoint(20, form->inner()->height() / 2));
    QTest::mouseClick(form->c.Label1, Qt::LeftButton);
    EXPECT_TRUE(fake.dialogs.messages.empty());
}

}  // namespace
