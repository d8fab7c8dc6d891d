#pragma once
// Ambient tracks: two that take turns on request, or a rotation through PossibleClips that moves
// on each time MainSoundSource ends (while music is on), in list or random order.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class AmbientSoundSwitcher : public vg::Component {
  public:
    vg::Ref<vg::AudioSource> Ambient1;
    vg::Ref<vg::AudioSource> Ambient2;
    vg::Ref<vg::AudioSource> SoundToStop1;
    bool activation = true;
    bool ChangesAutomatically = false;
    vg::Ref<vg::AudioSource> MainSoundSource;
    std::vector<vg::AudioClipPtr> PossibleClips;
    bool isRandom = true;

    int LastValue() const { return _LastValue; }

    void SwitchSounds();
    void StopSound();

    void Start() override;
    void Update() override;

  private:
    int NextIndex() const;

    int _LastValue = 0;
};

}  // namespace veldgrim
