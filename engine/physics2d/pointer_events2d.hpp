#pragma once
// Pointer events on colliders through the main camera, dispatched in the Input phase.
//
// The collider under the pointer is the nearest one (PhysicsWorld2D::OverlapPoint) at the point
// where the pointer's ray through the main camera meets the plane z = 0, among the layers of
// LayerMask::kDefaultRaycastLayers, triggers included. Each frame, in this order:
//   Exit to the collider the pointer left, Enter to the one it came onto, Over to the one it is
//   on (the entering frame included); Down on a press; on a release Up to the collider that was
//   pressed, wherever the pointer is, then Click if it is still over that collider.
// Events go to the enabled components of the collider's object. While the blocking predicate
// holds (a widget has the pointer) no collider counts as under the pointer: the hovered one gets
// its Exit, presses reach nothing, and a release still gives the pressed collider its Up. A press
// and a release go by where each happened, asked of the predicate for that moment.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/ref.hpp"
#include "engine/physics2d/pointer_moment.hpp"

namespace vg {

class World;
class Collider2D;
class PhysicsWorld2D;

class PointerEvents2D {
  public:
    PointerEvents2D(World& world, PhysicsWorld2D& physics) : world_(world), physics_(physics) {}

    void SetBlocked(std::function<bool(PointerMoment)> blocked) { blocked_ = std::move(blocked); }
    void Dispatch();

  private:
    Collider2D* ColliderUnder(glm::vec2 screen) const;
    // The collider under the pointer at that moment of the frame, none while a widget has it.
    Collider2D* ColliderAt(PointerMoment moment) const;

    World& world_;
    PhysicsWorld2D& physics_;
    std::function<bool(PointerMoment)> blocked_;
    Ref<Collider2D> hovered_;
    Ref<Collider2D> pressed_;
};

}  // namespace vg
