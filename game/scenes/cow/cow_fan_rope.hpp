#pragma once
// The rope the cow hangs by: pulled once, it slackens so the cow can be cut down.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace veldgrim {

class TheCowHangingScript;

class CowFanRope : public UsableItem {
  public:
    // When the hero's hand reaches the rope.
    static constexpr float kPullDelay = 0.5f;

    vg::Ref<TheCowHangingScript> HangingCow;

    bool IsActive() const override { return !_Pulled; }
    void Use() override;
    void Pulled();

  private:
    friend struct CowFanRopeDescription;
    bool _Pulled = false;
};

}  // namespace veldgrim
