#include "tools/rwtool.h"

#include <cstdio>
#include <cstring>
#include <exception>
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
};

// Each subsystem adds its commands here.
const CommandEntry kCommands[] = {
    {"ffix", CmdFfix},
    {"ini", CmdIni},
    {"roads", CmdRoads},
    {"routes", CmdRoutes},
    {"trace", CmdTrace},
    {"predict", CmdPredict},
    {"export", CmdExport},
    {"import", CmdImport},
    {"picture", CmdPicture},
    {"gpx", CmdGpx},
    {"ridelog", CmdRideLog},
    {"calc", CmdCalc},
    {"listing", CmdListing},
    {"sheet", CmdSheet},
};

int run(int argc, char** argv) {
    if (argc < 2) return Usage("COMMAND [ARGS...]");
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
