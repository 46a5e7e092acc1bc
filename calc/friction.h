#pragma once

// The four option groups of the friction factors, each a 1-based choice as the window numbers them.
enum BikeKind : int { kBikeRoad = 1, kBikeMountain = 2, kBikeRecumbent = 3, kBikeTandem = 4 };
enum Surface : int { kPavedSmooth = 1, kPavedRough = 2, kDirtSmooth = 3, kDirtRough = 4 };
enum Position : int { kTopOfBars = 1, kOnDrops = 2, kAerobars = 3 };
enum Drafting : int { kNotDrafting = 1, kDrafting = 2, kFairing = 3 };

struct FrictionChoice {
    int bike = kBikeRoad;
    int surface = kPavedSmooth;
    int position = kTopOfBars;
    int drafting = kNotDrafting;
};

// Which options may be chosen, after the consistency rules.
struct FrictionEnabled {
    bool dirtRough = false;
    bool onDrops = true;
    bool aerobars = true;
    bool drafting = true;
    bool fairing = true;
};

// A consistent choice: rough dirt only on a mountain bike, a mountain bike ridden on the tops without a
// fairing, no drafting on aerobars.
struct FrictionRules {
    FrictionChoice choice;
    FrictionEnabled enabled;
};
FrictionRules ConsistentChoice(FrictionChoice c);

struct FrictionFactors {
    float rolling = 0;  // lbs per lb of weight
    float wind = 0;     // lbs per mph squared
};
// Recumbents and tandems have no rows of their own (their options are never enabled): they take the
// road bike's.
FrictionFactors FactorsOf(const FrictionChoice& c);
