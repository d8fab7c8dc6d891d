#pragma once
// Repeats its object's sound with a pause before each play, for as long as it stays enabled.
// The effects switch is not consulted: the source's volume decides.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class AudioDelayComponent : public vg::Component {
  public:
    float DelayVariable = 20;

    vg::AudioSource* AudioSource() const { return _AudioSource.Get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    vg::Routine Repeat();

    vg::Ref<vg::AudioSource> _AudioSource;
    vg::RoutineHandle _Repeating;
};

}  // namespace veldgrim
