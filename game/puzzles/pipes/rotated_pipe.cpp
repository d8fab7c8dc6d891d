/*
 * Turns a pipe one step for each OnRotation of its wheels and advances its state number with it.
 * Start adds a handler per wheel and OnDestroy removes them by index, so _Handlers has to stay
 * parallel to _Controllers.
 */
#include "game/puzzles/pipes/rotated_pipe.hpp"

#include "engine/core/fields.hpp"
#include "engine/tween/object_tweens.hpp"
#include "game/puzzles/pipes/spinning_wheel.hpp"

namespace veldgrim {

void RotatedPipe::AdvanceState() {
    // With _StatesNumber 4, state 3 gives 4 % 5 = 4, and state 4 gives 5 % 5 = 0, which becomes 1.
    // As 0 never results, turning cannot reach a _TargetState of 0.
    _CurrentState = (_CurrentState + 1) % (_StatesNumber + 1);
    if (_CurrentState == 0) _CurrentState = 1;
}

void RotatedPipe::Turn() {
    // The tween moves the picture over _RotationDuration, but the state changes at once, so
    // IsCompleted can be true before the pipe has stopped.
    vg::Tweens::LocalRotate(Object(), _RotationVector, _RotationDuration).SetRelative();
    AdvanceState();
}

void RotatedPipe::Start() {
    vg::Ref<RotatedPipe> self(this);
    _Handlers.clear();
    for (const auto& controller : _Controllers) {
        SpinningWheel* wheel = controller.Get();
        _Handlers.push_back(wheel ? wheel->OnRotation.Add([self] {
            if (self) self->Turn();
        })
                                  : 0);
    }
}

void RotatedPipe::OnDestroy() {
    for (size_t i = 0; i < _Controllers.size() && i < _Handlers.size(); ++i)
        if (SpinningWheel* wheel = _Controllers[i].Get()) wheel->OnRotation.Remove(_Handlers[i]);
}

struct RotatedPipeDescription {
    static void Describe(vg::TypeBuilder<RotatedPipe>& t) {
        using P = RotatedPipe;
        t.Field("_StatesNumber", &P::_StatesNumber);
        t.Field("_TargetState", &P::_TargetState);
        t.Field("_CurrentState", &P::_CurrentState);
        t.Field("_Controllers", &P::_Controllers);
        t.Field("_RotationVector", &P::_RotationVector);
        t.Field("_RotationDuration", &P::_RotationDuration);
        t.Method("AdvanceState", &P::AdvanceState);
    }
};
VG_COMPONENT(RotatedPipe, vg::Component) { RotatedPipeDescription::Describe(t); }

}  // namespace veldgrim
