/*
 * Command-line entry for rwtool. main runs run inside a catch-all and then checks that standard
 * output was really written. run strips the units option, answers --help and --version, and finds
 * the command in kCommands. It parses that command's usage string into a form that drives the
 * command's help, argument normalising and checking, then calls the command. TakeOption, TakeFlag
 * and TakeDataDir let commands consume their own arguments from the list in place.
 */
#include "tools/rwtool.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iomanip>
#include <iostream>
#include <optional>

#include "common/ffix.h"
#include "common/file_read.h"
#include "common/numtext.h"
#include "common/utf8_text.h"
#include "roads/text_fields.h"
#include "tools/rwtool_args.h"
#include "tools/rwtool_units.h"

// Consumes only the first occurrence of `name` and its value, so later duplicates stay in the
// list. When `name` is last it is removed, `bad` is set and false returned. When absent, `value`
// and `bad` are left as they were.
bool TakeOption(ToolArgs& args, const std::string& name, std::string& value, bool& bad) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) continue;
        if (i + 1 >= args.size()) {
            bad = true;
            args.erase(args.begin() + static_cast<long>(i));
            return false;
        }
        value = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        return true;
    }
    return false;
}

// Removes only the first match.
bool TakeFlag(ToolArgs& args, const std::string& name) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            args.erase(args.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}

// Defaults to "./" and always ends with a slash: "maps" becomes "maps/". A --data with no value
// keeps the default and sets `bad`.
std::string TakeDataDir(ToolArgs& args, bool& bad) {
    std::string dir = ".";
    TakeOption(args, "--data", dir, bad);
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

int Usage(const std::string& text) {
    std::cerr << "usage: rwtool " << text << "\n";
    return 2;
}

// The wording goes through PrintableText before printing, and status 2 marks bad usage.
int UsageError(const std::string& command, const std::string& what) {
    std::cerr << "rwtool " << command << ": " << PrintableText(what) << " (rwtool " << command
              << " --help)\n";
    return 2;
}

// Drops empty lines and lines starting with any listed prefix (rfind at position 0 is a prefix
// test), then joins the rest with newlines.
std::string ToolMessage(const std::string& message) {
    // Lines that tell which window button does what; the tool answers for itself.
    static const char* const kWindowOnly[] = {"YES to exit Routewright",
                                              "You might consider saving",
                                              "Click Retry when ready",
                                              "Yes = ",
                                              "No  = ",
                                              "Cancel = ",
                                              "If ROUTES3.LIB does not exist",
                                              "If RIDELOG.LIB does not exist"};
    std::string out;
    for (const std::string& line : SplitLines(message)) {
        bool windowOnly = false;
        for (const char* w : kWindowOnly) windowOnly = windowOnly || line.rfind(w, 0) == 0;
        if (windowOnly || line.empty()) continue;
        out += (out.empty() ? "" : "\n") + PrintableText(line);
    }
    return out;
}

// Status 1 is an error, as opposed to 2 for bad usage.
int Fail(const std::string& message) {
    std::cerr << ToolMessage(message) << "\n";
    return 1;
}

bool ParseDecimal(const std::string& text, double& out) {
    return ParseNumber(text, out);
}

std::string Quoted(const std::string& text) {
    return "'" + PrintableText(text) + "'";
}

int CmdFfix(const ToolArgs& args) {
    double value = 0;
    // args.at throws std::out_of_range when an argument is missing, which main turns into a
    // failure message.
    if (!ParseDecimal(args.at(0), value))
        return UsageError("ffix", "VALUE " + Quoted(args[0]) + " is not a number");
    // A field width of 0 means the code was not recognised.
    if (FieldWidth(args.at(1)) == 0)
        return UsageError("ffix", "CODE " + Quoted(args[1]) + " is not I1..I10 or Fw.d");
    std::cout << Ffix(value, args[1]) << "\n";
    return 0;
}

namespace {

// One command: its name, the function run, and the help text.
struct CommandEntry {
    const char* name;
    ToolCommand run;
    const char* summary;  // one line for --help
    // ParseUsage turns `usage` into the form that help, NormalizeArgs and CheckArgs use.
    const char* usage;    // the command's arguments; the checks read its options and arguments from it
};

// Each subsystem adds its commands here.
const CommandEntry kCommands[] = {
    {"ffix", CmdFfix, "a number as a fixed-format field (VALUE CODE)", "ffix VALUE CODE"},
    {"ini", CmdIni, "read a settings file and print what it holds", "ini [FILE]"},
    {"roads", CmdRoads, "print a road of the road database", "roads --dump N [--data DIR]"},
    {"routes", CmdRoutes, "list the stored routes, filtered and sorted",
     "routes [--sort mileage|climbing|number] [--reverse] [--road N | --start CODE] [--data DIR]"},
    {"trace", CmdTrace, "trace a stored route: its turn listing or track",
     "trace [--track] NUMBER [--data DIR]"},
    {"predict", CmdPredict, "predicted speed and times for a distance and climb",
     "predict MILES FEET [--pace 0..20] [--rf 0..10|0.50..1.00] [--data DIR]"},
    {"export", CmdExport, "a stored route as route text for e-mail", "export NUMBER [--data DIR]"},
    {"import", CmdImport, "add a route from route text on standard input",
     "import [--number NUM] [--data DIR] < TEXT"},
    {"picture", CmdPicture, "draw a route's plan or profile into a PNG file",
     "picture NUMBER --view plan|profile|bigplan|bigprofile [--size WxH] --out FILE.png [--data DIR]"},
    {"gpx", CmdGpx, "a stored route as GPX 1.1 (track and turn cues) for a GPS unit",
     "gpx NUMBER [--data DIR]"},
    {"tcx", CmdTcx, "a stored route as a TCX course with turn cues for a bike computer",
     "tcx NUMBER [--pace 0..20] [--date YYYY-MM-DD] [--data DIR]"},
    {"ridelog", CmdRideLog, "list a ride log, filtered by year and keyword",
     "ridelog N [--year YYYY] [--keyword WORD] [--pdf FILE] [--data DIR]"},
    {"ridelog-import", CmdRideLogImport, "add rides from bike computer files (GPX, TCX, FIT) to a ride log",
     "ridelog-import N [--bike R|M|X] [--data DIR] FILE|DIR..."},
    {"calc", CmdCalc, "speed, power and gearing on a steady grade",
     "calc [--distance D] [--grade G] [--climb F] [--bike-weight W] [--rider-weight W] [--wind S] "
     "[--bike road|mountain] [--surface 1-4] [--position 1-3] [--drafting 1-3] "
     "[--front T --rear T --diameter D] [--power P | --speed V | --time M]"},
    {"listing", CmdListing, "print a route's listing file", "listing NUMBER [--data DIR]"},
    {"sheet", CmdSheet, "print a route sheet, or the Big window's plan or profile page, into a PDF file",
     "sheet NUMBER --type plan|list|plan-page|profile-page [--listing FILE] --out FILE.pdf [--data DIR]"},
    {"route", CmdRoute, "find the way along the roads between points, as route text",
     "route FROM TO [--via X]... [--prefer short|flat|quiet] [--data DIR]"},
    {"loop", CmdLoop, "propose loops of a distance (and climbing) from a start, as route text",
     "loop START --miles N [--feet M] [--count K] [--data DIR]"},
    {"import-osm", CmdImportOsm, "build the road database from an OpenStreetMap extract",
     "import-osm EXTRACT [--dem DIR] [--bbox W,S,E,N] [--out DIR]"},
};

// Printed by both the general and the per-command help.
const char* const kUnitsHelp =
    "--units metric|imperial (with any command): the figures printed, and those taken (predict's MILES\n"
    "FEET, loop's --miles and --feet, calc's values), in km, metres, km/h, kg and watts, or in miles,\n"
    "feet, mph, pounds and lb-mph; default imperial, whatever the settings file says.\n";

int help() {
    std::cout << "usage: rwtool COMMAND [ARGS...]\n"
                 "       rwtool COMMAND --help | rwtool --help | rwtool --version\n\n"
                 "Routewright's calculations without a window. Commands:\n";
    // Names are padded to 10 columns so the summaries line up.
    for (const auto& c : kCommands)
        std::cout << "  " << std::left << std::setw(10) << c.name << " " << c.summary << "\n";
    std::cout << "\n"
              << kUnitsHelp
              << "\nExit status: 0 done, 1 error (the reason on standard error), 2 bad usage.\n";
    return 0;
}

int commandHelp(const CommandEntry& c, const UsageForm& form) {
    std::string summary = c.summary;
    // The summary gets a capital first letter and a closing period. The --data paragraph appears
    // only when the usage lists --data.
    summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
    std::cout << "usage: rwtool " << c.usage << "\n\n" << summary << ".\n";
    if (form.options.count("--data"))
        std::cout
            << "--data DIR (or --home DIR): the folder holding the region's files; default: the current "
               "folder.\n";
    std::cout << kUnitsHelp << "Exit status: 0 done, 1 error (the reason on standard error), 2 bad usage.\n";
    return 0;
}

int run(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "rwtool: no command given (rwtool --help lists them)\n";
        return 2;
    }
    ToolArgs all(argv + 1, argv + argc);
    // The units option is taken before the command is looked up, so it can appear anywhere. A bad
    // value is reported against the command when the first remaining argument names one.
    if (const std::optional<std::string> badUnits = TakeUnitsOption(all)) {
        for (const auto& c : kCommands)
            if (!all.empty() && all[0] == c.name) return UsageError(c.name, *badUnits);
        std::cerr << "rwtool: " << PrintableText(*badUnits) << " (rwtool --help)\n";
        return 2;
    }
    if (all.empty()) {
        std::cerr << "rwtool: no command given (rwtool --help lists them)\n";
        return 2;
    }
    const std::string name = all[0];
    if (name == "--help" || name == "-h") return help();
    if (name == "--version") {
        std::cout << "rwtool (Routewright) " << RW_VERSION << "\n";
        return 0;
    }
    for (const auto& c : kCommands) {
        if (name != c.name) continue;
        ToolArgs args(all.begin() + 1, all.end());
        const UsageForm form = ParseUsage(c.usage);
        // Help is checked before normalising and checking, so --help works even alongside
        // otherwise bad arguments.
        if (WantsHelp(args, form)) return commandHelp(c, form);
        NormalizeArgs(args, form);
        if (auto what = CheckArgs(args, form)) return UsageError(c.name, *what);
        // Only the arguments after the command name are passed on.
        return c.run(args);
    }
    std::cerr << "rwtool: unknown command " << Quoted(name) << " (rwtool --help lists them)\n";
    return 2;
}

}  // namespace

// Output that did not reach its file or pipe (a full disk, /dev/full, a closed pipe) is a failure, not
// a success with half the text.
int checkedStdout(int status) {
    std::cout.flush();
    if (std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good()) return status;
    // Falls back to EIO when errno was left at 0.
    const int err = errno != 0 ? errno : EIO;
    std::cerr << "rwtool: cannot write to standard output: " << std::strerror(err) << "\n";
    return 1;
}

int main(int argc, char** argv) {
    // Whatever goes wrong underneath (a working folder that was deleted, memory) ends with a message.
    try {
        // Exceptions skip checkedStdout and go straight to Fail with status 1.
        return checkedStdout(run(argc, argv));
    } catch (const std::exception& e) {
        return Fail(std::string("rwtool: ") + e.what());
    } catch (...) {
        return Fail("rwtool: unexpected failure");
    }
}
