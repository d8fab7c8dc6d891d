/*
 * Supplies two overriders of Update, one counting in an integer and one adding up a float, handed
 * out by even and odd index; DoNotOptimize keeps their work from being removed.
 */
#include "bench/opaque_tickers.hpp"

#include <benchmark/benchmark.h>

namespace veldgrim::bench {

namespace {

struct CountingTicker : OpaqueBase {
    int ticks = 0;
    void Update() override {
        ++ticks;
        benchmark::DoNotOptimize(ticks);
    }
};

struct TimedTicker : OpaqueBase {
    float time = 0;
    void Update() override {
        time += 0.016f;
        benchmark::DoNotOptimize(time);
    }
};

}  // namespace

std::unique_ptr<OpaqueBase> MakeOpaqueTicker(int index) {
    if (index % 2 == 0) return std::make_unique<CountingTicker>();
    return std::make_unique<TimedTicker>();
}

}  // namespace veldgrim::bench
