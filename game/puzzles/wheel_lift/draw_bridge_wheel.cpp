/*
 * Lets the hero spend a wheel's turns to move the lift. Use asks the controller for the hero's
 * action, sends it the step in Movement and turns the wheel, and the end of the last turn starts
 * the shake. The wheels controller calls ResetCharges and DisableWheel when the lift is back at 0
 * or has reached the top. Start must run first, as it stores the resting angle and fills the
 * turns.
 */
#include "game/puzzles/wheel_lift/draw_bridge_wheel.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/sequence.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_controller.hpp"

namespace veldgrim {

void DrawBridgeWheel::Start() {
    _StartingAngle = GetTransform().LocalEulerAngles().z;
    _ChargeLeft = Charges;
}

void DrawBridgeWheel::Use() {
    DrawBridgeController* controller = Controller.Get();
    // A tap during a travel is dropped whole: no action, no sound, no turn spent.
    if (!controller || controller->IsMoving()) return;
    UsableItem::Use();
    // The action is chosen for the height before this step, and it runs even when no turn is left.
    HandToHero(controller->FindTriggerName(), kSound);
    if (_ChargeLeft <= 0) return;
    controller->UpdatePosition(Movement);
    --_ChargeLeft;
    const float turned = GetTransform().LocalEulerAngles().z + kTurnAngle;
    vg::Tweens::LocalRotate(Object(), {0, 0, turned}, kTurnTime)
        .SetEase(vg::Ease::InOutBack)
        .OnComplete([self = vg::Ref<DrawBridgeWheel>(this)] {
            // Checked when the rotation ends, so the shake does not begin while the wheel is still
            // turning.
            if (self && self->_ChargeLeft == 0) self->ShakeMe();
        });
}

void DrawBridgeWheel::ShakeMe() {
    if (Shakers.size() < 3 || !ReturnPos) return;
    vg::SequenceHandle shake = vg::Tweens::Of(GetWorld()).CreateSequence();
    // Three moves of 0.05 seconds and one of 0.02 back make 0.17 seconds in all; an empty point is
    // skipped.
    for (size_t i = 0; i < 3; ++i)
        if (Shakers[i])
            shake.Append(
                vg::Tweens::Move(Object(), Shakers[i]->GetTransform().Position(), kShakeStep));
    shake.Append(vg::Tweens::Move(Object(), ReturnPos->GetTransform().Position(), kShakeReturn));
}

// The wheel turns back to where it started; its turns are all there again.
void DrawBridgeWheel::ResetCharges() {
    // The count is full again at once, while the rotation back takes 0.3 seconds.
    _ChargeLeft = Charges;
    vg::Tweens::LocalRotate(Object(), {0, 0, _StartingAngle}, kResetTime)
        .SetEase(vg::Ease::InOutBack);
}

bool DrawBridgeWheel::Locked() const {
    // _MyCollider may still be empty before DisableWheel has looked it up, so the component is
    // searched for; a wheel without a collider counts as unlocked.
    const vg::Collider2D* area = _MyCollider ? _MyCollider.Get() : GetComponent<vg::Collider2D>();
    return area && !area->Enabled();
}

void DrawBridgeWheel::DisableWheel() {
    if (!_MyCollider) _MyCollider.Reset(GetComponent<vg::Collider2D>());
    if (vg::Collider2D* area = _MyCollider.Get()) area->SetEnabled(false);
}

struct DrawBridgeWheelDescription {
    static void Describe(vg::TypeBuilder<DrawBridgeWheel>& t) {
        using C = DrawBridgeWheel;
        t.Field("Movement", &C::Movement);
        t.Field("Charges", &C::Charges);
        t.Field("Controller", &C::Controller);
        t.Field("Shakers", &C::Shakers);
        t.Field("ReturnPos", &C::ReturnPos);
        t.Field("_ChargeLeft", &C::_ChargeLeft);
        t.Field("_MyCollider", &C::_MyCollider);
        t.Method("Use", &C::Use);
        t.Method("ResetCharges", &C::ResetCharges);
        t.Method("DisableWheel", &C::DisableWheel);
        t.Method("ShakeMe", &C::ShakeMe);
    }
};

VG_COMPONENT(DrawBridgeWheel, UsableItem) { DrawBridgeWheelDescription::Describe(t); }

}  // namespace veldgrim
