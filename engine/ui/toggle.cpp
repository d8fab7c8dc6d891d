/*
 * A click goes through Flip to SetIsOn, which stores the state and updates the check mark before
 * running the event, so handlers see both already changed.
 */
#include "engine/ui/toggle.hpp"

#include "engine/ui/graphic.hpp"

namespace vg {

void Toggle::SetIsOn(bool on) {
    // Setting the present state again runs no event, so a handler may safely repeat it.
    if (on == IsOn) return;
    SetIsOnWithoutNotify(on);
    OnValueChanged.Invoke(Object(), on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    IsOn = on;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (Graphic* mark = Checkmark.Get()) mark->SetEnabled(IsOn);
}

// IsOn can be loaded or assigned directly, which leaves the mark untouched until here.
void Toggle::OnEnable() { ShowCheckmark(); }

void Toggle::OnPointerClicked(PointerEvent&) {
    if (IsInteractable()) Flip();
}

}  // namespace vg

using vg::Toggle;

VG_COMPONENT(Toggle, vg::Selectable) {
    t.Field("IsOn", &Toggle::IsOn);
    t.Field("Checkmark", &Toggle::Checkmark);
    t.Field("OnValueChanged", &Toggle::OnValueChanged);
    t.Method("SetIsOn", &Toggle::SetIsOn);
    t.Method("Flip", &Toggle::Flip);
}
