#pragma once
// Small finish helpers bound to scene data: a finish area that is open only while a handle is
// gone, and the animation events that hand the hero over to the last scene's container.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class BoxCollider2D;
}  // namespace vg

namespace veldgrim {

class FinishHitBoxActivator : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Handle;

    void Start() override;
    void Update() override;

  private:
    vg::Ref<vg::BoxCollider2D> _Hitbox;
};

class FinishObjectScript : public vg::Component {
  public:
    // The hero leaves his parent (keeping his place) and the fish container plays its end.
    void Happen();
    // The hero joins "FinishContainer", keeping his place.
    void HappenAgain();
};

}  // namespace veldgrim
