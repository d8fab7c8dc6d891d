#pragma once
// A push button: a click (press and release over it, no drag) while interactable runs OnClick.
#include "engine/ui/selectable.hpp"
#include "engine/ui/widget_event.hpp"

namespace vg {

class Button : public Selectable, public IPointerClickHandler {
  public:
    WidgetEvent<> OnClick;

    // What a click does; does nothing while the button is not interactable or not enabled.
    void Press();
    void OnPointerClicked(PointerEvent& e) override;
};

}  // namespace vg
