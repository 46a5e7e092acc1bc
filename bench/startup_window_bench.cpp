// A program start to its painted main window, as a rider waits for it: a new process, Qt starting, the
// settings read and the window painted, over a capacity-sized home (2000 entries, 1500 routes, the
// example's settings, start locations and ride logs). Beside it, the floor: a new process showing a
// plain Qt main window with a menu bar, in the same run. Both exit at their window's first paint; each
// reports its processor time beside the wall time.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The example home with the capacity database in place of its roads and routes, removed at the end.
class CapacityHome {
  public:
    CapacityHome() : dir_(fs::temp_directory_path() / ("rw-bench-home-" + std::to_string(getpid()))) {
        const fs::path capacity(RW_CAPACITY_DATA);
        if (!fs::exists(capacity / "ROADS3b.LIB")) return;
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(RW_EXAMPLE_DATA))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), dir_ / entry.path().filename());
        for (const char* name : {"ROADS3a.LIB", "ROADS3b.LIB", "ROUTES3.LIB"})
            fs::copy_file(capacity / name, dir_ / name, fs::copy_options::overwrite_existing);
        ready_ = true;
    }
    ~CapacityHome() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    bool Ready() const { return ready_; }
    std::string Path() const { return dir_.string() + "/"; }

  private:
    fs::path dir_;
    bool ready_ = false;
};

// Runs the probe with one argument; its exit status, or -1 when it could not be started. `cpuSeconds`
// gains the child's processor time, user and system: on a busy machine the wall time mostly measures
// the other processes.
int RunProbe(const std::string& argument, double& cpuSeconds) {
    std::string program = RW_STARTUP_PROBE, arg = argument;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) return -1;
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void StartBench(benchmark::State& state, const std::string& argument) {
    double cpuSeconds = 0;
    for (auto _ : state) {
        if (RunProbe(argument, cpuSeconds) != 0) {
            state.SkipWithError("the probe did not reach its first paint");
            return;
        }
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_StartToPaintedMainWindow(benchmark::State& state) {
    static const CapacityHome home;
    if (!home.Ready()) {
        state.SkipWithError("no capacity database (rwgen --capacity)");
        return;
    }
    StartBench(state, home.Path());
}

void BM_StartToPaintedBareQtWindow(benchmark::State& state) {
    StartBench(state, "bare");
}

// Real time: the time is the child's, not this process's.
BENCHMARK(BM_StartToPaintedMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartToPaintedBareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
