#pragma once
// The animation events of a bird that spits: the spit flies, and where it lands the rat runs.
#include "engine/core/component.hpp"

namespace veldgrim {

class BirdSpits : public vg::Component {
  public:
    static constexpr const char* kRatSound = "RatSound";

    // Fires "Spit" on "Spit".
    void Spit();
    // Fires "Move" on "Rat" and plays "RatSound".
    void SpitOnGround();
};

}  // namespace veldgrim
