#pragma once
// Music that waits, silent, while special music plays, then rises to the music level and from
// then on answers the music switch and slider like any "Music" object.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class FadeInAfterSpecialMusic : public vg::Component {
  public:
    float FadeTempo = 1;

    bool IsWaiting() const { return _FadeIn; }

    void Awake() override;
    void Update() override;

  private:
    vg::Ref<vg::AudioSource> _AudioSource;
    bool _FadeIn = true;
    float _TargetVolume = 0;
};

}  // namespace veldgrim
