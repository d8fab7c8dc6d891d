// Loading a shipped scene file against the bare parse of the same file (read and
// nlohmann::json::parse), measured alternately in one loop so the ratio is taken under the same
// load. "warm_ratio": a world that has loaded the scene before (its templates, sprites and
// materials known); "first_ratio": the first load in a fresh world. Needs the game data:
// VELDGRIM_DATA_DIR, or a "data" folder above the working directory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/game_data_dir.hpp"
#include "bench/launch.hpp"
#include "engine/core/scene_manager.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using veldgrim::bench::Launch;

// The busiest files of the chapter and the menu.
const char* const kScenes[] = {"main_menu", "spider_cave", "guard_post",
                               "river",     "pipes",       "escape_stage3"};

double BareParseMs(const std::filesystem::path& file) {
    const auto t0 = Clock::now();
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    benchmark::DoNotOptimize(nlohmann::json::parse(text));
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double LoadMs(vg::World& world, const std::filesystem::path& file, bool& ok) {
    const auto t0 = Clock::now();
    ok = world.Scenes().LoadSceneFile(file) && ok;
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void BM_ShippedSceneLoadToBareParse(benchmark::State& state) {
    const std::filesystem::path file = veldgrim::bench::GameDataDir() / "scenes" /
                                       (std::string(kScenes[state.range(0)]) + ".json");
    Launch warm(0);  // the menu, as a run starts
    bool ok = warm.ok;
    LoadMs(*warm.world, file, ok);
    double warmMs = 0, firstMs = 0, parseMs = 0;
    for (auto _ : state) {
        parseMs += BareParseMs(file);
        warmMs += LoadMs(*warm.world, file, ok);
        state.PauseTiming();
        {
            Launch fresh(0);
            ok = fresh.ok && ok;
            state.ResumeTiming();
            firstMs += LoadMs(*fresh.world, file, ok);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    if (!ok) {
        state.SkipWithError("a load failed (is the data folder found?)");
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["parse_ms"] = parseMs / n;
    state.counters["warm_ms"] = warmMs / n;
    state.counters["first_ms"] = firstMs / n;
    state.counters["warm_ratio"] = warmMs / parseMs;
    state.counters["first_ratio"] = firstMs / parseMs;
    state.SetLabel(kScenes[state.range(0)]);
}
BENCHMARK(BM_ShippedSceneLoadToBareParse)
    ->DenseRange(0, static_cast<int>(std::size(kScenes)) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
