// rwgen: writes the example region (roads, start locations, routes, ride logs, settings file) into a data
// directory, or with --capacity a database of the largest size the program holds, for the benchmarks.
//   rwgen [DIR]              (default data/example)
//   rwgen --capacity DIR
//   rwgen --maps DATADIR OUTDIR   (the example region's map tiles, cursors and overview pictures)
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>

#include "common/textfile.h"
#include "tools/rwgen.h"
#include "tools/rwgen_maps.h"
#include "tools/rwgen_routes.h"

namespace {

struct StepEntry {
    const char* name;
    GenStep run;
};

// Steps run in this order; each may use what the ones before it left in the context.
const StepEntry kSteps[] = {
    {"roads", GenRoads},       {"start", GenStart}, {"routes", GenRoutes},
    {"ridelogs", GenRideLogs}, {"ini", GenIni},
};

int usage() {
    std::cerr << "usage: rwgen [DIR] | rwgen --capacity DIR | rwgen --maps DATADIR OUTDIR\n";
    return 2;
}

bool makeDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) std::cerr << "rwgen: cannot create " << dir << ": " << ec.message() << "\n";
    return !ec;
}

}  // namespace

bool WriteGenFile(const GenContext& ctx, const std::string& name, const std::string& text,
                  std::string& error) {
    const Outcome written = WriteFileAtomic(ctx.outDir + name, text);
    if (written.ok()) return true;
    error = "cannot write " + ctx.outDir + name + ": " + written.problem().text;
    return false;
}

namespace {

int run(int argc, char** argv) {
    std::string error;
    if (argc >= 2 && std::strcmp(argv[1], "--capacity") == 0) {
        if (argc != 3) return usage();
        if (!makeDir(argv[2])) return 1;
        if (GenCapacity(argv[2], error) && GenCapacityRoutes(argv[2], error)) return 0;
        std::cerr << "rwgen: " << error << "\n";
        return 1;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--maps") == 0) {
        if (argc != 4) return usage();
        std::string data = argv[2], out = argv[3];
        if (data.back() != '/') data += '/';
        if (out.back() != '/') out += '/';
        if (!makeDir(out)) return 1;
        if (GenMaps(data, out, error)) return 0;
        std::cerr << "rwgen: maps: " << error << "\n";
        return 1;
    }
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) return usage();
    GenContext ctx;
    ctx.outDir = argc == 2 ? argv[1] : "data/example";
    if (ctx.outDir.back() != '/') ctx.outDir += '/';
    if (!makeDir(ctx.outDir)) return 1;
    for (const StepEntry& step : kSteps) {
        if (!step.run(ctx, error)) {
            std::cerr << "rwgen: " << step.name << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        // A generator step found the region it built unsound.
        std::cerr << "rwgen: " << e.what() << "\n";
        return 1;
    }
}
