#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/tween/tween_manager.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One frame of n running float tweens (endless yoyo loops, so none finish mid-run).
// The cost of a frame has to grow linearly with n.
void BM_TweenFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    vg::TweenManager manager;
    for (float& value : values) {
        manager.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetLoops(vg::kInfiniteLoops, vg::LoopType::Yoyo);
    }
    manager.Update(0.0f, 0.0f);  // takes them in and reads their start values
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// n tweens made, run to completion and removed in one frame: the cost of short-lived tweens
// such as fades that a frame starts and ends.
void BM_TweenCreateAndFinish(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    vg::TweenManager manager;
    for (auto _ : state) {
        for (float& value : values) {
            manager.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.0f);
        }
        manager.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenCreateAndFinish)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
