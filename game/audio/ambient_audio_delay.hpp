#pragma once
// Plays its object's sound at once, then again and again after random pauses of between 40 and
// 100 per cent of DelayVariable.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class AmbientAudioDelay : public vg::Component {
  public:
    float DelayVariable = 60;
    bool UpdateMe = true;

    float CurrentDelay() const { return _DelayCurrent; }

    void Start() override;
    void Update() override;

  private:
    float _Timer = 0;
    float _DelayCurrent = 0;
    vg::Ref<vg::AudioSource> _AudioSource;
};

}  // namespace veldgrim
