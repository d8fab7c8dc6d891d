/*
 * Invokes OnClick for a pointer click or a direct Press, both behind the same check, and registers
 * both members by name.
 */
#include "engine/ui/button.hpp"

namespace vg {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Invoke(Object());
}

void Button::OnPointerClicked(PointerEvent&) { Press(); }

}  // namespace vg

using vg::Button;

VG_COMPONENT(Button, vg::Selectable) {
    t.Field("OnClick", &Button::OnClick);
    t.Method("Press", &Button::Press);
}
