/*
 * Runs one icon of the bar: a press holds the hero's input and swipe tracking, the release toggles
 * the selection, and tweens show the result as scale and tint. Selection changes go through
 * SetSelect, which animates, stores _Select, cancels a walk towards an object and announces a new
 * selection. Selected names the chosen icon's object for the whole bar, so an icon clears it only
 * when it names that icon. The free functions at the top serve the drag and background handlers
 * too.
 */
#include "game/inventory/inventory_input.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/input/swipe_component.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

// Prefers the mover on the object named "Player"; if that object or its mover is absent, the
// PlayerCharacter's mover is used. The result is null when there is no hero at all.
PathMover* HeroMover(vg::World& world) {
    if (vg::SceneObject* player = world.Find("Player"))
        if (auto* mover = player->GetComponent<veldgrim::PathMover>()) return mover;
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    return hero ? hero->PathMover() : nullptr;
}

void SetSwipeTracking(vg::World& world, bool enabled) {
    if (auto* swipe = world.FindObjectOfType<SwipeComponent>(true)) swipe->SetSwipeEnabled(enabled);
}

glm::vec4 InventoryInput::UnselectedColor() {
    return {0.8f, 0.8f, 0.8f, TuningOptions::Current().ItemAlpha()};
}

PathMover* InventoryInput::PathMover() const { return _PathMover.Get(); }

vg::Image* InventoryInput::InventoryIcon() {
    if (!_Image) _Image.Reset(GetComponent<vg::Image>());
    return _Image.Get();
}

void InventoryInput::Awake() {
    _RectTransform.Reset(GetComponent<vg::RectTransform>());
    // A new icon pops up from nothing.
    RefreshUIScale();
    // The bar animates its icons itself; an animator would fight the tweens.
    if (auto* animator = GetComponent<vg::Animator>()) GetWorld().Destroy(*animator);
}

void InventoryInput::Start() {
    // Before the mover is known, so a new icon never stops a walk: it only fades in.
    SetSelect(false);
    _PathMover.Reset(HeroMover(GetWorld()));
    InventoryIcon();
    // Until the button is stored here, AcceptsTaps answers true and BlockInput has no effect.
    _Button.Reset(GetComponent<vg::Button>());
}

void InventoryInput::OnDestroy() {
    vg::Tweens::Of(GetWorld()).KillByTarget(this);
    // An icon destroyed in mid-press would otherwise leave the hero's input held and swipe
    // tracking off.
    if (_PressHold.Held()) ReleasePlayFieldInput();
    if (Selected.Get() == &Object()) Selected.Reset();
}

void InventoryInput::SetSelect(bool value) {
    SetSelectAnimation(value, true);
    // Stored after the animation step, which first unselects the whole inventory when value is
    // true; set earlier, the new selection could be wiped by that.
    _Select = value;
    // Unselecting cancels the walk as well, not just selecting.
    if (veldgrim::PathMover* mover = PathMover(); mover && mover->PlayerGoingToObject) {
        mover->ResetMovement();
        // The walk is over, and no arrival will clear the flag.
        mover->PlayerGoingToObject = false;
    }
    // Comes last because SelectedItemName looks for a selected item, so _Select must already be
    // true.
    if (value)
        if (veldgrim::Inventory* inventory = Inventory.Get())
            inventory->OnSelection.Invoke(Object(), inventory->SelectedItemName());
}

// The flag means that the pop-in is still running, not that set-up is done: true starts the
// animation, and its completion sets the flag back to false. SwitchSelect ignores taps in between.
void InventoryInput::SetIsInitialized(bool value) {
    _IsInitialized = value;
    if (value) InitialAnimation();
}

void InventoryInput::SwitchSelect() {
    if (!_IsInitialized) SetSelect(!_Select);
}

// With unselect true, the rest of the inventory is cleared before this icon lights up; the end of
// the pop-in passes false because it merely redraws the state _Select already holds. During the
// pop-in only the tint changes: another TweenScale would kill the tween whose completion ends the
// pop-in.
void InventoryInput::SetSelectAnimation(bool value, bool unselect) {
    if (value) {
        if (unselect)
            if (veldgrim::Inventory* inventory = Inventory.Get()) inventory->UnselectInventory();
        if (!_IsInitialized) TweenScale(true);
        TweenColor(kSelectedColor, true, false);
        Selected.Reset(&Object());
    } else {
        if (!_IsInitialized) TweenScale(false);
        TweenColor(UnselectedColor(), true, true);
        // Another icon's unselected look (a new icon, a pop-in ending) leaves the selection named.
        if (Selected.Get() == &Object()) Selected.Reset();
    }
}

// Touches the tint and leaves the scale alone. It asks for no selection check afterwards, since
// this look is itself the outcome of a check that found nothing selected.
void InventoryInput::SetDefaultScale() { TweenColor(UnselectedColor(), false, false); }

void InventoryInput::InitialAnimation() {
    vg::Ref<InventoryInput> self(this);
    TweenScale(true);
    _ScaleTween.OnComplete([self] {
        if (!self) return;
        // Cleared before the redraw, which would otherwise skip its scale tween.
        self->_IsInitialized = false;
        self->SetSelectAnimation(self->_Select, false);
    });
}

// Reached when an unselecting tint tween completes. If another item was selected in the meantime,
// nothing is touched.
void InventoryInput::CheckSelection() {
    veldgrim::Inventory* inventory = Inventory.Get();
    if (inventory && !inventory->ItemSelected()) inventory->SetDefaultScaleOnAllElements();
}

void InventoryInput::RefreshUIScale() {
    if (vg::RectTransform* rect = _RectTransform.Get()) rect->SetLocalScale(UIScaleVector);
}

void InventoryInput::RefreshColor() {
    if (vg::Image* image = InventoryIcon()) image->SetColor(_UIColor);
}

void InventoryInput::SetDisplayScale(glm::vec3 scale) {
    UIScaleVector = scale;
    RefreshUIScale();
}

// AcceptsTaps reads this button state, so blocking stops new presses and toggles, while a hold
// already taken is still given back on release.
void InventoryInput::BlockInput() {
    if (vg::Button* button = _Button.Get()) button->SetEnabled(false);
}

void InventoryInput::RestoreInput() {
    if (vg::Button* button = _Button.Get()) button->SetEnabled(true);
}

bool InventoryInput::AcceptsTaps() const {
    // An icon made without a button takes taps.
    const vg::Button* button = _Button.Get();
    return !button || button->Enabled();
}

// The target is 1 whether the icon is selected or not; outBack merely makes the motion overshoot.
// Starting from 0, the icon grows past 1 and settles back; starting from 1 it stays still, because
// both ends are equal. Beginning at the current UIScaleVector avoids a jump when a running tween
// is replaced.
void InventoryInput::TweenScale(bool outBack) {
    _ScaleTween.Kill();
    vg::Ref<InventoryInput> self(this);
    _ScaleTween = vg::Tweens::Of(GetWorld())
                      .To([self] { return self ? self->UIScaleVector : glm::vec3(1.0f); },
                          [self](glm::vec3 v) {
                              if (self) self->SetDisplayScale(v);
                          },
                          glm::vec3(1.0f), kAnimationSeconds)
                      .SetTarget(this);
    if (outBack) _ScaleTween.SetEase(vg::Ease::OutBack);
}

void InventoryInput::TweenColor(const glm::vec4& color, bool outBack, bool checkSelectionAfter) {
    // The newest look wins; the replaced tween's selection check is moot once a newer change
    // has begun.
    _ColorTween.Kill();
    vg::Ref<InventoryInput> self(this);
    // The tween works on _UIColor and copies it to the image at each step, so an icon without an
    // image still reaches the completion check.
    _ColorTween = vg::Tweens::Of(GetWorld())
                      .To([self] { return self ? self->_UIColor : glm::vec4(0.0f); },
                          [self](glm::vec4 c) {
                              if (!self) return;
                              self->_UIColor = c;
                              self->RefreshColor();
                          },
                          color, kAnimationSeconds)
                      .SetTarget(this);
    if (outBack) _ColorTween.SetEase(vg::Ease::OutBack);
    if (checkSelectionAfter)
        _ColorTween.OnComplete([self] {
            if (self) self->CheckSelection();
        });
}

// Needs a matching ReleasePlayFieldInput, or swipe tracking stays off.
void InventoryInput::HoldPlayFieldInput() {
    _PressHold.Take(PathMover());
    SetSwipeTracking(GetWorld(), false);
}

void InventoryInput::ReleasePlayFieldInput() {
    _PressHold.GiveBack();
    SetSwipeTracking(GetWorld(), true);
}

void InventoryInput::OnPointerPressed(vg::PointerEvent& /*e*/) {
    // A blocked icon takes no hold, which is how the release handler knows to ignore the matching
    // release.
    if (AcceptsTaps()) HoldPlayFieldInput();
}

void InventoryInput::OnPointerReleased(vg::PointerEvent& e) {
    // A drag gives the input back when its drop is settled.
    if (!_PressHold.Held() || e.dragging) return;
    const vg::RectTransform* rect = _RectTransform.Get();
    // An icon without a rect transform counts each release as being over it.
    const bool overIcon = !rect || rect->ContainsScreenPoint(e.position);
    if (overIcon && AcceptsTaps()) SwitchSelect();
    // Given back even when the finger left the icon, or the hero got busy meanwhile: otherwise
    // the hero would stay deaf to taps.
    ReleasePlayFieldInput();
}

void InventoryInput::Describe(vg::TypeBuilder<InventoryInput>& t) {
    t.Field("Inventory", &InventoryInput::Inventory);
    t.Field("UIScaleValue", &InventoryInput::UIScaleValue);
    t.Field("UIScaleVector", &InventoryInput::UIScaleVector);
    t.Field("_PathMover", &InventoryInput::_PathMover);
    t.Field("_UIColor", &InventoryInput::_UIColor);
    t.Field("_Image", &InventoryInput::_Image);
    t.Field("_Button", &InventoryInput::_Button);
    t.Field("_RectTransform", &InventoryInput::_RectTransform);
    t.Field("_Select", &InventoryInput::_Select);
    t.Field("_IsInitialized", &InventoryInput::_IsInitialized);
    t.Method("SelectItem", &InventoryInput::SelectItem);
    t.Method("UnSelectItem", &InventoryInput::UnSelectItem);
    t.Method("SwitchSelect", &InventoryInput::SwitchSelect);
    t.Method("SetDefaultScale", &InventoryInput::SetDefaultScale);
    t.Method("BlockInput", &InventoryInput::BlockInput);
    t.Method("RestoreInput", &InventoryInput::RestoreInput);
}

}  // namespace veldgrim

using veldgrim::InventoryInput;

VG_COMPONENT(InventoryInput, vg::Component) { InventoryInput::Describe(t); }
