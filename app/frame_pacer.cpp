#include "app/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace vg::app {

namespace {
// A little short of the refresh, so a present that waited for vsync never also sleeps: the
// sleep only takes over where nothing else paces the loop.
constexpr double kShareOfRefresh = 0.97;
}  // namespace

FramePacer::FramePacer(int refreshHz)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(kShareOfRefresh / std::clamp(refreshHz, 24, 500)))) {}

void FramePacer::FinishFrame() const { std::this_thread::sleep_until(start_ + period_); }

}  // namespace vg::app
