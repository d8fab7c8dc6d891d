#pragma once
// The cage over the cannibal: its falling animation tells the chase that the trap is down.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class CageTrapsCannibal : public vg::Component {
  public:
    static constexpr const char* kTrapMessage = "TrapGoesDown";

    // The chase logic; it receives kTrapMessage.
    vg::Ref<vg::SceneObject> ChaseLogic;

    // Animation event.
    void TrapGoesDown();
};

}  // namespace veldgrim
