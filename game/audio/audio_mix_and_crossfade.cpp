/*
 * Changes the track in two phases: CrossFade arms it, then FixedUpdate lowers _FadeProg to 0,
 * swaps the clip and raises it to 1.
 */
#include "game/audio/audio_mix_and_crossfade.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"

namespace veldgrim {

void AudioMixAndCrossfade::Awake() { _AudioSource.Reset(GetComponent<vg::AudioSource>()); }

void AudioMixAndCrossfade::CrossFade() {
    vg::AudioSource* source = _AudioSource.Get();
    // _SecondGo is not cleared after the switch, so later calls are ignored too.
    if (!source || _CrossFade || _SecondGo) return;
    _OriginalVolume = source->Volume;
    _CrossFade = true;
}

void AudioMixAndCrossfade::FixedUpdate() {
    vg::AudioSource* source = _AudioSource.Get();
    if (!_CrossFade || !source) return;
    if (!_SecondGo) {
        // Clamping makes the exact comparison with 0 valid. At a rate of 0.01 the fall takes about
        // 100 steps.
        _FadeProg = std::max(_FadeProg - CrossFadeRate, 0.0f);
        if (_FadeProg == 0) {
            source->Clip = NextClip;
            source->Play();
            _SecondGo = true;
        }
    } else {
        _FadeProg = std::min(_FadeProg + FadeInRate, 1.0f);
        if (_FadeProg == 1) _CrossFade = false;
    }
    // Scales the saved volume: 0.8 at progress 0.5 gives 0.4. Volumes set elsewhere during the
    // fade are overwritten.
    source->Volume = _OriginalVolume * _FadeProg;
}

}  // namespace veldgrim

using veldgrim::AudioMixAndCrossfade;

VG_COMPONENT(AudioMixAndCrossfade, vg::Component) {
    t.Field("NextClip", &AudioMixAndCrossfade::NextClip);
    t.Field("CrossFadeRate", &AudioMixAndCrossfade::CrossFadeRate);
    t.Field("FadeInRate", &AudioMixAndCrossfade::FadeInRate);
    t.Method("CrossFade", &AudioMixAndCrossfade::CrossFade);
}
