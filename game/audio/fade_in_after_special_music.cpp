/*
 * Holds the source at 0 while a SpecialMusic instance exists, then raises it by FadeTempo per
 * second. Once the music level is reached, _FadeIn is cleared and Update leaves the source alone.
 */
#include "game/audio/fade_in_after_special_music.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/audio/audio_levels.hpp"
#include "game/audio/music_special.hpp"

namespace veldgrim {

void FadeInAfterSpecialMusic::Awake() { _AudioSource.Reset(GetComponent<vg::AudioSource>()); }

void FadeInAfterSpecialMusic::Update() {
    vg::AudioSource* source = _AudioSource.Get();
    if (!source || !_FadeIn) return;
    if (SpecialMusic::Instance()) {
        source->Volume = 0;
        return;
    }
    // Read again each frame, so a slider moved during the rise shifts the target. With music off
    // the target is 0 and the rise ends at once.
    _TargetVolume = MusicLevel(AudioSettings());
    source->Volume =
        std::min(source->Volume + FadeTempo * GetWorld().GetTime().deltaTime, _TargetVolume);
    // A paused source is left paused.
    if (!source->IsPlaying() && !source->IsPaused()) source->Play();
    if (source->Volume >= _TargetVolume) {
        source->Volume = _TargetVolume;
        Object().SetTag("Music");
        _FadeIn = false;
    }
}

}  // namespace veldgrim

using veldgrim::FadeInAfterSpecialMusic;

VG_COMPONENT(FadeInAfterSpecialMusic, vg::Component) {
    t.Field("FadeTempo", &FadeInAfterSpecialMusic::FadeTempo);
}
