#pragma once
// On the raft's building spot: the building animation, started by the hero's hammering, tells the
// river when the raft stands.
#include "engine/core/component.hpp"

namespace veldgrim {

class RaftHelper : public vg::Component {
  public:
    // Animation event at the end of the building.
    void OnRaftConstructionAnim();
};

}  // namespace veldgrim
