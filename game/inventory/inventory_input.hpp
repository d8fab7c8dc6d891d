#pragma once
// One icon of the inventory bar: a tap selects the item (bright and opaque), a second tap
// unselects it (grey and half transparent). Icons pop in when their item arrives and ignore taps
// meanwhile; while the hero is busy their button is off and taps do nothing.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/ui/pointer_events.hpp"
#include "game/inventory/hero_input_hold.hpp"

namespace vg {
class Button;
class Image;
class RectTransform;
}  // namespace vg

namespace veldgrim {

class Inventory;
class PathMover;

class InventoryInput : public vg::Component,
                       public vg::IPointerDownHandler,
                       public vg::IPointerUpHandler {
  public:
    // Length of every look change and of the pop-in.
    static constexpr float kAnimationSeconds = 0.5f;
    static constexpr glm::vec4 kSelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    // The unselected tint; its opacity is the tuning value ItemAlpha.
    static glm::vec4 UnselectedColor();

    // The icon selected last; none after an unselect.
    static inline vg::Ref<vg::SceneObject> Selected;

    // The owning inventory, set when the item arrives.
    vg::Ref<veldgrim::Inventory> Inventory;
    float UIScaleValue = 0;
    // The animated display scale, written to the icon's rectangle.
    glm::vec3 UIScaleVector{0.0f};

    veldgrim::PathMover* PathMover() const;
    vg::Image* InventoryIcon();

    bool Select() const { return _Select; }
    void SetSelect(bool value);
    // A pop-in is running; taps do not toggle the selection meanwhile.
    bool IsInitialized() const { return _IsInitialized; }
    // True starts the pop-in.
    void SetIsInitialized(bool value);

    void SelectItem() { SetSelect(true); }
    void UnSelectItem() { SetSelect(false); }
    // Does nothing during a pop-in.
    void SwitchSelect();
    // Fades to the unselected tint (the scale stays).
    void SetDefaultScale();
    void SetSelectAnimation(bool value, bool unselect);
    void InitialAnimation();
    void RefreshUIScale();
    void RefreshColor();
    void CheckSelection();
    // The icon's button off or on: taps are ignored while it is off.
    void BlockInput();
    void RestoreInput();
    bool AcceptsTaps() const;

    // The display scale set at once, as a use of any item does for every icon.
    void SetDisplayScale(glm::vec3 scale);
    const glm::vec4& UIColor() const { return _UIColor; }

    // Gives back the hero's taps and the swipe tracker that this icon's press took.
    void ReleasePlayFieldInput();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerPressed(vg::PointerEvent& e) override;
    void OnPointerReleased(vg::PointerEvent& e) override;

    static void Describe(vg::TypeBuilder<InventoryInput>& t);

  private:
    void TweenScale(bool outBack);
    void TweenColor(const glm::vec4& color, bool outBack, bool checkSelectionAfter);
    // The hero's tap input and the swipe tracker, off while an icon is pressed.
    void HoldPlayFieldInput();

    vg::Ref<veldgrim::PathMover> _PathMover;
    glm::vec4 _UIColor{0.0f};
    vg::Ref<vg::Image> _Image;
    vg::Ref<vg::Button> _Button;
    vg::Ref<vg::RectTransform> _RectTransform;
    bool _Select = false;
    bool _IsInitialized = false;
    // What this icon's press took from the play field.
    HeroInputHold _PressHold;
    vg::TweenHandle _ScaleTween;
    vg::TweenHandle _ColorTween;
};

// The hero's mover ("Player"), or none in a scene without him.
veldgrim::PathMover* HeroMover(vg::World& world);
// The swipe tracker on or off, when there is one.
void SetSwipeTracking(vg::World& world, bool enabled);

}  // namespace veldgrim
