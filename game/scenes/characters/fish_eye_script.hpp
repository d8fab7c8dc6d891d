#pragma once
// The eye the knife is stuck in: once the knife is pulled out the eye goes with it.
#include "engine/core/component.hpp"

namespace veldgrim {

class FishEyeScript : public vg::Component {
  public:
    // Animation event.
    void KnifeGone();
};

}  // namespace veldgrim
