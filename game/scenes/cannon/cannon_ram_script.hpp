#pragma once
// The old cannon itself: the ramrod clears its barrel, which opens the muzzle for a ball and the
// touch hole for the tinder; its shot's events tell the tentacles what hit them. A double load
// shot before any single one makes the hero a cannoneer.
#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace veldgrim {

class CameraForcedMovement;

class CannonRamScript : public PropReaction {
  public:
    static constexpr const char* kSound = "RamSound";
    static constexpr const char* kHitSound = "TentacleSound1";  // the monster's cry when hit

    vg::Ref<CameraForcedMovement> CamMover;
    vg::Ref<vg::SceneObject> ShotParticles;
    vg::Ref<vg::SceneObject> item;  // the touch hole, opened by the ram
    bool inramposition = true;
    bool rammedcannon = false;

    bool IsActive() const override;
    void Use() override;

    // Animation events of the cannon.
    void Position1() { inramposition = true; }
    void Position2() { inramposition = false; }
    void ShotaBall();
    void ParticlesShot();

    bool AchievementFailed() const { return _AchievementFail; }

  private:
    friend struct CannonRamScriptDescription;
    bool _AchievementFail = false;
};

}  // namespace veldgrim
