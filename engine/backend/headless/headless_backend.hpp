#pragma once
// No window, no SDL video: input is fed by the input script, frames are kept for screenshots.
#include <cstdint>

#include "engine/backend/backend.hpp"

namespace vg {

class HeadlessBackend : public Backend {
  public:
    bool PumpEvents(World& world) override;
    void Present(const Surface& frame) override;
    bool Present(const DrawList& list) override;
    bool Headless() const override { return true; }

    uint64_t PresentedFrames() const { return presented_; }

  private:
    uint64_t presented_ = 0;
};

}  // namespace vg
