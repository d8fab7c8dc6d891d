#pragma once
// The medusa's reach: the hero who walks into it is walked back, without a say, to the nearer of
// two safe points.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class OnMedusaTouch : public vg::Component {
  public:
    // Heard as the hero is pushed back, so the player knows the medusa did it.
    static constexpr const char* kSound = "MedusaSound";

    vg::Ref<vg::SceneObject> SafePoint1;
    vg::Ref<vg::SceneObject> SafePoint2;

    void OnTriggerEnter2D(vg::Collider2D& other) override;
};

}  // namespace veldgrim
