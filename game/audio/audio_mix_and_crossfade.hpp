#pragma once
// A one-off change of track: the sound fades out step by step, switches to NextClip and fades
// back in to the volume it had. Steps are physics steps; the switch happens only once.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class AudioMixAndCrossfade : public vg::Component {
  public:
    vg::AudioClipPtr NextClip;
    float CrossFadeRate = 0.01f;
    float FadeInRate = 0.01f;

    void CrossFade();
    bool IsCrossFading() const { return _CrossFade; }
    float Progress() const { return _FadeProg; }

    void Awake() override;
    void FixedUpdate() override;

  private:
    float _OriginalVolume = 1;
    float _FadeProg = 1;
    vg::Ref<vg::AudioSource> _AudioSource;
    bool _CrossFade = false;
    bool _SecondGo = false;  // switched to NextClip: rising again, or done
};

}  // namespace veldgrim
