#pragma once
// The animation events of the creature that eats the flies a skeleton throws.
#include "engine/core/component.hpp"

namespace veldgrim {

class FliesEater : public vg::Component {
  public:
    static constexpr const char* kFliesTag = "Flies";

    // Destroys the first object tagged "Flies".
    void EatFlies();
    // The skeleton stops throwing ("ThrowFlies" false on "SkeletonTorso") and the flies fall
    // silent.
    void SkeletonStopThrowing();
};

}  // namespace veldgrim
