/*
 * Runs a routine that waits DelayVariable seconds, plays the source and starts over. Awake caches
 * the source, enabling starts the routine, and disabling stops it through the stored handle.
 */
#include "game/audio/audio_delay_component.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"

namespace veldgrim {

void AudioDelayComponent::Awake() { _AudioSource.Reset(GetComponent<vg::AudioSource>()); }

void AudioDelayComponent::Start() {
    // A looping clip would run on through the wait, leaving no pause to hear.
    if (vg::AudioSource* source = _AudioSource.Get()) source->Loop = false;
}

void AudioDelayComponent::OnEnable() { _Repeating = StartRoutine(Repeat()); }

void AudioDelayComponent::OnDisable() { StopRoutine(_Repeating); }

vg::Routine AudioDelayComponent::Repeat() {
    while (Object().ActiveInHierarchy()) {
        co_await vg::WaitSeconds{DelayVariable};
        if (vg::AudioSource* source = _AudioSource.Get()) source->Play();
        // Gives up a frame per round, even with a delay of 0.
        co_await vg::NextFrame{};
    }
}

}  // namespace veldgrim

using veldgrim::AudioDelayComponent;

VG_COMPONENT(AudioDelayComponent, vg::Component) {
    t.Field("DelayVariable", &AudioDelayComponent::DelayVariable);
}
