#pragma once
// The hero's tap input taken away while a finger is on the inventory bar, and given back as it
// was found: a close-up or cutscene that had taken it away keeps it.
#include "engine/core/ref.hpp"

namespace veldgrim {

class PathMover;

class HeroInputHold {
  public:
    void Take(PathMover* mover);
    void GiveBack();
    bool Held() const { return held_; }

  private:
    vg::Ref<PathMover> mover_;
    bool held_ = false;
    bool wasDisabled_ = false;
};

}  // namespace veldgrim
