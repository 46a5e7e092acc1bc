#include "tools/rwtool.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <iomanip>
#include <iostream>

#include "common/ffix.h"
#include "common/numtext.h"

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

bool TakeFlag(ToolArgs& args, const std::string& name) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            args.erase(args.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}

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

int Fail(const std::string& message) {
    std::cerr << message << "\n";
    return 1;
}

int CmdFfix(const ToolArgs& args) {
    if (args.size() != 2) return Usage("ffix VALUE CODE");
    std::cout << Ffix(Val(args[0]), args[1]) << "\n";
    return 0;
}

namespace {

struct CommandEntry {
    const char* name;
    ToolCommand run;
    const char* summary = "";  // one line for --help
};

// Each subsystem adds its commands here.
const CommandEntry kCommands[] = {
    {"ffix", CmdFfix, "a number as a fixed-format field (VALUE CODE)"},
    {"ini", CmdIni, "read a settings file and print what it holds"},
    {"roads", CmdRoads, "print a road of the road database"},
    {"routes", CmdRoutes, "list the stored routes, filtered and sorted"},
    {"trace", CmdTrace, "trace a stored route: its turn listing or track"},
    {"predict", CmdPredict, "predicted speed and times for a distance and climb"},
    {"export", CmdExport, "a stored route as route text for e-mail"},
    {"import", CmdImport, "add a route from route text on standard input"},
    {"picture", CmdPicture, "draw a route's plan or profile into a PNG file"},
    {"gpx", CmdGpx, "a stored route as GPX 1.1 (track and turn cues) for a GPS unit"},
    {"tcx", CmdTcx, "a stored route as a TCX course with turn cues for a bike computer"},
    {"ridelog", CmdRideLog, "list a ride log, filtered by year and keyword"},
    {"calc", CmdCalc, "speed, power and gearing on a steady grade"},
    {"listing", CmdListing, "print a route's listing file"},
    {"sheet", CmdSheet, "print a route sheet into a PDF file"},
    {"import-osm", CmdImportOsm, "build the road database from an OpenStreetMap extract"},
};

int help() {
    std::cout << "usage: rwtool COMMAND [ARGS...]\n\n"
                 "Routewright's calculations without a window. Commands:\n";
    for (const auto& c : kCommands)
        std::cout << "  " << std::left << std::setw(10) << c.name << " " << c.summary << "\n";
    return 0;
}

int run(int argc, char** argv) {
    if (argc < 2) return Usage("COMMAND [ARGS...]");
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) return help();
    ToolArgs args(argv + 2, argv + argc);
    for (const auto& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(args);
    return Usage(std::string("unknown command '") + argv[1] + "'");
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever goes wrong underneath (a working folder that was deleted, memory) ends with a message.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        return Fail(std::string("rwtool: ") + e.what());
    } catch (...) {
        return Fail("rwtool: unexpected failure");
    }
}
