#pragma once
// Counts its time down and from then on keeps asking its animator for the stairs cutscene.
#include "engine/core/component.hpp"

namespace veldgrim {

class BlankiCutsceneStairs : public vg::Component {
  public:
    float timer = 0;

    void Update() override;
};

}  // namespace veldgrim
