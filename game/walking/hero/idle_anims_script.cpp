/*
 * Counts finished idle loops and opens or blocks the fidgets through the animator's NoIdleAnims
 * bool. AddIdleCount raises the count and restarts a timer; Update returns everything to the
 * blocked state when that timer reaches ResetTimer. MyIdleAnimsAdd is separate from the count and
 * cycles the IdleAnimInt variant.
 */
#include "game/walking/hero/idle_anims_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

vg::Animator* IdleAnimsScript::FindAnimator() const {
    if (auto* own = GetComponent<vg::Animator>()) return own;
    return GetComponentInParent<vg::Animator>(true);
}

void IdleAnimsScript::SetNoIdleAnims(bool value) const {
    if (auto* animator = FindAnimator()) animator->SetBool("NoIdleAnims", value);
}

void IdleAnimsScript::Start() { SetNoIdleAnims(true); }

void IdleAnimsScript::AddIdleCount() {
    // The field switches the counting off; it is not the animator bool of the same name, which
    // SetNoIdleAnims writes.
    if (NoIdleAnims) return;
    // The first call after the fidgets were opened blocks them again and is not counted itself.
    if (_IdleAnimsEnabled) {
        _IdleAnimsEnabled = false;
        _IdleCount = 0;
        SetNoIdleAnims(true);
        return;
    }
    _TimeToReset = true;
    _Timer = 0;
    // With a trigger count of 3 the third call opens the fidgets and the fourth blocks them; 0 and
    // 1 both open them on the first.
    if (++_IdleCount >= IdleTriggerCount) {
        _IdleAnimsEnabled = true;
        SetNoIdleAnims(false);
    }
}

void IdleAnimsScript::Update() {
    if (!_TimeToReset) return;
    _Timer += GetWorld().GetTime().deltaTime;
    // Every counted loop sets the timer back to zero, so ResetTimer has to outlast one loop for a
    // count above 1 to build up.
    if (_Timer < ResetTimer) return;
    _IdleCount = 0;
    _Timer = 0;
    _IdleAnimsEnabled = false;
    _TimeToReset = false;
    SetNoIdleAnims(true);
}

void IdleAnimsScript::MyIdleAnimsAdd() {
    if (animsNotActive) return;
    // MaxIdleAnim is itself a valid variant: with 2 the steps run 0, 1, 2, 0. A set reset flag
    // holds the current variant for one call, except at the maximum, which wraps regardless.
    if (MyIdleAnim >= MaxIdleAnim)
        MyIdleAnim = 0;
    else if (!reset)
        ++MyIdleAnim;
    if (auto* animator = FindAnimator()) animator->SetInteger("IdleAnimInt", MyIdleAnim);
    reset = false;
}

struct IdleAnimsScriptDescription {
    static void Describe(vg::TypeBuilder<IdleAnimsScript>& t) {
        t.Field("MyIdleAnim", &IdleAnimsScript::MyIdleAnim);
        t.Field("MaxIdleAnim", &IdleAnimsScript::MaxIdleAnim);
        t.Field("reset", &IdleAnimsScript::reset);
        t.Field("animsNotActive", &IdleAnimsScript::animsNotActive);
        t.Field("NoIdleAnims", &IdleAnimsScript::NoIdleAnims);
        t.Field("IdleTriggerCount", &IdleAnimsScript::IdleTriggerCount);
        t.Field("ResetTimer", &IdleAnimsScript::ResetTimer);
        t.Field("CanInterrupt", &IdleAnimsScript::CanInterrupt);
        t.Field("_IdleAnimsEnabled", &IdleAnimsScript::_IdleAnimsEnabled);
        t.Field("_IdleCount", &IdleAnimsScript::_IdleCount);
        t.Field("_Timer", &IdleAnimsScript::_Timer);
        t.Field("_TimeToReset", &IdleAnimsScript::_TimeToReset);
        t.Method("AddIdleCount", &IdleAnimsScript::AddIdleCount);
        t.Method("ToggleInterrupt", &IdleAnimsScript::ToggleInterrupt);
        t.Method("MyIdleAnimsAdd", &IdleAnimsScript::MyIdleAnimsAdd);
    }
};

using veldgrim::IdleAnimsScript;
VG_COMPONENT(IdleAnimsScript, vg::Component) { IdleAnimsScriptDescription::Describe(t); }

}  // namespace veldgrim
