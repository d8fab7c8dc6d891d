/*
 * Hands over between two panels by raising DisableDelayed on other UIButton components, whose own
 * Update then counts down the delay. At its end MyKind decides: a panel switches itself off, a
 * button becomes pressable again. The pressed item needs no countdown of its own and can vanish at
 * once.
 */
#include "game/ui/ui_button.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"

namespace veldgrim {
namespace {

// A copy: handing over may deactivate objects while the loop runs.
std::vector<vg::SceneObject*> DirectChildren(vg::SceneObject* panel) {
    return panel ? panel->GetTransform().Children() : std::vector<vg::SceneObject*>();
}

}  // namespace

void UIButton::OnPointerPressed(vg::PointerEvent&) {
    // An item whose button is still locked by a hand-over takes no press.
    const vg::Button* button = GetComponent<vg::Button>();
    if (button && !(button->Enabled() && button->IsInteractable())) return;
    // A listener of OnPress may destroy this item, so the hand-over runs only if it still exists.
    vg::Ref<UIButton> self(this);
    OnPress.Invoke(Object());
    if (self) SwitchEnable();
}

void UIButton::SwitchEnable() {
    vg::SceneObject* leaving = PanelToDisable.Get();
    for (vg::SceneObject* child : DirectChildren(leaving))
        if (UIButton* item = child->GetComponent<UIButton>()) item->AnimatedDisable();
    if (leaving)
        if (UIButton* panel = leaving->GetComponent<UIButton>()) panel->DisableDelayed = true;
    for (vg::SceneObject* child : DirectChildren(PanelToEnable.Get())) {
        UIButton* item = child->GetComponent<UIButton>();
        vg::Button* button = child->GetComponent<vg::Button>();
        if (!item || !button) continue;
        // The lock is the enabled flag alone: interactable is set now, and Update restores enabled
        // when the delay is over.
        button->SetInteractable(true);
        button->SetEnabled(false);
        item->DisableDelayed = true;
    }
    Object().SetActive(false);
}

void UIButton::AnimatedDisable() {
    if (vg::Animator* animator = GetComponent<vg::Animator>()) animator->SetTrigger("Disappear");
}

// Activation drops a pending countdown. A panel therefore has to be active before SwitchEnable
// locks its items; in the other order their buttons would stay disabled.
void UIButton::OnEnable() { DisableDelayed = false; }

void UIButton::Update() {
    if (!DisableDelayed) return;
    const double now = GetWorld().GetTime().realtimeSinceStartup;
    if (!_DoneOnce) {
        _DoneOnce = true;
        _TimeCurrent = now;
    }
    // The first Update after the flag is raised notes the time. Noted at 10.0 with a delay of 0.5,
    // the change comes in the first frame later than 10.5.
    if (now <= _TimeCurrent + _DisableDelay) return;
    DisableDelayed = false;
    _DoneOnce = false;
    if (MyKind == UIObjectKind::Panel) {
        Object().SetActive(false);
    } else if (vg::Button* button = GetComponent<vg::Button>()) {
        button->SetEnabled(true);
    }
}

}  // namespace veldgrim

using veldgrim::UIButton;

VG_COMPONENT(UIButton, vg::Component) {
    t.Field("PanelToDisable", &UIButton::PanelToDisable);
    t.Field("PanelToEnable", &UIButton::PanelToEnable);
    t.Field("Apparent", &UIButton::Apparent);
    t.Field("EnableOnParentHide", &UIButton::EnableOnParentHide);
    t.Field("DisableDelayed", &UIButton::DisableDelayed);
    t.Field("MyKind", &UIButton::MyKind);
    t.Field("OnPress", &UIButton::OnPress);
    t.Field("_DisableDelay", &UIButton::_DisableDelay);
    t.Method("SwitchEnable", &UIButton::SwitchEnable);
    t.Method("AnimatedDisable", &UIButton::AnimatedDisable);
}
