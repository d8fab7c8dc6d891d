#pragma once
// The skeleton that throws flies: each throw makes a swarm under it from its template.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class SkeletonFlyThrow : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Flies;

    // Animation event.
    void FliesThrow();
};

}  // namespace veldgrim
