#pragma once
// A creature woken by an animation event: it starts moving and starts its sound.
#include "engine/core/component.hpp"

namespace veldgrim {

class CateStarter : public vg::Component {
  public:
    // Animation event: fires "Start" on its animator and enables its sound source.
    void StartCate();
};

}  // namespace veldgrim
