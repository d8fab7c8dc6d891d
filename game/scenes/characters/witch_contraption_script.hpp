#pragma once
// The animation events of the witch's contraption: it comes up out of the water, and when it is
// ready the rat attacks and the broom can be taken.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class WitchContraptionScript : public vg::Component {
  public:
    static constexpr const char* kSound = "OutOfWater";

    vg::Ref<vg::Collider2D> Broom;

    void OutOfWater();
    // Fires "Attack" on "Rat" and lets the broom take taps.
    void WtchreadyToEat();
};

}  // namespace veldgrim
