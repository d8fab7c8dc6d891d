/*
 * Keeps two pointer flags and derives the visible state from them on demand, so no stored state
 * can go stale. The pointer handlers only flip the flags; the colour changes when ApplyStateTint
 * next runs. Subclasses that override a handler must call the one here, or the flags stop
 * following the pointer.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace vg {

bool Selectable::IsInteractable() const {
    return Interactable && GroupStateOf(Object()).interactable;
}

SelectionState Selectable::State() const {
    // Tested first, so a control disabled in the middle of a press shows the disabled colour at
    // once.
    if (!IsInteractable()) return SelectionState::Disabled;
    // A press dragged off the control falls through to Normal and shows Pressed again if the
    // pointer returns before release.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyStateTint() const {
    Graphic* target = TargetGraphic.Get();
    if (!target) return;
    switch (State()) {
        case SelectionState::Normal:
            target->SetStateTint(NormalColor);
            break;
        case SelectionState::Highlighted:
            target->SetStateTint(HighlightedColor);
            break;
        case SelectionState::Pressed:
            target->SetStateTint(PressedColor);
            break;
        case SelectionState::Disabled:
            target->SetStateTint(DisabledColor);
            break;
    }
}

void Selectable::Awake() {
    if (!TargetGraphic) TargetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
    // Without the reset, a control disabled while held would still count as pressed when enabled
    // again.
    pointerInside_ = pointerDown_ = false;
    // White is the neutral tint, so the graphic does not keep the last state's colour.
    if (Graphic* target = TargetGraphic.Get()) target->SetStateTint(glm::vec4(1.0f));
}

void Selectable::OnPointerEntered(PointerEvent&) { pointerInside_ = true; }
void Selectable::OnPointerExited(PointerEvent&) { pointerInside_ = false; }
void Selectable::OnPointerPressed(PointerEvent&) { pointerDown_ = true; }
void Selectable::OnPointerReleased(PointerEvent&) { pointerDown_ = false; }

}  // namespace vg

using vg::Selectable;

VG_COMPONENT(Selectable, vg::Component) {
    t.Field("Interactable", &Selectable::Interactable);
    t.Field("TargetGraphic", &Selectable::TargetGraphic);
    t.Field("NormalColor", &Selectable::NormalColor);
    t.Field("HighlightedColor", &Selectable::HighlightedColor);
    t.Field("PressedColor", &Selectable::PressedColor);
    t.Field("DisabledColor", &Selectable::DisabledColor);
    t.Method("SetInteractable", &Selectable::SetInteractable);
}
