#pragma once
// The hero's footsteps: each footfall of the walk animation plays a clip of the ground he walks on.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace veldgrim {

struct StepDefinition {
    std::string SurfaceName;  // matched against the edge's SurfaceName
    std::vector<vg::AudioClipPtr> Clips;
};

class ChlopekSounds : public vg::Component {
  public:
    // Whose position decides the ground; the parent of this object when not set.
    vg::Ref<vg::SceneObject> PositionObject;
    std::vector<StepDefinition> StepDefinitions;

    // Animation event at each footfall.
    void OnStep();

    void Awake() override;
};

}  // namespace veldgrim
