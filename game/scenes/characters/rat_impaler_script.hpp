#pragma once
// The animation event of the broom's thrust: the rat is impaled, the cat notices.
#include "engine/core/component.hpp"

namespace veldgrim {

class RatImpalerScript : public vg::Component {
  public:
    // Enables the trigger area of "CatChecker", fires "RatImpaled" on "Cat" and "DesolateRat" on
    // "Rat".
    void Impale();
};

}  // namespace veldgrim
