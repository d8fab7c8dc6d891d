#pragma once
// An on/off switch: a click while interactable flips IsOn. The check mark graphic is shown
// exactly while it is on.
#include "engine/ui/selectable.hpp"
#include "engine/ui/widget_event.hpp"

namespace vg {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool IsOn = true;
    Ref<Graphic> Checkmark;
    WidgetEvent<bool> OnValueChanged;

    // Runs OnValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void Flip() { SetIsOn(!IsOn); }

    void OnEnable() override;
    void OnPointerClicked(PointerEvent& e) override;

  private:
    void ShowCheckmark() const;
};

}  // namespace vg
