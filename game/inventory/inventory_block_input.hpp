#pragma once
// Lies behind the inventory bar: pressing the bar's background neither walks the hero nor lets a
// release there count as a tap on the scene.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/pointer_events.hpp"
#include "game/inventory/hero_input_hold.hpp"

namespace veldgrim {

class InventoryBlockInput : public vg::Component,
                            public vg::IPointerDownHandler,
                            public vg::IPointerUpHandler {
  public:
    void Start() override;
    void OnPointerPressed(vg::PointerEvent& e) override;
    // Wherever the finger is lifted after a press here.
    void OnPointerReleased(vg::PointerEvent& e) override;

    static void Describe(vg::TypeBuilder<InventoryBlockInput>& t);

  private:
    // The scene has a hero ("Player").
    bool _PlayerHere = true;
    HeroInputHold _PressHold;
};

}  // namespace veldgrim
