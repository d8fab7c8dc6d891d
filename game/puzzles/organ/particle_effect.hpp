#pragma once
// A particle effect of the organ scene: a picture of specks (dust, sparks) whose own animation
// does the falling or the drifting. Playing it shows the picture from the start of its
// animation; it hides again after `Duration` seconds, or when stopped when `Duration` is 0.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class ParticleEffect : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Visual;
    float Duration = 1.5f;
    // Played by name when the effect starts; may be empty.
    std::string Sound;

    void Play();
    void Stop();
    bool IsPlaying() const;

    void Update() override;

  private:
    friend struct ParticleEffectDescription;
    float _Left = 0;
};

}  // namespace veldgrim
