// The cost of a scene change, headless: from SceneLoader::LoadLevel to the first frame of the new
// scene (cover fade, saves, background parse, activation), for each demo scene of the shipped
// list. Needs the game data: VELDGRIM_DATA_DIR, or a "data" folder above the working directory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/game_data_dir.hpp"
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
