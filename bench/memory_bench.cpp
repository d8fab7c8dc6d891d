// Resident memory of each scene of the chain, headless: the scene is loaded and run for a second
// in a child process, which reports its peak resident set and how much it grew from the child's
// start (the game's set-up and the scene).
// The heaviest scene shows by comparison. Needs the game data (see game_data_dir.hpp).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/game_launch.hpp"

namespace {

using veldgrim::bench::kFrame;
using veldgrim::bench::Launch;

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when missing.
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return 0;
}

struct Resident {
    long peakKiB = 0;
    long growthKiB = 0;
    bool ok = false;
};

Resident MeasureScene(int scene) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        Resident r;
        {
            const long before = StatusKiB("VmRSS");
            Launch launch(scene);
            for (int i = 0; i < 60; ++i)
                launch.world->Step(kFrame);
            r.ok = launch.ok;
            r.peakKiB = StatusKiB("VmHWM");
            r.growthKiB = StatusKiB("VmRSS") - before;
        }
        const bool written = ::write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    Resident r;
    if (child < 0 || ::read(fds[0], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) r = {};
    ::close(fds[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return r;
}

void BM_ResidentMemoryOfScene(benchmark::State& state) {
    Resident r;
    for (auto _ : state)
        r = MeasureScene(static_cast<int>(state.range(0)));
    if (!r.ok) {
        state.SkipWithError("the scene did not load (is the data folder found?)");
        return;
    }
    state.counters["peak_rss_mib"] = static_cast<double>(r.peakKiB) / 1024.0;
    state.counters["game_mib"] = static_cast<double>(r.growthKiB) / 1024.0;
}
// Every built scene of the chain.
BENCHMARK(BM_ResidentMemoryOfScene)
    ->DenseRange(0, 10)
    ->DenseRange(19, 21)
    ->Arg(39)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
