#pragma once
// A fish of a shoal drawn at a random depth: behind the scenery or in front of it, with even odds.
#include "engine/core/component.hpp"

namespace veldgrim {

class FishSortingLayerRandomizer : public vg::Component {
  public:
    void Start() override;
};

}  // namespace veldgrim
