/*
 * Checks ComputeFormLayout, which takes a window's inner size in twips, the character cell, the
 * running option and a few measured widths. From these it places named rectangles and records the
 * shared measures it placed them by, or gives nothing when the window is too small. Most tests
 * build their input through window and read rectangles back by name with Find. FitBigWindow, which
 * shrinks a measured cell until the big window's grid fits, and the font-size lookups from the
 * settings are tested at the end.
 */
#include "app/form_layout.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "common/char_size.h"
#include "common/session.h"

namespace {

// A cell of 120 x 240 twips: 42 columns are 5040 twips, two lines 480.
FormLayoutInput window(double width, double height, int opt = kOptNone) {
    FormLayoutInput in;
    in.innerWidth = width;
    in.innerHeight = height;
    in.charWidth = 120;
    in.charHeight = 240;
    in.opt = opt;
    return in;
}

struct PanelCase {
    const char* what;
    double width;
    double panelWidth;
};

class FormLayoutPanel : public ::testing::TestWithParam<PanelCase> {};

// The panel width is the smaller of 42 × 120 = 5040 and half the width: 24000 gives 5040, 10080
// gives exactly 5040 and 8000 gives 4000. The panel then sits flush with the right edge.
TEST_P(FormLayoutPanel, PanelIsFortyTwoColumnsButAtMostHalfTheWindow) {
    const PanelCase& p = GetParam();
    auto layout = ComputeFormLayout(window(p.width, 12000));
    ASSERT_TRUE(layout);
    const LayoutState& m = layout->measures;
    EXPECT_DOUBLE_EQ(m.Panel_Width, p.panelWidth);
    EXPECT_DOUBLE_EQ(m.Panel_Left, p.width - p.panelWidth);
    // 720 and 480 are six character widths and two character heights.
    EXPECT_DOUBLE_EQ(m.Button_Width, 720);
    EXPECT_DOUBLE_EQ(m.Button_Height, 480);
    // The drawing area ends where the panel begins; End stands at the panel edge.
    EXPECT_DOUBLE_EQ(layout->Find("Plan")->width, m.Panel_Left);
    EXPECT_DOUBLE_EQ(layout->Find("Profile")->width, m.Panel_Left);
    EXPECT_DOUBLE_EQ(layout->Find("End_button")->left, m.Panel_Left);
    EXPECT_DOUBLE_EQ(layout->Find("T_list")->width, p.panelWidth);
}

INSTANTIATE_TEST_SUITE_P(Widths, FormLayoutPanel,
                         ::testing::Values(PanelCase{"wide screen", 24000, 5040},
                                           PanelCase{"exactly twice the panel", 10080, 5040},
                                           PanelCase{"narrow screen", 8000, 4000}),
                         [](const auto& k) { return CaseName(k.param.what); });

// A caption wider than six characters in the button's font ("Reverse" at some sizes) widens the
// buttons, and everything placed by their width follows.
TEST(FormLayout, ButtonsWidenToTheirWidestCaption) {
    const struct {
        double caption;
        double width;
    } cases[] = {{0, 720}, {700, 720}, {900, 900}};
    // Captions of 0 and 700 stay within the six-column 720 and leave it alone; 900 exceeds it and
    // becomes the button width.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.caption);
        FormLayoutInput in = window(24000, 12000);
        in.captionWidth = k.caption;
        auto layout = ComputeFormLayout(in);
        ASSERT_TRUE(layout);
        const LayoutState& m = layout->measures;
        EXPECT_DOUBLE_EQ(m.Button_Width, k.width);
        // Select is fourth leftward from the panel edge, so its left is three button widths back;
        // with 900 that is 18960 − 2700 = 16260.
        EXPECT_DOUBLE_EQ(layout->Find("Select_button")->left, m.Panel_Left - 3 * k.width);
        EXPECT_DOUBLE_EQ(layout->Find("Select_button")->width, k.width);
        EXPECT_DOUBLE_EQ(layout->Find("Label_frame")->left, m.Panel_Left + k.width);
        EXPECT_DOUBLE_EQ(layout->Find("Title_box")->width, m.Panel_Left - k.width);
    }
}

TEST(FormLayout, ButtonsStandInARowLeftwardsInTheirOrder) {
    auto layout = ComputeFormLayout(window(24000, 12000));
    ASSERT_TRUE(layout);
    const double left = layout->measures.Panel_Left;
    const char* order[] = {"End_button", "Undo_button", "Plot_button", "Select_button"};
    for (int i = 0; i < 4; ++i) {
        const TwipsRect* b = layout->Find(order[i]);
        ASSERT_NE(b, nullptr) << order[i];
        // Each button ends where the one before it starts: End at 18960, Undo at 18240, Plot at
        // 17520 and Select at 16800.
        EXPECT_DOUBLE_EQ(b->left, left - i * 720) << order[i];
        EXPECT_DOUBLE_EQ(b->width, 720);
        EXPECT_DOUBLE_EQ(b->height, 480);
    }
    // The prompt lines start one button right of the panel edge and are two lines high.
    const TwipsRect* labels = layout->Find("Label_frame");
    EXPECT_DOUBLE_EQ(labels->left, left + 720);
    EXPECT_DOUBLE_EQ(labels->right(), 24000);
    EXPECT_DOUBLE_EQ(labels->height, 480);
}

struct OptionCase {
    int opt;
    double titleWidth;  // Panel_Left 18960 less one or two and a half button widths
    double planBottom;  // the split, or the window bottom while a route is created
};

class FormLayoutOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(FormLayoutOption, TitleAndPlanFollowTheRunningOption) {
    const OptionCase& o = GetParam();
    auto layout = ComputeFormLayout(window(24000, 12000, o.opt));
    ASSERT_TRUE(layout);
    EXPECT_DOUBLE_EQ(layout->Find("Title_box")->width, o.titleWidth);
    const TwipsRect* plan = layout->Find("Plan");
    EXPECT_DOUBLE_EQ(plan->top, 480);  // below Title_box
    EXPECT_NEAR(plan->bottom(), o.planBottom, 1e-6);
    const TwipsRect* profile = layout->Find("Profile");
    // In all three options the profile fills the space from the split to the window bottom.
    EXPECT_NEAR(profile->top, 0.667 * 12000, 1e-6);
    EXPECT_NEAR(profile->bottom(), 12000, 1e-6);
}

// For the 24000 × 12000 window Panel_Left is 18960. Show leaves 2.5 button widths beside the title
// (17160) and the others leave one (18240). The split is 0.667 × 12000 = 8004, and Create lets the
// plan run down to 12000.
INSTANTIATE_TEST_SUITE_P(Options, FormLayoutOption,
                         ::testing::Values(OptionCase{kOptNone, 18960 - 720, 0.667 * 12000},
                                           OptionCase{kOptShow, 18960 - 2.5 * 720, 0.667 * 12000},
                                           OptionCase{kOptCreate, 18960 - 720, 12000}),
                         [](const auto& k) { return CaseNameOf("option", k.param.opt); });

// A window that is too small gets no layout at all: the split, two thirds of the inner height, has
// to be at least two character lines, 480 twips.
TEST(FormLayout, TooSmallWhenTwoThirdsOfTheHeightAreUnderTwoLines) {
    EXPECT_FALSE(ComputeFormLayout(window(24000, 700)));  // split 466.9 < 480
    EXPECT_TRUE(ComputeFormLayout(window(24000, 720)));   // split 480.24
}

TEST(FormLayout, BackgroundIsCentred) {
    FormLayoutInput in = window(24000, 12000);
    in.backgroundWidth = 6000;
    in.backgroundHeight = 3000;
    auto layout = ComputeFormLayout(in);
    ASSERT_TRUE(layout);
    const TwipsRect* bg = layout->Find("Background");
    // The background is centred: (24000 − 6000) / 2 = 9000 across and (12000 − 3000) / 2 = 4500
    // down.
    EXPECT_DOUBLE_EQ(bg->left, 9000);
    EXPECT_DOUBLE_EQ(bg->top, 4500);
}

TEST(FormLayout, PanelListsMeetAtTheSplit) {
    auto layout = ComputeFormLayout(window(24000, 12000));
    ASSERT_TRUE(layout);
    const double split = layout->measures.Split;
    EXPECT_NEAR(layout->Find("T_list")->top, 480, 1e-9);
    // T_list runs from below the title row to the split, while R_list and the prediction frame
    // start at the split.
    EXPECT_NEAR(layout->Find("T_list")->bottom(), split, 1e-3);
    EXPECT_NEAR(layout->Find("R_list")->top, split, 1e-3);
    EXPECT_NEAR(layout->Find("Predictions_frame")->top, split, 1e-3);
    // The filter list fills the panel below the routes frame.
    EXPECT_NEAR(layout->Find("F_list")->top, layout->Find("Routes_frame")->bottom(), 1e-9);
    EXPECT_NEAR(layout->Find("F_list")->bottom(), 12000, 1e-9);
}

struct CellCase {
    const char* what;
    CharCell measured;
    double innerWidth, innerHeight;
    CharCell expected;
};

class BigWindowCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(BigWindowCell, SeventyEightByTwentySevenCellsAlwaysFit) {
    const CellCase& c = GetParam();
    // Each axis is shrunk on its own, and only when the grid overflows it. 78 × 200 = 15600 >
    // 12000 gives 12000/78, and 27 × 400 = 10800 > 9000 gives 9000/27. 27 × 240 = 6480 fits, so
    // the height stays 240.
    const CharCell cell = FitBigWindow(c.measured, c.innerWidth, c.innerHeight);
    EXPECT_DOUBLE_EQ(cell.width, c.expected.width);
    EXPECT_DOUBLE_EQ(cell.height, c.expected.height);
    EXPECT_LE(kBigColumns * cell.width, c.innerWidth);
    EXPECT_LE(kBigLines * cell.height, c.innerHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BigWindowCell,
    ::testing::Values(
        CellCase{"fits", {120, 240}, 24000, 12000, {120, 240}},
        CellCase{"large characters on a small screen", {200, 400}, 12000, 9000, {12000.0 / 78, 9000.0 / 27}},
        CellCase{"only too wide", {200, 240}, 12000, 9000, {12000.0 / 78, 240}}),
    [](const auto& k) { return CaseName(k.param.what); });

TEST(CharacterSize, SizesComeFromTheSettingsAndBadValuesMeanSmall) {
    Settings s;
    s.Size1S = 7;
    s.Size2S = 8;
    s.Size1M = 9;
    s.Size2M = 10;
    s.Size1L = 11;
    s.Size2L = 12;
    struct {
        int c;
        float size1, size2, title;
    } cases[] = {{1, 7, 8, 10}, {2, 9, 10, 12}, {3, 11, 12, 12},
                 {0, 7, 8, 10}, {4, 7, 8, 10},  {-1, 7, 8, 10}};
    // Codes 1 to 3 pick the small, medium and large sizes from the settings, and 0, 4 and −1 fall
    // back to small. With these settings the title box gets 10 for code 1 and 12 for codes 2 and
    // 3.
    for (const auto& k : cases) {
        const FontSizes f = FontSizesFor(s, k.c);
        EXPECT_EQ(f.size1, k.size1) << k.c;
        EXPECT_EQ(f.size2, k.size2) << k.c;
        EXPECT_EQ(TitleBoxSize(s, k.c), k.title) << k.c;
    }
}

}  // namespace

// Large characters on a 1366 x 768 laptop screen: the space below the split cannot hold the prediction
// panel and its note line, so the panel starts higher, Total Time and the note stay on screen, and the
// turn listing ends above it.
TEST(FormLayout, PredictionPanelFitsALaptopScreenWithLargeCharacters) {
    for (const double charHeight : {240.0, 285.0, 330.0}) {
        // The window is the screen's pixel size at 15 twips each, and the character height rises
        // from 240 to 330.
        FormLayoutInput in = window(1366 * 15, 745 * 15, kOptShow);
        in.charWidth = 150;
        in.charHeight = charHeight;
        const auto layout = ComputeFormLayout(in);
        ASSERT_TRUE(layout);
        const TwipsRect frame = *layout->Find("Predictions_frame");
        const TwipsRect total = *layout->Find("TT_text");  // placed inside the frame
        // TT_text is placed relative to the frame, so its bottom is held against the frame's
        // height, not its bottom; each check allows one twip.
        EXPECT_LE(total.bottom(), frame.height + 1) << charHeight;
        EXPECT_LE(frame.bottom() + kPredictionsNoteLines * charHeight, in.innerHeight + 1) << charHeight;
        EXPECT_LE(layout->Find("T_list")->bottom(), frame.top + 1) << charHeight;
    }
}
