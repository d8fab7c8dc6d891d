#pragma once
// The lever that lowers the bridge under the hanging cow. It only holds with the mask hung on it;
// without the mask it springs back.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class SpriteRenderer;
}

namespace veldgrim {

class TheCowHangingScript;

class CowLever : public UsableItem {
  public:
    static constexpr const char* kMask = "Mask";
    static constexpr const char* kBridgeEdge = "Edge (8)";
    static constexpr const char* kSound = "LeverSound";
    // When the pull reaches the bottom.
    static constexpr float kPullDelay = 0.5f;

    bool done = false;
    bool usedwithMask = false;
    vg::Ref<vg::SpriteRenderer> Mask;
    vg::Ref<TheCowHangingScript> HangingCow;

    bool IsActive() const override { return !done; }
    // The hero pulls; the lever holds or springs back when the pull reaches the bottom.
    void Use() override;
    void Pulled();

    void Update() override;
};

}  // namespace veldgrim
