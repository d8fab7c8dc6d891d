#pragma once
// Sounds called for by animation events, with the effect's name as the event's argument.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class SoundMaker : public vg::Component {
  public:
    bool PlayedSound = false;
    vg::Ref<vg::SceneObject> MySound;
    bool IContainMySound = false;
    bool RandomPitch = false;
    float Pitch1 = 1;
    float Pitch2 = 1;

    // The named effect through the scene's audio controller, at a random pitch when asked.
    void MakeSound(const std::string& sound);
    void MakeSoundRandom(const std::string& sound);
    // While effects are on: MySound, unless it already plays; its own sound always restarts.
    void PlayMySound();
    // Only the first call ever counts, even one made while effects were off.
    void PlayMySoundOnce();
    // While effects are on: the named object's source at its current volume.
    void PlaySomeSound(const std::string& Sound);
    void StopSound(const std::string& Sound);

    void Start() override;

  private:
    vg::AudioSource* SourceOf(const std::string& name) const;
};

}  // namespace veldgrim
