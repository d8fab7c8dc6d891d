#pragma once
// The hero's idle fidgets: after a number of plain idle loops one fidget plays, then plain idle
// again; taps step through the idle variants.
#include "engine/core/component.hpp"

namespace vg {
class Animator;
}

namespace veldgrim {

class IdleAnimsScript : public vg::Component {
  public:
    int MyIdleAnim = 0;
    int MaxIdleAnim = 1;
    bool reset = false;
    bool animsNotActive = false;
    bool NoIdleAnims = false;
    int IdleTriggerCount = 0;
    float ResetTimer = 0;
    bool CanInterrupt = false;

    // Animation event at the end of each plain idle loop.
    void AddIdleCount();
    // Animation event of the idle animations: whether a tap may cut them short.
    void ToggleInterrupt() { CanInterrupt = !CanInterrupt; }
    // Every accepted tap steps to the next idle variant.
    void MyIdleAnimsAdd();

    bool IdleAnimsEnabled() const { return _IdleAnimsEnabled; }
    int IdleCount() const { return _IdleCount; }

    void Start() override;
    void Update() override;

  private:
    friend struct IdleAnimsScriptDescription;
    vg::Animator* FindAnimator() const;
    void SetNoIdleAnims(bool value) const;

    bool _IdleAnimsEnabled = false;
    int _IdleCount = 0;
    float _Timer = 0;
    bool _TimeToReset = false;
};

}  // namespace veldgrim
