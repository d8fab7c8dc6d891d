/*
 * Delays a target's reaction to a hit. Shot only arms a timer; Update counts it down and then, in
 * one go, triggers both animators, sets the fill's flag, hides the particles and marks the target
 * as shot.
 */
#include "game/scenes/cannon/target_to_fire_to.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_controller.hpp"

namespace veldgrim {

void TargetToFireTo::Shot() {
    _Armed = true;
    // Another hit during the countdown starts it again from the full _Cooldown.
    _Timer = _Cooldown;
}

void TargetToFireTo::Update() {
    if (!_Armed) return;
    _Timer -= GetWorld().GetTime().deltaTime;
    // With a cooldown of 0.2 and frames of 0.15, the first frame leaves 0.05 and the second goes
    // below zero and reacts.
    if (_Timer > 0) return;
    // Disarmed first, so the reaction runs once per countdown.
    _Armed = false;
    for (const vg::Ref<vg::Animator>& animator : {Animator1, Animator2})
        if (vg::Animator* a = animator.Get()) a->SetTrigger("Shot");
    if (FillScript* fill = Fill.Get()) fill->FillSmoked = true;
    for (const vg::Ref<vg::SceneObject>& particle : Particles)
        if (vg::SceneObject* p = particle.Get()) p->SetActive(false);
    WasShot = true;
    AudioController::MakeSound(kSound);
}

VG_COMPONENT(FillScript, vg::Component) { t.Field("FillSmoked", &FillScript::FillSmoked); }

struct TargetToFireToDescription {
    static void Describe(vg::TypeBuilder<TargetToFireTo>& t) {
        using C = TargetToFireTo;
        t.Field("Animator1", &C::Animator1);
        t.Field("Animator2", &C::Animator2);
        t.Field("Fill", &C::Fill);
        t.Field("Particles", &C::Particles);
        t.Field("_Cooldown", &C::_Cooldown);
        t.Field("WasShot", &C::WasShot);
        t.Method("Shot", &C::Shot);
    }
};

VG_COMPONENT(TargetToFireTo, vg::Component) { TargetToFireToDescription::Describe(t); }

}  // namespace veldgrim
