#pragma once
// The hero's scoop at the water: the bucket shows filled.
#include "engine/core/component.hpp"

namespace veldgrim {

class GetWaterChlopek : public vg::Component {
  public:
    // Animation event: fires "Appear" on "BucketWithWater".
    void GetWater();
};

}  // namespace veldgrim
