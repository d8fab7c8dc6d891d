#pragma once
// The shrine's trumpet: blown once every fill space it needs has been used and the skull rack is
// tuned, it sets the organ playing for a while; before that the hero only shrugs.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
}  // namespace vg

namespace veldgrim {

class BasicPickupItemScript;
class SkullSlotsContainer;

class TrumpetPlayableScript : public UsableItem {
  public:
    static constexpr const char* kOrganSoundObject = "PipeWorkingSound";
    static constexpr const char* kShacklesObject = "Shackles";
    static constexpr const char* kStartSound = "OrganStartSound";

    std::vector<vg::Ref<BasicPickupItemScript>> RequiredItems;
    vg::Ref<SkullSlotsContainer> SkullTuner;
    bool Check = false;
    bool CheckTwo = false;
    float SecondTimer = 0;
    float PlayTime = 0;
    vg::Ref<vg::Animator> OrganPlay;
    bool EverythingPrepared = false;
    vg::Ref<vg::SceneObject> OrganSound;
    float Timer = 0;
    float DelayOfPlay = 2.0f;

    // Whether every fill space has been used and the rack is tuned.
    bool Ready() const;

    void Use() override;
    void Start() override;
    void Update() override;
};

}  // namespace veldgrim
