/*
 * Turns wheel steps into lift travels and follows them to the end. A request changes
 * _CurrentPosition, HandleChange brings it into range and starts the mover, and the mover's
 * arrival event leads to BackToIdle, which records the stop in _LastPosition. There it is decided
 * whether the lift rests, goes back to 0 or is complete. The arrival listener is added in OnEnable
 * and removed in OnDisable.
 */
#include "game/puzzles/wheel_lift/draw_bridge_controller.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "game/puzzles/wheel_lift/bridge_mover.hpp"
#include "game/puzzles/wheel_lift/wheels_controller.hpp"

namespace veldgrim {

// A lift that starts above 0 counts as already standing there, so no travel is due.
void DrawBridgeController::Start() { _LastPosition = _CurrentPosition; }

void DrawBridgeController::OnEnable() {
    if (BridgeMover* mover = _BridgeMover.Get())
        _Arrival = mover->OnTransformComplete.Add([this] { BackToIdle(); });
}

void DrawBridgeController::OnDisable() {
    if (BridgeMover* mover = _BridgeMover.Get(); mover && _Arrival)
        mover->OnTransformComplete.Remove(_Arrival);
    _Arrival = 0;
}

void DrawBridgeController::UpdatePosition(int delta) {
    _CurrentPosition += delta;
    HandleChange();
}

void DrawBridgeController::SetPosition(int value) {
    _CurrentPosition = value;
    HandleChange();
}

void DrawBridgeController::HandleChange() {
    // Position 2 with a step of -5 gives -3 and then 3; -12 becomes 12 and goes on to the upper
    // limit.
    if (_CurrentPosition < 0) {
        _CurrentPosition = -_CurrentPosition;
        HandleChange();
        return;
    }
    if (_CurrentPosition > kTopPosition) {
        _CurrentPosition = kTopPosition;
        HandleChange();
        _ResetPuzzle = true;
        return;
    }
    if (_CurrentPosition != _LastPosition) {
        _IsMoving = true;
        if (WheelsController* wheels = _WheelsController.Get())
            wheels->RotateAdditionalWheels(_CurrentPosition, kTravelTime);
        if (!_IsAnimated) {
            // Marked before the call because a missing stop reports arrival at once, and
            // BackToIdle must be able to clear the mark.
            _IsAnimated = true;
            if (BridgeMover* mover = _BridgeMover.Get())
                mover->TransformPosition(Object(), _CurrentPosition, kTravelTime);
        }
    }
    // Met at the end of a reset: BackToIdle has recorded 0 and asks for 0 again, so the wheels get
    // their turns back only once the lift is down.
    if (_CurrentPosition == 0 && _LastPosition == 0) {
        if (WheelsController* wheels = _WheelsController.Get()) wheels->ResetWheels();
        _ResetPuzzle = false;
        _IsMoving = false;
    }
}

void DrawBridgeController::BackToIdle() {
    _IsMoving = false;
    // Must be cleared before HandleChange below, which would otherwise not send the mover back to
    // 0.
    _IsAnimated = false;
    _LastPosition = _CurrentPosition;
    if (_ResetPuzzle) {
        _CurrentPosition = 0;
        HandleChange();
    }
    // The reset above has already put _CurrentPosition to 0, so a lift on its way back is not
    // completed.
    if (_CurrentPosition == kTopPosition && _LastPosition == kTopPosition) {
        if (WheelsController* wheels = _WheelsController.Get()) wheels->DisableWheels();
        _IsCompleted = true;
    }
}

std::string DrawBridgeController::FindTriggerName() const {
    std::vector<AnimationTrigger> byHeight = _AnimationTriggers;
    // Highest limit first, so the first one not above the position wins: with limits 0, 4 and 8,
    // position 5 takes 4. A copy is sorted, which leaves the field's own order alone.
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [](const AnimationTrigger& a, const AnimationTrigger& b) {
                         return a.HeightLimit > b.HeightLimit;
                     });
    for (const AnimationTrigger& record : byHeight)
        if (record.HeightLimit <= _CurrentPosition) return record.TriggerName;
    return "";
}

VG_RECORD(AnimationTrigger) {
    t.Field("HeightLimit", &AnimationTrigger::HeightLimit);
    t.Field("TriggerName", &AnimationTrigger::TriggerName);
}

struct DrawBridgeControllerDescription {
    static void Describe(vg::TypeBuilder<DrawBridgeController>& t) {
        using C = DrawBridgeController;
        t.Field("_CurrentPosition", &C::_CurrentPosition);
        t.Field("_IsMoving", &C::_IsMoving);
        t.Field("_IsAnimated", &C::_IsAnimated);
        t.Field("_ResetPuzzle", &C::_ResetPuzzle);
        t.Field("_IsCompleted", &C::_IsCompleted);
        t.Field("_WheelsController", &C::_WheelsController);
        t.Field("_BridgeMover", &C::_BridgeMover);
        t.Field("_AnimationTriggers", &C::_AnimationTriggers);
        t.Field("_LastPosition", &C::_LastPosition);
        t.Method("BackToIdle", &C::BackToIdle);
    }
};

VG_COMPONENT(DrawBridgeController, vg::Component) { DrawBridgeControllerDescription::Describe(t); }

}  // namespace veldgrim
