#pragma once
// Ambience that lasts as long as the things making it: once the last of AmbientObjects has been
// taken off the list, every source of AmbientSounds is switched off.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class AudioSource;
}  // namespace vg

namespace veldgrim {

class AmbientSoundControl : public vg::Component {
  public:
    std::vector<vg::Ref<vg::SceneObject>> AmbientObjects;
    std::vector<vg::Ref<vg::AudioSource>> AmbientSounds;

    void RemoveMe(vg::SceneObject* object);

    void Update() override;
};

}  // namespace veldgrim
