/*
 * Passes the lift's resets and locks to the wheels the hero turns, and turns the decorative ones
 * along with the lift. _Angles holds the running angles of the decorative wheels in the order of
 * _AdditionalWheels, and the tweens both start from it and write to it.
 */
#include "game/puzzles/wheel_lift/wheels_controller.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_wheel.hpp"

namespace veldgrim {

void WheelsController::ResetWheels() {
    for (const vg::Ref<DrawBridgeWheel>& wheel : _MainWheels)
        if (wheel) wheel->ResetCharges();
}

void WheelsController::DisableWheels() {
    for (const vg::Ref<DrawBridgeWheel>& wheel : _MainWheels)
        if (wheel) {
            // Turned back first, so a locked wheel comes to rest at its starting angle.
            wheel->ResetCharges();
            wheel->DisableWheel();
        }
}

void WheelsController::RotateAdditionalWheels(int positionIndex, float speed) {
    // Wheels without an entry yet begin at 0; angles already held are kept.
    _Angles.resize(_AdditionalWheels.size(), 0.0f);
    // Position 3 gives 108 degrees and position 10 a full 360.
    const float target = static_cast<float>(positionIndex) * kDegreesPerPosition;
    for (size_t i = 0; i < _AdditionalWheels.size(); ++i) {
        vg::SceneObject* wheel = _AdditionalWheels[i].Get();
        if (!wheel) continue;
        // Two tweens would otherwise write the same angle against each other.
        vg::Tweens::Kill(*wheel);
        const vg::Ref<vg::SceneObject> turned(wheel);
        const vg::Ref<WheelsController> self(this);
        // The angle is tweened as a number: a rotation read back would lose whole turns.
        vg::Tweens::Of(GetWorld())
            .To([self, i] { return self ? self->_Angles[i] : 0.0f; },
                [self, turned, i](float z) {
                    // The controller or the wheel may be gone while the tween still runs.
                    if (!self || !turned) return;
                    self->_Angles[i] = z;
                    turned->GetTransform().SetLocalEulerAngles({0, 0, z});
                },
                target, speed)
            .SetTarget(wheel)
            .SetAliveCheck([turned] { return static_cast<bool>(turned); });
    }
}

VG_COMPONENT(WheelsController, vg::Component) {
    t.Field("_MainWheels", &WheelsController::_MainWheels);
    t.Field("_AdditionalWheels", &WheelsController::_AdditionalWheels);
}

}  // namespace veldgrim
