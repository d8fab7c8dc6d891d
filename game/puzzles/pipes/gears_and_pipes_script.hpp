#pragma once
// A gear, lever or pipe section of the gear-driven pipes. The hero uses a control; a section that
// is switched turns by its animation and, at the end of it, reports whether it now stands right.
// A control that `IsUsable` only animates the parts it turns, not itself.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"

namespace vg {
class Animator;
class Collider2D;
}  // namespace vg

namespace veldgrim {

class PipeChecker;

class GearsAndPipesScript : public UsableItem {
  public:
    static constexpr const char* kSwitchedTrigger = "Switched";
    static constexpr const char* kTurnSound = "PipeTurnSound";
    static constexpr const char* kLeverPull = "PickMed";
    static constexpr const char* kLeverPush = "PushLow";

    bool RightPosition = false;
    std::string AnimType;  // the hero's trigger for using it
    bool IsUsable = false;
    bool Lever = false;
    std::vector<vg::Ref<GearsAndPipesScript>> MyGears;
    bool DeSyncMe = false;
    vg::Ref<vg::Collider2D> MyCollider;
    bool CheckMe = false;
    bool Clickable = false;

    void Use() override;
    // The control's animation event: turns every part in MyGears.
    void Switch();
    // The section's animation events in its end positions.
    void MarkCorrect() { RightPosition = true; }
    void MarkIncorrect() { RightPosition = false; }
    // Turns this part, unless it only drives others.
    void SwitchPart();

    PipeChecker* Checker() const { return _Checker.Get(); }

    void Start() override;
    void Update() override;

  private:
    friend struct GearsAndPipesScriptDescription;
    vg::Ref<vg::Animator> _MyAnimator;
    vg::Ref<PipeChecker> _Checker;
};

}  // namespace veldgrim
