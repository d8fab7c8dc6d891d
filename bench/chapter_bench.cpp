// The chapter's costs: the start-up from launch to the main menu's first frame, and one frame of
// each scene of the chain headless, with and without drawing it at 1280x720, so the heaviest
// scene shows by comparison. Needs the game data: VELDGRIM_DATA_DIR, or a "data" folder above the
// working directory.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game_launch.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/render/renderer.hpp"
#include "game/puzzles/tentacle/gameloop.hpp"

namespace {

using veldgrim::bench::kFrame;
using veldgrim::bench::Launch;

void BM_StartUpToTheMenusFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto launch = std::make_unique<Launch>(0);
        state.PauseTiming();  // tearing the world down is not part of the start-up
        const bool ok = launch->ok;
        launch.reset();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the menu did not load (is the data folder found?)");
            return;
        }
    }
}
BENCHMARK(BM_StartUpToTheMenusFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg 0: the scene index of the chain; arg 1: 1 to draw every frame at 1280x720.
void BM_ChapterSceneFrame(benchmark::State& state) {
    Launch launch(static_cast<int>(state.range(0)));
    if (!launch.ok) {
        state.SkipWithError("the scene did not load (is the data folder found?)");
        return;
    }
    const bool draw = state.range(1) != 0;
    vg::Renderer& renderer = vg::Renderer::Of(*launch.world);
    launch.world->Step(kFrame);
    for (auto _ : state) {
        launch.world->Step(kFrame);
        if (draw) benchmark::DoNotOptimize(renderer.Render());
    }
}
// 1 the walking demo, 2 the camera demo, 3 the tower, 4 the crates, 5 the river.
BENCHMARK(BM_ChapterSceneFrame)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {0, 1}})
    ->ArgNames({"scene", "draw"})
    ->Unit(benchmark::kMicrosecond);

// The busiest moment of the tentacle escape (scene 21, its last stage: tentacles and debris at
// once) with a tentacle peeking and a piece of debris falling on every one of the five tracks;
// beside BM_ChapterSceneFrame/scene:5, the river. Arg: 1 to draw every frame at 1280x720.
void BM_EscapeBusiestFrame(benchmark::State& state) {
    Launch launch(21);
    vg::World& world = *launch.world;
    auto* loop = launch.ok ? world.FindObjectOfType<veldgrim::Gameloop>() : nullptr;
    vg::SceneObject* hero = world.FindWithTag("Player");
    if (!loop || !hero) {
        state.SkipWithError("the escape did not load (is the data folder found?)");
        return;
    }
    // Endless, and nothing ends it: the stage goes on for as long as the benchmark runs.
    loop->FinalTentaclesAmount = loop->FinalHazardsAmount = 1 << 30;
    if (auto* collider = hero->GetComponent<vg::Collider2D>()) collider->SetEnabled(false);
    while (!loop->StartFinalStage)
        world.Step(kFrame);
    vg::Resources& resources = world.GetResources();
    for (int track = 0; track < veldgrim::Gameloop::kTrackCount; ++track) {
        const float x = -4.8f + 2.4f * static_cast<float>(track);
        if (vg::SceneObject* t = resources.LoadTemplate(loop->TentaclePrefab))
            world.Instantiate(*t).GetTransform().SetPosition({x, -20.0f, 0.0f});
        if (vg::SceneObject* h = resources.LoadTemplate(loop->FallingHazardPrefab))
            world.Instantiate(*h).GetTransform().SetPosition({x, -9.0f, 0.0f});
    }
    const bool draw = state.range(0) != 0;
    vg::Renderer& renderer = vg::Renderer::Of(world);
    world.Step(kFrame);
    for (auto _ : state) {
        world.Step(kFrame);
        if (draw) benchmark::DoNotOptimize(renderer.Render());
    }
}
BENCHMARK(BM_EscapeBusiestFrame)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMicrosecond);

}  // namespace

// The logic frame (no drawing) of the guard's post with `n` more animated clickables in view:
// copies of its bell (sprite, animator, trigger collider, clickable, reaction) shrunk to a tenth
// and spread over the screen in 40 columns and 25 rows, none touching another. Idle pointer, as
// most frames are.
void BM_LogicFrameWithAnimatedClickables(benchmark::State& state) {
    Launch launch(6);
    vg::World& world = *launch.world;
    vg::SceneObject* bell = launch.ok ? world.Find("Bell") : nullptr;
    if (!bell) {
        state.SkipWithError("the guard's post did not load (is the data folder found?)");
        return;
    }
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        const float x = -8.0f + 16.0f * static_cast<float>(i % 40) / 40.0f;
        const float y = -4.0f + 8.0f * static_cast<float>(i / 40) / 25.0f;
        vg::Transform& copy = world.Instantiate(*bell).GetTransform();
        copy.SetPosition({x, y, 0.0f});
        copy.SetLocalScale({0.1f, 0.1f, 1.0f});
    }
    for (int i = 0; i < 3; ++i)
        world.Step(kFrame);
    for (auto _ : state)
        world.Step(kFrame);
    state.counters["clickables"] = static_cast<double>(n);
    state.counters["contacts"] = static_cast<double>(vg::PhysicsWorld2D::Of(world).ContactCount());
}
BENCHMARK(BM_LogicFrameWithAnimatedClickables)
    ->Arg(0)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
