/*
 * Polls the time scale each frame and mirrors it onto the source of the same object, which is
 * looked up on first use and then cached.
 */
#include "game/audio/pause_audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

vg::AudioSource* PauseAudio::AudioSource() {
    if (!_AudioSource) _AudioSource.Reset(GetComponent<vg::AudioSource>());
    return _AudioSource.Get();
}

void PauseAudio::Update() {
    vg::AudioSource* source = AudioSource();
    if (!source) return;
    if (GetWorld().GetTime().timeScale == 0) {
        source->Pause();
        _IsPaused = true;
    } else if (_IsPaused) {
        // Reached only after a pause made here, so a source this component never held is left
        // alone.
        source->UnPause();
        _IsPaused = false;
    }
}

}  // namespace veldgrim

using veldgrim::PauseAudio;

VG_COMPONENT(PauseAudio, vg::Component) {}
