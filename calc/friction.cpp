/*
 * Brings a friction choice into line with the option rules, then turns it into rolling and wind
 * factors read from fixed tables by bike, surface, position and drafting.
 */
#include "calc/friction.h"

FrictionRules ConsistentChoice(FrictionChoice c) {
    FrictionRules r;
    const bool mountain = c.bike == kBikeMountain;
    // Every bike but the mountain bike moves from rough to smooth dirt, recumbents and tandems
    // included.
    if (!mountain && c.surface == kDirtRough) c.surface = kDirtSmooth;
    if (mountain) {
        c.position = kTopOfBars;
        if (c.drafting == kFairing) c.drafting = kNotDrafting;
    }
    r.enabled.drafting = true;
    // A mountain bike has already been set to the tops, so only other bikes reach this branch.
    if (c.position == kAerobars) {
        if (c.drafting == kDrafting) c.drafting = kNotDrafting;
        r.enabled.drafting = false;
    }
    r.enabled.fairing = r.enabled.onDrops = r.enabled.aerobars = !mountain;
    r.enabled.dirtRough = mountain;
    r.choice = c;
    return r;
}

namespace {

float RollingFactor(bool mountain, int surface) {
    static const float road[] = {0.01f, 0.02f, 0.03f, 0.03f};
    static const float mtb[] = {0.02f, 0.03f, 0.03f, 0.06f};
    // A surface outside 1..4 takes the paved-smooth row.
    int i = (surface >= 1 && surface <= 4) ? surface - 1 : 0;
    return mountain ? mtb[i] : road[i];
}

float WindFactor(bool mountain, int position, int drafting) {
    // A fairing counts as sheltered, the same as drafting.
    const bool sheltered = drafting != kNotDrafting;
    if (mountain) return sheltered ? 0.016f : 0.024f;
    if (position == kOnDrops) return sheltered ? 0.01f : 0.014f;
    if (position == kAerobars) return sheltered ? 0.008f : 0.012f;
    return sheltered ? 0.012f : 0.016f;
}

}  // namespace

FrictionFactors FactorsOf(const FrictionChoice& c) {
    const bool mountain = c.bike == kBikeMountain;
    return {RollingFactor(mountain, c.surface), WindFactor(mountain, c.position, c.drafting)};
}
