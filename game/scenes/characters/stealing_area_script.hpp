#pragma once
// The area by the guarded chest: it knows whether the hero stands in it.
#include "engine/core/component.hpp"

namespace veldgrim {

class StealingAreaScript : public vg::Component {
  public:
    bool ChlopekIsHere = false;

    void OnTriggerEnter2D(vg::Collider2D& other) override;
    void OnTriggerExit2D(vg::Collider2D& other) override;
};

}  // namespace veldgrim
