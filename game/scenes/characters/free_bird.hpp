#pragma once
// The animation events of the bird set free: its tail flies off, and the hero stands watching.
#include "engine/core/component.hpp"

namespace veldgrim {

class FreeBird : public vg::Component {
  public:
    // Fires "Free" on "BirdTail".
    void BirdToFreedom();
    // Takes the hero's input.
    void Stop();
};

}  // namespace veldgrim
