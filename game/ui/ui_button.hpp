#pragma once
// A menu item that hands over between two panels: pressed, it disappears at once, the items of
// the panel it leaves play their disappear animation and that panel goes away half a second
// later, while the items of the panel it enters become pressable only after the same half second,
// so a second press during the hand-over cannot land. The delay runs on real time, so menus work
// while the game is paused.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/widget_event.hpp"

namespace veldgrim {

enum class UIObjectKind : std::int32_t { Button = 0, Panel = 1 };

class UIButton : public vg::Component, public vg::IPointerDownHandler {
  public:
    vg::Ref<vg::SceneObject> PanelToDisable;
    vg::Ref<vg::SceneObject> PanelToEnable;
    bool Apparent = true;
    bool EnableOnParentHide = false;
    bool DisableDelayed = false;
    UIObjectKind MyKind = UIObjectKind::Button;
    // What the press does besides the hand-over (the item is gone before a click could end).
    // It runs first, so a panel it shows is up before its items are locked for the hand-over.
    vg::WidgetEvent<> OnPress;
    float _DisableDelay = 0.5f;

    void SwitchEnable();
    // Trigger "Disappear" on the item's own animator.
    void AnimatedDisable();

    void OnPointerPressed(vg::PointerEvent& e) override;
    void OnEnable() override;
    void Update() override;

  private:
    double _TimeCurrent = 0;
    bool _DoneOnce = false;
};

}  // namespace veldgrim

VG_ENUM_NAMES(veldgrim::UIObjectKind, "Button", "Panel");
