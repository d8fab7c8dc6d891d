/*
 * Keeps the current menu state as an index into the state list, chosen by panel or, at Awake, by
 * the default flag.
 */
#include "game/ui/ui_state_controller.hpp"

namespace veldgrim {

// An index past the end, possible if the public list shrinks after a switch, gives null just as no
// state does.
const UIState* UIStateController::CurrentState() const {
    return _Current && *_Current < _PossibleStates.size() ? &_PossibleStates[*_Current] : nullptr;
}

void UIStateController::SwitchState(vg::SceneObject* statePanel) {
    if (!statePanel) return;
    // The first match wins if two states list the same panel.
    for (std::size_t i = 0; i < _PossibleStates.size(); ++i)
        if (_PossibleStates[i].StatePanel.Get() == statePanel) {
            _Current = i;
            return;
        }
}

void UIStateController::Awake() {
    // A state switched to before Awake runs is kept, not replaced by the default.
    if (_Current) return;
    for (std::size_t i = 0; i < _PossibleStates.size(); ++i)
        if (_PossibleStates[i].IsDefault) {
            _Current = i;
            return;
        }
}

}  // namespace veldgrim

using veldgrim::UIState;
using veldgrim::UIStateController;

VG_RECORD(UIState) {
    t.Field("StatePanel", &UIState::StatePanel);
    t.Field("StateId", &UIState::Id);
    t.Field("IsDefault", &UIState::IsDefault);
}

VG_COMPONENT(UIStateController, vg::Component) {
    t.Field("_PossibleStates", &UIStateController::_PossibleStates);
}
