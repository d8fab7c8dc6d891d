#pragma once
// Starts its object's sound when the object comes up, or keeps it quiet while effects are off.
#include "engine/core/component.hpp"

namespace veldgrim {

class SoundOffChecker : public vg::Component {
  public:
    void Awake() override;
};

}  // namespace veldgrim
