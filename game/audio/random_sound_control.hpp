#pragma once
// A group of variants of one sound on the group's own source; a self-playing group chains
// variants back to back while effects are on.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class RandomSoundControl : public vg::Component {
  public:
    std::vector<vg::AudioClipPtr> Sounds;
    bool SoundMadeByItself = false;

    // One of Sounds drawn uniformly (repeats allowed); none for an empty list.
    vg::AudioClipPtr DrawClip() const;
    // While effects are on: a drawn variant on the own source.
    void PlaySoundRandom();
    void MakeSoundRandom(const std::string& sound);

    void Awake() override;
    void Update() override;

  private:
    vg::Ref<vg::AudioSource> _AudioSource;
};

}  // namespace veldgrim
