#pragma once
// A value between MinValue and MaxValue, set by pressing on the track and dragging (at once, with
// no drag threshold). The fill rectangle stretches from the start to the value, the handle sits
// at the value. OnValueChanged runs at every change; OnPointerUp once when the finger is lifted
// after pressing the interactable slider, wherever it is lifted.
#include "engine/ui/selectable.hpp"
#include "engine/ui/widget_event.hpp"

namespace vg {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
  public:
    SliderDirection Direction = SliderDirection::LeftToRight;
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    float Value = 0;  // change it through SetValue, which clamps, rounds and notifies
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    WidgetEvent<float> OnValueChanged;
    WidgetEvent<> OnPointerUp;

    float GetValue() const { return Constrain(Value); }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnEnable() override;
    void OnPointerPressed(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnPointerReleased(PointerEvent& e) override;

  private:
    int Axis() const;  // 0 horizontal, 1 vertical
    bool Reversed() const;
    float Constrain(float value) const;
    void UpdateVisuals() const;
    void SetFromPointer(glm::vec2 screen);

    bool pressedWhileInteractable_ = false;
};

}  // namespace vg

VG_ENUM_NAMES(vg::SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");
