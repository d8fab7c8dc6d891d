#pragma once
// The animation events of a spider eating the bait by the nest.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class SpiderMainController;

class SpiderEatting : public vg::Component {
  public:
    vg::Ref<SpiderMainController> Controller;
    vg::Ref<vg::SceneObject> Meat;
    vg::Ref<vg::SceneObject> Poison;
    vg::Ref<vg::Collider2D> PoisonCollider;

    void RemoveMeat();
    void GuardOFF();
    void SpiderShouldUpdate();
    void Dead();
};

}  // namespace veldgrim
