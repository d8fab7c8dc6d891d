#pragma once
// The numbered stops of the wheel lift: it carries the lifted object to one of them and tells when
// the object arrived.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BridgeMover : public vg::Component {
  public:
    vg::Event<> OnTransformComplete;
    std::vector<vg::Ref<vg::SceneObject>> _Positions;  // by index, 0 to 10

    // Glides the target to the stop over `speed` seconds; a stop that is not there logs an error
    // and counts as reached at once, so the lift never waits for ever.
    void TransformPosition(vg::SceneObject& target, int positionIndex, float speed);
};

}  // namespace veldgrim
