#pragma once
// Holds the window loop to the display's refresh. A frame whose present waited for vsync has
// used its period already and goes on at once; a frame that showed nothing new (or a display
// without vsync) sleeps out the rest of its period instead of spinning.
#include <chrono>

namespace vg::app {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int refreshHz);
    // Marks the start of a frame.
    void StartFrame() { start_ = Clock::now(); }
    // Sleeps until the frame's period is over.
    void FinishFrame() const;
    Clock::duration Period() const { return period_; }

  private:
    Clock::duration period_;
    Clock::time_point start_ = Clock::now();
};

}  // namespace vg::app
