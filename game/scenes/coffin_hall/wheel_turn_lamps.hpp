#pragma once
// The lamps over a lift wheel: one lit for each turn it has left, none once it is locked.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace vg {
class SpriteRenderer;
}  // namespace vg

namespace veldgrim {

class DrawBridgeWheel;

class WheelTurnLamps : public vg::Component {
  public:
    vg::Ref<DrawBridgeWheel> Wheel;
    std::vector<vg::Ref<vg::SpriteRenderer>> Lamps;

    void Update() override;
};

}  // namespace veldgrim
