#include <iostream>

#include "calc/calculator.h"
#include "common/numtext.h"
#include "common/settings.h"
#include "tools/rwtool.h"

namespace {

const char* const kUsage =
    "calc [--distance D] [--grade G] [--climb F] [--bike-weight W] [--rider-weight W] [--wind S] "
    "[--bike road|mountain] [--surface 1-4] [--position 1-3] [--drafting 1-3] "
    "[--front T --rear T --diameter D] [--power P | --speed V | --time M]";

// An option group's choice 1..last; false when given outside it.
bool TakeChoice(ToolArgs& args, const std::string& name, int last, int& choice, bool& bad) {
    std::string text;
    if (!TakeOption(args, name, text, bad)) return true;
    long n = 0;
    if (!ParseInt(text, n) || n < 1 || n > last) return false;
    choice = static_cast<int>(n);
    return true;
}

// Teeth within the scroll bar's ends (either order).
bool TakeTeeth(ToolArgs& args, const std::string& name, const ScrollSetting& bar, int& teeth, bool& bad) {
    std::string text;
    if (!TakeOption(args, name, text, bad)) return true;
    long n = 0;
    const int lo = std::min(bar.min, bar.max), hi = std::max(bar.min, bar.max);
    if (!ParseInt(text, n) || n < lo || n > hi) return false;
    teeth = static_cast<int>(n);
    return true;
}

struct TypedValue {
    const char* option;
    int k;
};
const TypedValue kTyped[] = {{"--distance", kQDistance},
                             {"--grade", kQGrade},
                             {"--climb", kQClimb},
                             {"--bike-weight", kQBikeWeight},
                             {"--rider-weight", kQRiderWeight},
                             {"--wind", kQWindSpeed},
                             {"--power", kQPower},
                             {"--speed", kQSpeed},
                             {"--time", kQTime}};

int Report(const CalcFailure& f) {
    return Fail("rwtool calc: " + f.procedure + ": " + f.error.text);
}

}  // namespace

int CmdCalc(const ToolArgs& argsIn) {
    ToolArgs args = argsIn;
    bool bad = false;
    CalcState c = NewCalculator(Settings{});

    std::string bike;
    if (TakeOption(args, "--bike", bike, bad)) {
        if (bike != "road" && bike != "mountain") return Usage(kUsage);
        c.friction.bike = bike == "road" ? kBikeRoad : kBikeMountain;
    }
    if (!TakeChoice(args, "--surface", 4, c.friction.surface, bad) ||
        !TakeChoice(args, "--position", 3, c.friction.position, bad) ||
        !TakeChoice(args, "--drafting", 3, c.friction.drafting, bad) ||
        !TakeTeeth(args, "--front", c.gears.t1, c.gears.t1.value, bad) ||
        !TakeTeeth(args, "--rear", c.gears.t2, c.gears.t2.value, bad))
        return Usage(kUsage);
    TakeOption(args, "--diameter", c.diameterText, bad);

    // Each given value is in its box as if typed. The calculation is that of a typed speed, time or
    // climbing, else of the power.
    std::string typed[kCalcValueCount];
    int results = 0;
    for (const TypedValue& t : kTyped) {
        std::string& text = typed[t.k];
        if (!TakeOption(args, t.option, text, bad)) continue;
        if (auto e = ReadQuantity(text, c.v[static_cast<size_t>(t.k)])) return Report({"Calculations", *e});
        if (t.k == kQPower || t.k == kQSpeed || t.k == kQTime) ++results;
    }
    int k = kQPower;
    for (int q : {kQClimb, kQTime, kQSpeed})
        if (!typed[q].empty()) k = q;
    const std::string typedText = typed[k].empty() ? CalcBoxText(c.v, k) : typed[k];
    if (bad || !args.empty() || results > 1) return Usage(kUsage);

    ApplyFactors(c);
    if (auto f = ApplyGears(c)) return Report(*f);
    if (auto f = Calculate(c, k, typedText)) return Report(*f);
    for (const CalcBox& box : CalcBoxes()) std::cout << box.name << "=" << CalcBoxText(c.v, box.k) << "\n";
    return 0;
}
