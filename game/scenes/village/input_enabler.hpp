#pragma once
// The end of a rod walk: the first thing to step into its area gives the hero his controls back,
// opens the spout found there for digging and sets the rod's edges to the rod-carrying walk.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class InputEnabler : public vg::Component {
  public:
    static constexpr const char* kSpout = "WaterSpout";
    static constexpr const char* kRodWalk = "WandWalk";
    static constexpr float kHeroSpeed = 2;

    vg::Ref<vg::SceneObject> WaterRod;

    void OnTriggerEnter2D(vg::Collider2D& other) override;
};

}  // namespace veldgrim
