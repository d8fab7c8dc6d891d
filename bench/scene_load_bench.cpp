// The cost of a scene change, headless: from SceneLoader::LoadLevel to the first frame of the new
// scene (cover fade, saves, background parse, activation), for each demo scene of the shipped
// list. Needs the game data: VELDGRIM_DATA_DIR, or a "data" folder above the working directory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/game_data_dir.hpp"
#include "bench/game_launch.hpp"
#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "game/flow/scene_loader.hpp"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

struct GameRun {
    fs::path saveDir = fs::temp_directory_path() / ("veldgrim-bench-" + std::to_string(::getpid()));
    std::shared_ptr<vg::Preferences> prefs = std::make_shared<vg::Preferences>(saveDir);
    std::unique_ptr<vg::World> world;

    GameRun() {
        vg::log::SetMinimumLevel(vg::log::Level::Error);
        vg::WorldConfig config;
        config.dataDir = veldgrim::bench::GameDataDir();
        world = std::make_unique<vg::World>(config);
        world->SetService(prefs);
        world->Scenes().LoadSceneList(config.dataDir / "scenes.json");
        world->Step(kFrame);
        world->Scenes().LoadSceneNow(0);
        world->Step(kFrame);
    }
    ~GameRun() {
        world.reset();
        std::error_code ec;
        fs::remove_all(saveDir, ec);
    }
};

void BM_LoadLevelToFirstFrame(benchmark::State& state) {
    GameRun run;
    const int scene = static_cast<int>(state.range(0));
    if (scene >= run.world->Scenes().SceneCount()) {
        state.SkipWithError("scene not in the list (is the data folder found?)");
        return;
    }
    long long frames = 0;
    for (auto _ : state) {
        veldgrim::SceneLoader::LoadLevel(scene);
        veldgrim::SceneLoader* loader = veldgrim::SceneLoader::Instance();
        // The loader is done on the frame the new scene activates, which is its first frame.
        while (loader->IsLoading()) {
            run.world->Step(kFrame);
            ++frames;
        }
    }
    if (run.world->Scenes().ActiveSceneIndex() != scene) state.SkipWithError("the load failed");
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

// 1 the walking demo, 2 the camera demo, 3 the tower, 4 the crates, 5 the river, 39 the last
// scene.
BENCHMARK(BM_LoadLevelToFirstFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(39)
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

using veldgrim::bench::Launch;

// Read and parsed only: the floor under loading the same file.
nlohmann::json ParseFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return nlohmann::json::parse(in);
}

// A shipped scene file loaded into the game's world (read, built, activated) beside a bare parse
// of the same file, alternately in one loop. Warm (arg 1 = 0): the same world loads it again and
// again, its templates and assets cached; first (1): a fresh world each time, so templates,
// sprites and animators are read for the first time. The previous copy is unloaded untimed.
void BM_ShippedSceneLoadToParseRatio(benchmark::State& state) {
    static const char* const kFiles[] = {"main_menu.json", "guard_post.json", "organ.json",
                                         "pipes.json"};
    const bool first = state.range(1) != 0;
    auto launch = std::make_unique<Launch>(-1);
    const fs::path file = launch->data / "scenes" / kFiles[state.range(0)];
    state.SetLabel(file.filename().string());
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::milli> load{0}, parse{0};
    for (auto _ : state) {
        state.PauseTiming();
        if (first) {
            launch.reset();
            launch = std::make_unique<Launch>(-1);
        } else if (vg::Scene* old = launch->world->ActiveScene()) {
            launch->world->UnloadScene(*old);
        }
        state.ResumeTiming();
        auto t0 = Clock::now();
        const bool ok = launch->world->Scenes().LoadSceneFile(file);
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(ParseFile(file));
        auto t2 = Clock::now();
        if (!ok) {
            state.SkipWithError("the load failed (is the data folder found?)");
            return;
        }
        load += t1 - t0;
        parse += t2 - t1;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load.count() / n;
    state.counters["parse_ms"] = parse.count() / n;
    state.counters["ratio"] = parse.count() > 0 ? load.count() / parse.count() : 0;
}
BENCHMARK(BM_ShippedSceneLoadToParseRatio)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"file", "first"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
