#pragma once
// A widget laid over a mask in the scene: releasing the pointer on it presses the mask, as if the
// mask itself had been pressed, so the mask stays clickable under the widget layer.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace veldgrim {

class MaskScreenSpace : public vg::Component,
                        public vg::IPointerDownHandler,
                        public vg::IPointerUpHandler {
  public:
    // Taking the press is what brings the release here; the press itself does nothing.
    void OnPointerPressed(vg::PointerEvent& /*e*/) override {}
    void OnPointerReleased(vg::PointerEvent& e) override;

    static void Describe(vg::TypeBuilder<MaskScreenSpace>& t);

  private:
    // The mask's use reaction; its press action is its pointer press. Held as any component
    // until the masks' own script exists (the masks puzzle's issue narrows the type).
    vg::Ref<vg::Component> _ClickableItem;
};

}  // namespace veldgrim
