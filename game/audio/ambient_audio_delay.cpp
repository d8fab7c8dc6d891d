/*
 * Adds up frame time until it passes the current delay, then plays the source and draws the next
 * delay.
 */
#include "game/audio/ambient_audio_delay.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void AmbientAudioDelay::Start() {
    _AudioSource.Reset(GetComponent<vg::AudioSource>());
    if (vg::AudioSource* source = _AudioSource.Get()) source->Loop = false;
}

void AmbientAudioDelay::Update() {
    // The timer keeps its value while this is off, so the wait resumes where it stopped.
    if (!UpdateMe) return;
    _Timer += GetWorld().GetTime().deltaTime;
    if (_Timer <= _DelayCurrent) return;
    if (vg::AudioSource* source = _AudioSource.Get()) source->Play();
    _Timer = 0;
    // With DelayVariable at 60 the next delay lies between 24 and 60.
    _DelayCurrent = GetWorld().App().RandomRange(0.4f * DelayVariable, DelayVariable);
}

}  // namespace veldgrim

using veldgrim::AmbientAudioDelay;

VG_COMPONENT(AmbientAudioDelay, vg::Component) {
    t.Field("DelayVariable", &AmbientAudioDelay::DelayVariable);
    t.Field("UpdateMe", &AmbientAudioDelay::UpdateMe);
}
