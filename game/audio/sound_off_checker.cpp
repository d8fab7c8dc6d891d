/*
 * Decides once, in Awake, from the effects setting; toggling the setting later neither starts nor
 * stops the source through this component.
 */
#include "game/audio/sound_off_checker.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "game/audio/audio_levels.hpp"

namespace veldgrim {

void SoundOffChecker::Awake() {
    vg::AudioSource* source = GetComponent<vg::AudioSource>();
    if (!source) return;
    if (AudioSettings().GetSoundFXOn())
        source->Play();
    else
        source->Stop();
}

}  // namespace veldgrim

using veldgrim::SoundOffChecker;

VG_COMPONENT(SoundOffChecker, vg::Component) {}
