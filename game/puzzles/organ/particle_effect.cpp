/*
 * Shows a picture for a set time and hides it again, with an optional sound at the start. Play
 * fills the countdown, Update drains it, and Stop hides the picture and clears it.
 */
#include "game/puzzles/organ/particle_effect.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/puzzles/scene_sound.hpp"

namespace veldgrim {

// Without a picture nothing starts, not even the sound.
void ParticleEffect::Play() {
    vg::SceneObject* visual = Visual.Get();
    if (!visual) return;
    // Coming back active sends the specks' animation back to its start.
    visual->SetActive(false);
    visual->SetActive(true);
    // A Duration of 0 leaves the countdown at zero, which Update ignores, so the picture stays
    // until Stop is called.
    _Left = Duration;
    if (!Sound.empty()) PlaySceneSound(GetWorld(), Sound);
}

void ParticleEffect::Stop() {
    if (vg::SceneObject* visual = Visual.Get()) visual->SetActive(false);
    _Left = 0;
}

// Asks for the picture's own active flag rather than the countdown, so an effect with no time
// limit also counts as playing.
bool ParticleEffect::IsPlaying() const {
    const vg::SceneObject* visual = Visual.Get();
    return visual && visual->ActiveSelf();
}

void ParticleEffect::Update() {
    if (_Left <= 0 || !IsPlaying()) return;
    _Left -= GetWorld().GetTime().deltaTime;
    if (_Left <= 0) Stop();
}

struct ParticleEffectDescription {
    static void Describe(vg::TypeBuilder<ParticleEffect>& t) {
        t.Field("Visual", &ParticleEffect::Visual);
        t.Field("Duration", &ParticleEffect::Duration);
        t.Field("Sound", &ParticleEffect::Sound);
        t.Method("Play", &ParticleEffect::Play);
        t.Method("Stop", &ParticleEffect::Stop);
    }
};
VG_COMPONENT(ParticleEffect, vg::Component) { ParticleEffectDescription::Describe(t); }

}  // namespace veldgrim
