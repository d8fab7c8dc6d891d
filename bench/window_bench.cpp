// The game in a real window (needs a display: run under Xvfb without one): one drawn frame at
// 3840 x 2160 against a quarter of a 120 Hz frame, and the CPU an idle scene takes against a few
// percent of one core. Both print their ratio to the budget ("of_budget": at most 1 holds it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/runner.hpp"
#include "bench/game_data_dir.hpp"
#include "bench/game_launch.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/render/renderer.hpp"

namespace {

using veldgrim::bench::kFrame;
using veldgrim::bench::Launch;

constexpr double kFrameBudgetSeconds = 0.25 / 120.0;
constexpr double kIdleBudgetShareOfACore = 0.05;

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Arg: the scene index (1 the walking demo, 21 the escape's last stage). Every frame is painted
// and shown, changed or not. "frame_cpu_ms" is the game's own thread; "process_cpu_ms" adds
// every thread of the process, which on a machine without a GPU includes the software GL
// driver's drawing threads.
void BM_WindowFrameAt4K(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run -s \"-screen 0 3840x2160x24\")");
        return;
    }
    std::string error;
    vg::WindowSettings settings;
    settings.size = {3840, 2160};
    settings.vsync = false;  // the frame's own cost, not the wait for the display
    auto backend = vg::SdlBackend::Open(settings, &error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    Launch launch(static_cast<int>(state.range(0)), backend->DrawableSize());
    if (!launch.ok) {
        state.SkipWithError("the scene did not load (is the data folder found?)");
        return;
    }
    vg::World& world = *launch.world;
    world.App().SetHeadless(false);
    vg::Renderer& renderer = vg::Renderer::Of(world);
    auto frame = [&] {
        backend->PumpEvents(world);
        world.Step(kFrame);
        backend->Invalidate();
        backend->Present(renderer.Record());
    };
    for (int i = 0; i < 10; ++i)
        frame();  // pictures on the GPU, the interface laid out
    const double thread0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
    const double process0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state)
        frame();
    const double frames = double(state.iterations());
    const double threadCpu = (Seconds(CLOCK_THREAD_CPUTIME_ID) - thread0) / frames;
    const double processCpu = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - process0) / frames;
    state.counters["frame_cpu_ms"] = threadCpu * 1e3;
    state.counters["process_cpu_ms"] = processCpu * 1e3;
    state.counters["of_budget"] = threadCpu / kFrameBudgetSeconds;
    state.counters["process_of_budget"] = processCpu / kFrameBudgetSeconds;
    const glm::ivec2 size = backend->DrawableSize();
    state.SetLabel(backend->RendererName() + " " + std::to_string(size.x) + "x" +
                   std::to_string(size.y));
}
BENCHMARK(BM_WindowFrameAt4K)
    ->Arg(1)
    ->Arg(21)
    ->ArgName("scene")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();  // the frame's CPU is small beside its wall time on a software GL driver

// Arg: the scene index (1 the walking demo, 7 the spiders' cave, whose flies and spiders move in
// every frame). The program's own window loop, left alone for four seconds (its start included,
// so the share is if anything too high). "cpu_share_of_a_core" is the whole process, the
// software GL driver's threads included; "game_thread_share" the game's own thread.
void BM_IdleInAScene(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::filesystem::path saveDir = std::filesystem::temp_directory_path() /
                                          ("veldgrim-idle-bench-" + std::to_string(::getpid()));
    double share = 0, gameShare = 0;
    for (auto _ : state) {
        vg::app::Options options;
        options.saveDir = saveDir;
        options.dataDir = veldgrim::bench::GameDataDir();
        options.scene = static_cast<int>(state.range(0));
        options.seconds = 4.0;
        options.logLevel = "error";
        vg::app::Runner runner(options);
        if (!runner.Setup()) {
            state.SkipWithError("the scene did not load (is the data folder found?)");
            break;
        }
        const double wall0 = Seconds(CLOCK_MONOTONIC);
        const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double thread0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
        runner.Run();
        const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
        share = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / wall;
        gameShare = (Seconds(CLOCK_THREAD_CPUTIME_ID) - thread0) / wall;
    }
    std::error_code ec;
    std::filesystem::remove_all(saveDir, ec);
    state.counters["cpu_share_of_a_core"] = share;
    state.counters["of_budget"] = share / kIdleBudgetShareOfACore;
    state.counters["game_thread_share"] = gameShare;
    state.counters["game_thread_of_budget"] = gameShare / kIdleBudgetShareOfACore;
}
BENCHMARK(BM_IdleInAScene)
    ->Arg(1)
    ->Arg(7)
    ->ArgName("scene")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
