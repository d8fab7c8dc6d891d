/*
 * Holds a number in a range and shows it by moving the anchors of the fill and handle rectangles.
 * A pointer position is turned into a fraction of the track and passes through SetNormalizedValue
 * to SetValue, which constrains, redraws and then notifies. Writing Value directly skips both the
 * redraw and the event; enabling the slider constrains it and redraws, but without the event.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vg {

float Slider::Constrain(float value) const {
    // MinValue may be larger than MaxValue, and std::clamp needs its bounds in order.
    float lo = std::min(MinValue, MaxValue);
    float hi = std::max(MinValue, MaxValue);
    value = std::clamp(value, lo, hi);
    return WholeNumbers ? std::round(value) : value;
}

int Slider::Axis() const {
    return Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
}

void Slider::SetValue(float value) {
    // Compares constrained values, so setting 1 on a 0 to 1 slider whose raw Value is 5 raises no
    // event.
    float before = GetValue();
    SetValueWithoutNotify(value);
    if (Value != before) OnValueChanged.Invoke(Object(), Value);
}

void Slider::SetValueWithoutNotify(float value) {
    Value = Constrain(value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (MaxValue == MinValue) return 0;
    // Also works for a reversed range: from 10 down to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((GetValue() - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(MinValue + (MaxValue - MinValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() const {
    const int axis = Axis();
    const bool reversed = Reversed();
    float n = NormalizedValue();
    if (RectTransform* fill = FillRect.Get()) {
        fill->AnchorMin = glm::vec2(0.0f);
        fill->AnchorMax = glm::vec2(1.0f);
        // At n = 0.3 a reversed fill spans 0.7 to 1 and a normal one 0 to 0.3; both anchors are
        // reset above so that a changed Direction leaves no old limit behind.
        if (reversed)
            fill->AnchorMin[axis] = 1.0f - n;
        else
            fill->AnchorMax[axis] = n;
    }
    if (RectTransform* handle = HandleRect.Get()) {
        handle->AnchorMin = glm::vec2(0.0f);
        handle->AnchorMax = glm::vec2(1.0f);
        handle->AnchorMin[axis] = handle->AnchorMax[axis] = reversed ? 1.0f - n : n;
    }
}

void Slider::SetFromPointer(glm::vec2 screen) {
    // The track: the area the handle (or else the fill) moves in, or the slider itself.
    const SceneObject* track = &Object();
    if (const RectTransform* handle = HandleRect.Get())
        track = handle->GetTransform().Parent();
    else if (const RectTransform* fill = FillRect.Get())
        track = fill->GetTransform().Parent();
    // A handle or fill without a parent object leaves track null.
    if (!track) track = &Object();
    RectGeometry g = GeometryOf(*track);
    glm::vec2 local;
    if (!g.ToLocal(screen, local)) return;
    const int axis = Axis();
    float length = g.Size()[axis];
    if (length <= 0) return;
    float n = (local[axis] - g.min[axis]) / length;
    // Undoes the mirroring UpdateVisuals applies, so the handle lands under the pointer.
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnEnable() {
    Value = Constrain(Value);
    UpdateVisuals();
}

void Slider::OnPointerPressed(PointerEvent& e) {
    Selectable::OnPointerPressed(e);
    // Remembered for the whole gesture: a slider that becomes interactable after the press ignores
    // the drag and sends no OnPointerUp.
    pressedWhileInteractable_ = IsInteractable();
    if (!pressedWhileInteractable_) return;
    e.useDragThreshold = false;
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
    if (pressedWhileInteractable_ && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnPointerReleased(PointerEvent& e) {
    Selectable::OnPointerReleased(e);
    // Checks the state at the press and not the present one, so a slider disabled during the drag
    // still reports its release.
    if (!pressedWhileInteractable_) return;
    pressedWhileInteractable_ = false;
    OnPointerUp.Invoke(Object());
}

}  // namespace vg

using vg::Slider;

VG_COMPONENT(Slider, vg::Selectable) {
    t.Field("Direction", &Slider::Direction);
    t.Field("MinValue", &Slider::MinValue);
    t.Field("MaxValue", &Slider::MaxValue);
    t.Field("WholeNumbers", &Slider::WholeNumbers);
    t.Field("Value", &Slider::Value);
    t.Field("FillRect", &Slider::FillRect);
    t.Field("HandleRect", &Slider::HandleRect);
    t.Field("OnValueChanged", &Slider::OnValueChanged);
    t.Field("OnPointerUp", &Slider::OnPointerUp);
    t.Method("SetValue", &Slider::SetValue);
}
