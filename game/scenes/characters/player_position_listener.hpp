#pragma once
// A stretch of the cave floor: the hero walking onto it tells the nest which spider to show.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class SpiderMainController;

class PlayerPositionListener : public vg::Component {
  public:
    vg::Ref<SpiderMainController> SpiderController;
    int MyPlayerPos = 0;

    void Update() override;
    void OnTriggerEnter2D(vg::Collider2D& other) override;
};

}  // namespace veldgrim
