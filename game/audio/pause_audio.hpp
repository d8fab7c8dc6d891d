#pragma once
// Holds its object's sound while the game is paused (time scale 0) and lets it go on after.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class PauseAudio : public vg::Component {
  public:
    bool IsPaused() const { return _IsPaused; }
    vg::AudioSource* AudioSource();

    void Update() override;

  private:
    bool _IsPaused = false;
    vg::Ref<vg::AudioSource> _AudioSource;
};

}  // namespace veldgrim
