#pragma once
// The aiming cannon's lever: pulled, the barrel fires at the symbol and angle the two control
// panels show. The first target carrying that symbol is hit when the angle is its own too; a
// symbol no target carries is a shot into the sea, and the hero is no soldier. All three hit, the
// attacks end.
#include <vector>

#include "engine/core/ref.hpp"
#include "game/scenes/props/prop_reaction.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class DisableAttacksOnEnd;
class PanelDisplay;
class TargetToFireTo;

struct Target {
    vg::Ref<vg::Animator> TargetAnimator;  // the splash by it, for a shot at the wrong angle
    int MySymbolNum = 0;
    int MyAngleNum = 0;
    bool WasShot = false;
};

class CannonLever : public PropReaction {
  public:
    static constexpr const char* kLeverSound = "LeverSound";
    static constexpr const char* kShotSound = "CannonShotSound";

    std::vector<vg::Ref<TargetToFireTo>> TargetDummys;  // one for each of `MyTargets`
    int SymbolNum = 0;
    vg::Ref<PanelDisplay> SymbolPanel;
    int AngleNum = 0;
    vg::Ref<PanelDisplay> AnglePanel;
    std::vector<Target> MyTargets;
    vg::Ref<vg::SceneObject> CannonBarrel;
    vg::Ref<DisableAttacksOnEnd> AttacksDisabler;

    void Use() override;
    void Refresh();

    // Animation events of the lever.
    void LeverPulled();
    void Shoot();

    bool AchievementFailed() const { return _AchievementFail; }
    bool CheckedFinish() const { return _CheckedFinish; }

  private:
    friend struct CannonLeverDescription;
    bool _CheckedFinish = false;
    bool _AchievementFail = false;
};

}  // namespace veldgrim
