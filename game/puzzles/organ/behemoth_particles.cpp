/*
 * Starts a group of effects together and stops them all when one shared countdown runs out.
 */
#include "game/puzzles/organ/behemoth_particles.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/puzzles/organ/particle_effect.hpp"

namespace veldgrim {

void BehemothParticles::Play() {
    for (const vg::Ref<ParticleEffect>& p : AllParticles)
        if (ParticleEffect* effect = p.Get()) effect->Play();
    // Playing again during a show sets the full time anew instead of adding to what is left.
    _Timer = kShowSeconds;
    _Playing = true;
}

// Also ends the countdown, because Update does nothing while _Playing is false. Effects with a
// shorter Duration of their own have hidden by now; those with Duration 0 rely on this call.
void BehemothParticles::StopAll() {
    for (const vg::Ref<ParticleEffect>& p : AllParticles)
        if (ParticleEffect* effect = p.Get()) effect->Stop();
    _Playing = false;
}

void BehemothParticles::Update() {
    if (!_Playing) return;
    _Timer -= GetWorld().GetTime().deltaTime;
    if (_Timer <= 0) StopAll();
}

struct BehemothParticlesDescription {
    static void Describe(vg::TypeBuilder<BehemothParticles>& t) {
        t.Field("AllParticles", &BehemothParticles::AllParticles);
        t.Field("_Timer", &BehemothParticles::_Timer);
        t.Field("_Playing", &BehemothParticles::_Playing);
        t.Method("Play", &BehemothParticles::Play);
    }
};
VG_COMPONENT(BehemothParticles, vg::Component) { BehemothParticlesDescription::Describe(t); }

}  // namespace veldgrim
