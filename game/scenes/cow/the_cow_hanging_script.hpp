#pragma once
// The cow hanging over the contraption: once its rope is slack and the bridge under it is ready,
// the knife cuts it down and the walking cow takes over.
#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class AudioSource;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class CowWalks;

class TheCowHangingScript : public UsableItem {
  public:
    static constexpr const char* kKnife = "Knife";
    static constexpr const char* kContraptionSound = "CowContraptionSound";
    static constexpr const char* kCutSound = "CutRopeSound";
    static constexpr float kFadePerSecond = 0.5f;

    bool ishanging = true;
    bool bridgeready = false;
    bool freed = false;
    bool done = false;
    vg::Ref<CowWalks> TheCow;
    vg::Ref<vg::Collider2D> CowCollider;

    bool IsActive() const override;
    void Use() override;
    // The hero's cut reached the rope.
    void FreeCow();

    void Update() override;

  private:
    friend struct TheCowHangingScriptDescription;
    vg::AudioSource* ContraptionSound() const;
    float _PitchTimer = 0.0f;
};

}  // namespace veldgrim
