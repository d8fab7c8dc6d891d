#pragma once
// Bounds the area a character swims in freely (on the object named "FreeMovementCollider").
#include <string>

#include "engine/core/component.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"

namespace veldgrim {

class FreeMovementColliderController : public vg::Component {
  public:
    vg::Ref<vg::PolygonCollider2D> Collider;
    std::string MoveAnimationBoolName = "Move";
};

}  // namespace veldgrim
