/*
 * Turns argument-free calls into messages to the objects above, and keeps MovementEnabled in step
 * with the last enable or disable sent. The switch method reads that flag to choose the opposite,
 * while the root motion pair leaves it untouched.
 */
#include "game/walking/hero/chlopek_movement_enable.hpp"

#include "engine/core/fields.hpp"
#include "game/core/helpers/game_log.hpp"

namespace veldgrim {

void ChlopekMovementEnable::Relay(const char* message) {
    Log::Print(message);
    // A hierarchy without a listener is accepted, so the flag set by the callers says what was
    // sent, not that a mover obeyed.
    Object().SendMessageUpwards(message, {}, vg::MessageOptions::DontRequireReceiver);
}

void ChlopekMovementEnable::EnableCharacterMovement() {
    Relay("EnableMovement");
    MovementEnabled = true;
}

void ChlopekMovementEnable::DisableCharacterMovement() {
    Relay("DisableMovement");
    MovementEnabled = false;
}

void ChlopekMovementEnable::SwitchCharacterMovementEnable() {
    if (MovementEnabled)
        DisableCharacterMovement();
    else
        EnableCharacterMovement();
}

// PathMover has a method of this name, which ignores a second start while root motion runs.
void ChlopekMovementEnable::StartRootMotion() { Relay("StartRootMotionOnMover"); }

void ChlopekMovementEnable::StopRootMotion() { Relay("StopRootMotionOnMover"); }

VG_COMPONENT(ChlopekMovementEnable, vg::Component) {
    t.Field("check", &ChlopekMovementEnable::check);
    t.Field("MovementEnabled", &ChlopekMovementEnable::MovementEnabled);
    t.Method("EnableCharacterMovement", &ChlopekMovementEnable::EnableCharacterMovement);
    t.Method("DisableCharacterMovement", &ChlopekMovementEnable::DisableCharacterMovement);
    t.Method("SwitchCharacterMovementEnable",
             &ChlopekMovementEnable::SwitchCharacterMovementEnable);
    t.Method("StartRootMotion", &ChlopekMovementEnable::StartRootMotion);
    t.Method("StopRootMotion", &ChlopekMovementEnable::StopRootMotion);
}

}  // namespace veldgrim
