#pragma once
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class ChlopekIsDie;

// The checkpoint a death restarts from: the hero's collider entering it records it on the death
// handler, with the camera position kept in its first child.
class CheckPoint : public vg::Component {
  public:
    vg::Ref<ChlopekIsDie> Chlop;

    void OnTriggerEnter2D(vg::Collider2D& other) override;
};

}  // namespace veldgrim
