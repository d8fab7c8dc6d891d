/*
 * Narrows the base reaction's condition to the time the hero owns KeyItem, a registered field.
 */
#include "game/scenes/props/door_controller.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

bool DoorController::IsActive() const { return UsableItem::IsActive() && Owned(KeyItem); }

VG_COMPONENT(DoorController, UsableItem) { t.Field("KeyItem", &DoorController::KeyItem); }

}  // namespace veldgrim
