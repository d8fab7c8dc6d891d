/*
 * On each enable, plays or stops the object's own source by the music setting; a later change of
 * the setting waits for the next enable.
 */
#include "game/audio/pause_music.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "game/audio/audio_levels.hpp"

namespace veldgrim {

void PauseMusic::OnEnable() {
    vg::AudioSource* source = GetComponent<vg::AudioSource>();
    if (!source) return;
    if (AudioSettings().GetMusicOn())
        source->Play();
    else
        source->Stop();
}

}  // namespace veldgrim

using veldgrim::PauseMusic;

VG_COMPONENT(PauseMusic, vg::Component) {}
