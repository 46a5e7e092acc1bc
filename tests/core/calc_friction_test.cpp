/*
 * Checks the friction part of the calculator with two tables. ConsistentChoice takes a bike,
 * surface, riding position and drafting choice, and returns the choice made to fit the bike
 * together with the set of options that may still be offered. FactorsOf maps a choice to its
 * rolling and wind factors. Each case's description is streamed into its failure messages, so a
 * failing row names itself.
 */
#include <gtest/gtest.h>

#include "calc/friction.h"

TEST(CalcFriction, OptionRules) {
    struct Case {
        const char* what;
        FrictionChoice in;
        FrictionChoice out;
        FrictionEnabled enabled;
    };
    // These are the expected option flags for each kind of bike. The aero set differs from the
    // road set only in its fourth flag, which is the one the two aerobar cases below depend on.
    const FrictionEnabled road{false, true, true, true, true};
    const FrictionEnabled mountain{true, false, false, true, false};
    const FrictionEnabled aero{false, true, true, false, true};
    // Each case pairs a typed choice with the corrected one. For example, a mountain bike on the
    // drops is moved to the top of the bars, and a road bike on rough dirt is moved to smooth
    // dirt; any choice that already fits passes through unchanged.
    const Case cases[] = {
        {"mountain bike rides on the tops",
         {kBikeMountain, kPavedSmooth, kOnDrops, kNotDrafting},
         {kBikeMountain, kPavedSmooth, kTopOfBars, kNotDrafting},
         mountain},
        {"mountain bike has no fairing",
         {kBikeMountain, kDirtRough, kAerobars, kFairing},
         {kBikeMountain, kDirtRough, kTopOfBars, kNotDrafting},
         mountain},
        {"back to road leaves rough dirt",
         {kBikeRoad, kDirtRough, kTopOfBars, kDrafting},
         {kBikeRoad, kDirtSmooth, kTopOfBars, kDrafting},
         road},
        {"aerobars end drafting",
         {kBikeRoad, kPavedSmooth, kAerobars, kDrafting},
         {kBikeRoad, kPavedSmooth, kAerobars, kNotDrafting},
         aero},
        {"aerobars keep a fairing",
         {kBikeRoad, kPavedRough, kAerobars, kFairing},
         {kBikeRoad, kPavedRough, kAerobars, kFairing},
         aero},
    };
    // Each field is compared on its own, so a failure points at the single field that was changed
    // or left wrong.
    for (const Case& t : cases) {
        FrictionRules r = ConsistentChoice(t.in);
        EXPECT_EQ(r.choice.bike, t.out.bike) << t.what;
        EXPECT_EQ(r.choice.surface, t.out.surface) << t.what;
        EXPECT_EQ(r.choice.position, t.out.position) << t.what;
        EXPECT_EQ(r.choice.drafting, t.out.drafting) << t.what;
        EXPECT_EQ(r.enabled.dirtRough, t.enabled.dirtRough) << t.what;
        EXPECT_EQ(r.enabled.onDrops, t.enabled.onDrops) << t.what;
        EXPECT_EQ(r.enabled.aerobars, t.enabled.aerobars) << t.what;
        EXPECT_EQ(r.enabled.drafting, t.enabled.drafting) << t.what;
        EXPECT_EQ(r.enabled.fairing, t.enabled.fairing) << t.what;
    }
}

TEST(CalcFriction, FactorTable) {
    struct Case {
        FrictionChoice c;
        float rolling, wind;
    };
    const Case cases[] = {
        {{kBikeRoad, kPavedSmooth, kTopOfBars, kNotDrafting}, 0.01f, 0.016f},
        {{kBikeRoad, kPavedRough, kTopOfBars, kFairing}, 0.02f, 0.012f},
        {{kBikeRoad, kDirtSmooth, kOnDrops, kNotDrafting}, 0.03f, 0.014f},
        {{kBikeRoad, kPavedSmooth, kOnDrops, kDrafting}, 0.01f, 0.01f},
        {{kBikeRoad, kPavedSmooth, kAerobars, kNotDrafting}, 0.01f, 0.012f},
        {{kBikeRoad, kPavedSmooth, kAerobars, kFairing}, 0.01f, 0.008f},
        {{kBikeMountain, kPavedSmooth, kTopOfBars, kNotDrafting}, 0.02f, 0.024f},
        {{kBikeMountain, kPavedRough, kTopOfBars, kDrafting}, 0.03f, 0.016f},
        {{kBikeMountain, kDirtSmooth, kTopOfBars, kNotDrafting}, 0.03f, 0.024f},
        {{kBikeMountain, kDirtRough, kTopOfBars, kNotDrafting}, 0.06f, 0.024f},
    };
    for (const Case& t : cases) {
        FrictionFactors f = FactorsOf(t.c);
        // The factors are floats, so they are compared within a few units in the last place rather
        // than exactly.
        EXPECT_FLOAT_EQ(f.rolling, t.rolling);
        EXPECT_FLOAT_EQ(f.wind, t.wind);
    }
}
