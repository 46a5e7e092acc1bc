#include <iostream>
#include <optional>

#include "calc/calculator.h"
#include "common/numtext.h"
#include "common/settings.h"
#include "tools/rwtool.h"
#include "tools/rwtool_units.h"

namespace {

int BadUsage(const std::string& what) {
    return UsageError("calc", what);
}

// A whole number lo..hi given with `name`; the message naming it when it is outside or not a number.
std::optional<std::string> TakeWhole(ToolArgs& args, const std::string& name, int lo, int hi, int& out,
                                     bool& bad) {
    std::string text;
    if (!TakeOption(args, name, text, bad)) return std::nullopt;
    long n = 0;
    if (!ParseInt(text, n) || n < lo || n > hi)
        return name + " " + Quoted(text) + " is not a whole number from " + Digits(lo) + " to " + Digits(hi);
    out = static_cast<int>(n);
    return std::nullopt;
}

// An option group's choice 1..last.
std::optional<std::string> TakeChoice(ToolArgs& args, const std::string& name, int last, int& choice,
                                      bool& bad) {
    return TakeWhole(args, name, 1, last, choice, bad);
}

// Teeth within the scroll bar's ends (either order).
std::optional<std::string> TakeTeeth(ToolArgs& args, const std::string& name, const ScrollSetting& bar,
                                     int& teeth, bool& bad) {
    return TakeWhole(args, name, std::min(bar.min, bar.max), std::max(bar.min, bar.max), teeth, bad);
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
        if (bike != "road" && bike != "mountain")
            return BadUsage("--bike " + Quoted(bike) + " is not road or mountain");
        c.friction.bike = bike == "road" ? kBikeRoad : kBikeMountain;
    }
    for (const auto& what : {TakeChoice(args, "--surface", 4, c.friction.surface, bad),
                             TakeChoice(args, "--position", 3, c.friction.position, bad),
                             TakeChoice(args, "--drafting", 3, c.friction.drafting, bad),
                             TakeTeeth(args, "--front", c.gears.t1, c.gears.t1.value, bad),
                             TakeTeeth(args, "--rear", c.gears.t2, c.gears.t2.value, bad)})
        if (what) return BadUsage(*what);
    double number = 0;
    if (TakeOption(args, "--diameter", c.diameterText, bad) && !ParseDecimal(c.diameterText, number))
        return BadUsage("--diameter " + Quoted(c.diameterText) + " is not a number");

    // Each given value is in its box as if typed. The calculation is that of a typed speed, time or
    // climbing, else of the power.
    std::string typed[kCalcValueCount];
    int results = 0;
    for (const TypedValue& t : kTyped) {
        std::string& text = typed[t.k];
        if (!TakeOption(args, t.option, text, bad)) continue;
        // The window reads letters in a box as 0; a command line that says "abc" means something else.
        if (!ParseDecimal(text, number))
            return BadUsage(std::string(t.option) + " " + Quoted(text) + " is not a number");
        float& value = c.v[static_cast<size_t>(t.k)];
        if (auto e = ReadQuantity(text, value)) return Report({"Calculations", *e});
        // Typed in the tool's units (km, metres, kg, km/h, watts in metric); the model keeps its own.
        if (const auto measure = QuantityMeasure(t.k))
            value = static_cast<float>(StoredFromTool(*measure, value));
        if (t.k == kQPower || t.k == kQSpeed || t.k == kQTime) ++results;
    }
    int k = kQPower;
    for (int q : {kQClimb, kQTime, kQSpeed})
        if (!typed[q].empty()) k = q;
    const std::string typedText = typed[k].empty() ? CalcBoxText(c.v, k, ToolUnits()) : typed[k];
    if (results > 1) return BadUsage("give only one of --power, --speed and --time");

    ApplyFactors(c);
    if (auto f = ApplyGears(c)) return Report(*f);
    if (auto f = Calculate(c, k, typedText, ToolUnits())) return Report(*f);
    for (const CalcBox& box : CalcBoxes())
        std::cout << box.name << "=" << CalcBoxText(c.v, box.k, ToolUnits()) << "\n";
    return 0;
}
