/*
 * Small reactions that change an object's active state, its tint or its animator. Some are called
 * from outside by their registered method names, while `ParticleKiller` and `MiscellaneousScript`
 * count frame time in `Update`. References and components are looked up when needed, and a missing
 * one makes the call do nothing.
 */
#include "game/scenes/props/prop_effects.hpp"

#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace veldgrim {

void ParticleSwitch::Play() {
    if (vg::SceneObject* particles = Particles.Get()) particles->SetActive(true);
}

void ParticleSwitch::Stop() {
    if (vg::SceneObject* particles = Particles.Get()) particles->SetActive(false);
}

// Refilled at each enabling, so an object switched on again gets its full `Lifetime`.
void ParticleKiller::OnEnable() { _Left = Lifetime; }

void ParticleKiller::Update() {
    _Left -= GetWorld().GetTime().deltaTime;
    if (_Left <= 0) Object().SetActive(false);
}

// The old tint is kept in `Other`, which is why a second call restores it.
void SwapMaterialHelper::Swap() {
    if (auto* renderer = GetComponent<vg::SpriteRenderer>()) std::swap(renderer->Color, Other);
}

void MiscellanousAnimations::Start() {
    // Only an unset `Target` is filled, so one chosen beforehand is kept.
    if (!Target) Target.Reset(GetComponent<vg::Animator>());
}

void MiscellaneousScript::Update() {
    _Waited += GetWorld().GetTime().deltaTime;
    if (_Waited < Interval) return;
    // The overshoot is dropped: with an `Interval` of 4 and frames of 0.3 s, it fires at 4.2 s and
    // counts from zero again.
    _Waited = 0;
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger(Trigger);
}

VG_COMPONENT(ParticleSwitch, vg::Component) {
    t.Field("Particles", &ParticleSwitch::Particles);
    t.Method("Play", &ParticleSwitch::Play);
    t.Method("Stop", &ParticleSwitch::Stop);
}
VG_COMPONENT(PlayLadderParticles, ParticleSwitch) {}
VG_COMPONENT(BallParticleEnable, ParticleSwitch) {}
VG_COMPONENT(BasketParticleController, ParticleSwitch) {}
VG_COMPONENT(CloudsParticleController, ParticleSwitch) {}
VG_COMPONENT(ParticleKiller, vg::Component) { t.Field("Lifetime", &ParticleKiller::Lifetime); }
VG_COMPONENT(SwapMaterialHelper, vg::Component) {
    t.Field("Other", &SwapMaterialHelper::Other);
    t.Method("Swap", &SwapMaterialHelper::Swap);
}
VG_COMPONENT(MiscellanousAnimations, ExternalAnimationController) {}
VG_COMPONENT(MiscellaneousScript, vg::Component) {
    t.Field("Trigger", &MiscellaneousScript::Trigger);
    t.Field("Interval", &MiscellaneousScript::Interval);
}

}  // namespace veldgrim
