/*
 * Registers the component's two fields by name, and has no behaviour of its own.
 */
#include "game/walking/free_movement_collider_controller.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

VG_COMPONENT(FreeMovementColliderController, vg::Component) {
    t.Field("Collider", &FreeMovementColliderController::Collider);
    t.Field("MoveAnimationBoolName", &FreeMovementColliderController::MoveAnimationBoolName);
}

}  // namespace veldgrim
