/*
 * Tests gear handling. SplitGearList reads a comma list of tooth counts. StoredBikeGears turns a
 * stored bike's front and rear lists into two scroll settings, t1 for the chainring and t2 for the
 * sprocket, each holding 1-based indexes into its list. GearTexts formats gear inches from a
 * selection, and NextShift uses cadence and speed to pick the next shift. The last tests run the
 * whole calculator with a stored bike and then exercise the bike list and the bike editor.
 */
#include <gtest/gtest.h>

#include "calc/bikes.h"
#include "calc/calculator.h"
#include "calc/gears.h"
#include "common/settings.h"

namespace {

// Only the name and the two gear lists are set; every other Bike field keeps its default, so any
// tire size the tests see comes from those defaults.
Bike MakeBike(const std::string& front, const std::string& rear) {
    Bike b;
    b.Bike_name = "Test";
    b.Front_gears = front;
    b.Rear_gears = rear;
    return b;
}

}  // namespace

TEST(CalcGears, SplitGearLists) {
    struct Case {
        std::string list;
        std::vector<int> teeth;
    };
    // Spaces around items are ignored. An empty or non-numeric item counts 0, but a blank item
    // after a trailing comma is dropped, and an empty or blank list gives no teeth.
    const Case cases[] = {
        {"42,52", {42, 52}},
        {" 12 , 14,16 ,19", {12, 14, 16, 19}},
        {"12,x,16", {12, 0, 16}},  // an item that is not a number counts 0
        {"24,40,48,   ", {24, 40, 48}},
        {"12,,14", {12, 0, 14}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& t : cases) EXPECT_EQ(SplitGearList(t.list), t.teeth) << "'" << t.list << "'";
}

TEST(CalcGears, ScrollRanges) {
    // The "any bike" ranges hold tooth counts directly rather than indexes. The rear range runs
    // from 36 down to 11, so its min is above its max.
    GearSelection any = AnyBikeGears();
    EXPECT_EQ(any.t1.min, 24);
    EXPECT_EQ(any.t1.max, 64);
    EXPECT_EQ(any.t1.value, 52);
    EXPECT_EQ(any.t2.min, 36);
    EXPECT_EQ(any.t2.max, 11);
    EXPECT_EQ(any.t2.value, 17);

    struct Case {
        std::string front, rear;
        ScrollSetting t1, t2;
        std::string gl3, gl4, gl5, gl6;
        int frontTeeth, rearTeeth;
    };
    // For "42,52" with six sprockets: t1 runs 1..2 at 1, which is 42 teeth, and t2 runs from 6
    // down to 1 at 3, which is the third sprocket, 16 teeth. The expected labels are the smallest
    // and largest chainring, then the largest and smallest sprocket. A single-gear bike gives 1
    // for every bound and value.
    const Case cases[] = {
        {"42,52", "12,14,16,19,22,26", {1, 2, 1}, {6, 1, 3}, "42", "52", "26", "12", 42, 16},
        {"24,40,48", "12,14,16,18,21,24,28", {1, 3, 2}, {7, 1, 4}, "24", "48", "28", "12", 40, 18},
        {"44", "16", {1, 1, 1}, {1, 1, 1}, "44", "44", "16", "16", 44, 16},
    };
    for (const Case& t : cases) {
        GearSelection g;
        ASSERT_FALSE(StoredBikeGears(MakeBike(t.front, t.rear), g));
        EXPECT_EQ(g.t1.min, t.t1.min);
        EXPECT_EQ(g.t1.max, t.t1.max);
        EXPECT_EQ(g.t1.value, t.t1.value);
        EXPECT_EQ(g.t2.min, t.t2.min);
        EXPECT_EQ(g.t2.max, t.t2.max);
        EXPECT_EQ(g.t2.value, t.t2.value);
        // The four labels are compared joined together, so one failure shows all of them at once.
        EXPECT_EQ(g.gl3 + g.gl4 + g.gl5 + g.gl6, t.gl3 + t.gl4 + t.gl5 + t.gl6);
        EXPECT_EQ(g.FrontTeeth(), t.frontTeeth);
        EXPECT_EQ(g.RearTeeth(), t.rearTeeth);
    }
    GearSelection kept = AnyBikeGears();
    // An empty front list makes StoredBikeGears return true, and the selection passed in keeps its
    // earlier values.
    EXPECT_TRUE(StoredBikeGears(MakeBike("", "12"), kept));
    EXPECT_EQ(kept.t1.max, 64) << "a failed split keeps the previous ranges";
}

TEST(CalcGears, GearInches) {
    GearBoxes boxes;
    // A diameter of "0" is shown as 27.000. The gear is then 52 / 17 × 27 = 82.588, which is shown
    // as " 82.59".
    ASSERT_FALSE(GearTexts(AnyBikeGears(), "0", boxes));
    EXPECT_EQ(boxes.gear, " 82.59");
    EXPECT_EQ(boxes.diameter, "27.000");
    EXPECT_EQ(boxes.front + "|" + boxes.rear, "52|17");
    GearSelection zero;
    // A rear list of "0" passes StoredBikeGears, but GearTexts then refuses the zero-tooth
    // sprocket with error number 11.
    ASSERT_FALSE(StoredBikeGears(MakeBike("42", "0"), zero));
    auto e = GearTexts(zero, "27", boxes);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->number, 11);
}

// At 20 mph the band is 80..100; a cadence of 105 shifts one sprocket smaller, and from the smallest
// sprocket to the next chainring with one sprocket larger behind.
TEST(CalcGears, ShiftRules) {
    // The wanted cadence rises by 10 each time the speed doubles: 70 at 5 mph, 80 at 10 and 90 at
    // 20.
    EXPECT_NEAR(WantedCadence(10), 80, 1e-9);
    EXPECT_NEAR(WantedCadence(20), 90, 1e-9);
    EXPECT_NEAR(WantedCadence(5), 70, 1e-9);
    struct Case {
        int i1, i2;
        double cadence, speed;
        int want1, want2;  // 0: no shift
    };
    // At 20 mph, {1,1} at 105 moves from the smallest sprocket on the small ring to the big ring
    // with sprocket 2. {2,1} is already the highest gear and {1,6} the lowest, so neither shifts.
    // A cadence of 95 is inside the band. A cadence of 75 moves {2,3} to the larger sprocket 4.
    const Case cases[] = {
        {1, 3, 105, 20, 1, 2}, {1, 2, 105, 20, 2, 2}, {1, 1, 105, 20, 2, 2}, {2, 1, 105, 20, 0, 0},
        {1, 3, 95, 20, 0, 0},  {2, 3, 75, 20, 2, 4},  {2, 5, 75, 20, 1, 5},  {1, 6, 40, 20, 0, 0},
        {1, 3, 80, 0, 1, 2},  // log10 of 0 taken as 0: wanted 80 - 33
    };
    for (const Case& t : cases) {
        GearSelection g;
        ASSERT_FALSE(StoredBikeGears(MakeBike("42,52", "12,14,16,19,22,26"), g));
        g.t1.value = t.i1;
        g.t2.value = t.i2;
        // When a shift is chosen, first is the new t1 index and second is the new t2 index.
        auto s = NextShift(g, t.cadence, t.speed);
        if (t.want1 == 0) {
            EXPECT_FALSE(s) << t.i1 << "," << t.i2 << " at " << t.cadence;
        } else {
            ASSERT_TRUE(s) << t.i1 << "," << t.i2 << " at " << t.cadence;
            EXPECT_EQ(s->first, t.want1);
            EXPECT_EQ(s->second, t.want2);
        }
    }
    EXPECT_FALSE(NextShift(AnyBikeGears(), 150, 20)) << "any bike never shifts";
}

// After a calculation with a stored bike the gears shift until the cadence is in the band.
TEST(CalcGears, StoredBikeShiftsIntoTheBand) {
    Settings s;
    s.Bike_count = 1;
    s.Bikes[1] = MakeBike("39,52", "12,14,16,18,21,24,28");
    CalcState c = NewCalculator(s);
    ASSERT_FALSE(SelectBike(c, s, 1));
    // Selecting the bike runs a calculation and shifts, so the cadence ends within 10 of the
    // wanted cadence for the speed calculated.
    const double t = WantedCadence(c.v[kQSpeed]);
    EXPECT_LE(std::abs(c.v[kQCadence] - t), 10.0) << "cadence " << c.v[kQCadence];
    // Too steep for the band: it ends on the lowest gear.
    ASSERT_FALSE(Calculate(c, kQGrade, std::string("8")));
    EXPECT_LT(c.v[kQCadence], WantedCadence(c.v[kQSpeed]) - 10);
    EXPECT_EQ(c.gears.t1.value, 1);
    EXPECT_EQ(c.gears.t2.value, 7);
    // The lowest gear is 39 × 28: 39 / 28 × 27 = 37.607, shown as " 37.61".
    EXPECT_EQ(c.gearText, " 37.61");
}

TEST(CalcBikes, ListsAndSaving) {
    Settings s;
    for (int b = 1; b <= 3; ++b) s.Bikes[static_cast<size_t>(b)].Bike_name = "Bike" + std::to_string(b);
    s.Bike_count = 3;
    // Each bike is listed as " n = name" after the "Any Bike" entry at 0, with "Add/Modify Bike"
    // last. The editor offers one slot per bike plus one more.
    EXPECT_EQ(BikeNameList(s), (std::vector<std::string>{" 0 = Any Bike", " 1 = Bike1", " 2 = Bike2",
                                                         " 3 = Bike3", "Add/Modify Bike"}));
    EXPECT_EQ(EditorSlotNames(s).size(), 4u);
    int changed = 0;
    BikeEdit edit{"Heavy tourer", 1, "125", 13, "26,36,46", "12,14,16,18,21,24,28,32"};
    ASSERT_FALSE(BikeEditProblem(edit));
    // Saving into slot 4, one past the three bikes, raises Bike_count to 4 and sets changed to 1.
    EXPECT_TRUE(SaveBike(s, changed, 4, edit));
    EXPECT_EQ(s.Bike_count, 4);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(s.Bikes[4].Bike_weight, 125.0f) << "a weight of 100 lb or more is kept";
    EXPECT_EQ(EditorWeightText(s.Bikes[4].Bike_weight), "125");
    EXPECT_EQ(s.Bikes[4].Tire_diam, 27.5f);
    EXPECT_EQ(EditorSlotNames(s).back(), "add new bike");
    EXPECT_EQ(BikeNameList(s)[4], " 4 = Heavy tourer");
    // A weight of 1000 and an empty front list are each refused by BikeEditProblem.
    EXPECT_TRUE(BikeEditProblem({"x", 1, "1000", 3, "42", "12"}));
    EXPECT_TRUE(BikeEditProblem({"x", 1, "20", 3, "", "12"}));

    for (int b = 5; b <= 10; ++b) s.Bikes[static_cast<size_t>(b)].Bike_name = "More";
    s.Bike_count = 10;
    // With ten bikes the list ends on the tenth bike and has no "Add/Modify Bike" entry; the
    // two-digit number fills the space left for it.
    EXPECT_EQ(BikeNameList(s).back(), "10 = More") << "ten bikes: no Add/Modify entry";
}
