#pragma once
// One of the village's dig spots. Its weight says how close it is to the water: 1 far, 2 next to
// it, 3 the water itself. The dowsing rod reads it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class WaterHole : public vg::Component {
  public:
    static constexpr int kFar = 1;
    static constexpr int kNear = 2;
    static constexpr int kWater = 3;

    int Weight = 0;
    vg::Ref<vg::SceneObject> waterSprite;
    vg::Ref<vg::SceneObject> MudParticleSystem;
    vg::Ref<vg::SceneObject> WaterParticleSystem;
};

}  // namespace veldgrim
