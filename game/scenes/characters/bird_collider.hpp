#pragma once
// The bird's perch area: the first time the hero walks under it, the child beside him gets ready
// to hand over what he carries.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class BirdCollider : public vg::Component {
  public:
    static constexpr const char* kReadyMessage = "SetReadyToGive";

    // The child: his trigger area is switched on and he receives kReadyMessage with true.
    vg::Ref<vg::SceneObject> Child;

    void OnTriggerEnter2D(vg::Collider2D& other) override;

  private:
    friend struct BirdColliderDescription;
    bool _Triggered = false;
};

}  // namespace veldgrim
