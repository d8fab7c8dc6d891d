/*
 * Small components that change one thing on their own object or pass a call on to another. Some
 * copy or restore a value in LateUpdate, so that it overrides what was set earlier in the frame.
 * The others wait to be called through the methods registered under a name at the bottom.
 * References are resolved at each use, and a missing target or component makes the call do
 * nothing.
 */
#include "game/scenes/props/prop_visuals.hpp"

#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/audio/audio_controller.hpp"

namespace veldgrim {

void MimicTransform::LateUpdate() {
    // Without a target the object simply stays where it is.
    if (const vg::SceneObject* target = Target.Get())
        GetTransform().SetPosition(target->GetTransform().Position());
}

void MimicRotation::LateUpdate() {
    if (const vg::SceneObject* target = Target.Get())
        GetTransform().SetRotation(target->GetTransform().Rotation());
}

// The place is taken once, in Start, so any later move of the object is undone by the next
// LateUpdate.
void KeepPosition::Start() { _Kept = GetTransform().Position(); }
void KeepPosition::LateUpdate() { GetTransform().SetPosition(_Kept); }

// The kept turn is the local one, so the object still turns along with its parent.
void LocalRotBlocker::Start() { _Kept = GetTransform().LocalRotation(); }
void LocalRotBlocker::LateUpdate() { GetTransform().SetLocalRotation(_Kept); }

void OrderInLayerChanger::ChangeOrder() {
    if (auto* renderer = GetComponent<vg::SpriteRenderer>()) renderer->SortingOrder = Order;
}

void ParentChanger::ChangeParent() {
    // An unset NewParent leaves the present parent in place, so this cannot be used to detach the
    // object.
    if (vg::SceneObject* parent = NewParent.Get()) GetTransform().SetParent(parent, true);
}

void SpriteSwap::Swap() {
    // Other holds whichever picture is not on show: with A drawn and B in Other, one call draws B
    // and keeps A.
    if (auto* renderer = GetComponent<vg::SpriteRenderer>()) std::swap(renderer->Sprite, Other);
}

void SpriteSwapper::Show(int index) {
    auto* renderer = GetComponent<vg::SpriteRenderer>();
    // The size is cast to int to keep the comparison signed, and the index becomes size_t only
    // after the test for negatives. With three sprites, 0 to 2 are shown, while -1 and 3 leave the
    // picture alone.
    if (renderer && index >= 0 && index < static_cast<int>(Sprites.size()))
        renderer->Sprite = Sprites[static_cast<size_t>(index)];
}

void AnimatorEventHelper::Relay(const std::string& method) {
    if (vg::SceneObject* target = Target.Get()) target->SendMessage(method);
}

void ExternalAnimationController::Fire(const std::string& trigger) {
    if (vg::Animator* target = Target.Get()) target->SetTrigger(trigger);
}

void ExternalAnimationController::SetOn(const std::string& flag) {
    // The call carries just the flag's name, so the value is fixed here, and SetOff is the
    // counterpart for false.
    if (vg::Animator* target = Target.Get()) target->SetBool(flag, true);
}

void ExternalAnimationController::SetOff(const std::string& flag) {
    if (vg::Animator* target = Target.Get()) target->SetBool(flag, false);
}

void PlayEffect::Play() { AudioController::MakeSound(Sound); }

void Quillon::TongueHack::LateUpdate() {
    const vg::Collider2D* other = Other.Get();
    auto* own = GetComponent<vg::Collider2D>();
    // The state is copied one way, and only on a difference, so SetEnabled is not called every
    // frame. If either collider is missing, nothing is changed.
    if (other && own && own->Enabled() != other->Enabled()) own->SetEnabled(other->Enabled());
}

VG_COMPONENT(MimicTransform, vg::Component) { t.Field("Target", &MimicTransform::Target); }
VG_COMPONENT(MimicRotation, vg::Component) { t.Field("Target", &MimicRotation::Target); }
VG_COMPONENT(KeepPosition, vg::Component) {}
VG_COMPONENT(LocalRotBlocker, vg::Component) {}
VG_COMPONENT(OrderInLayerChanger, vg::Component) {
    t.Field("Order", &OrderInLayerChanger::Order);
    t.Method("ChangeOrder", &OrderInLayerChanger::ChangeOrder);
}
VG_COMPONENT(ParentChanger, vg::Component) {
    t.Field("NewParent", &ParentChanger::NewParent);
    t.Method("ChangeParent", &ParentChanger::ChangeParent);
}
VG_COMPONENT(SpriteSwap, vg::Component) {
    t.Field("Other", &SpriteSwap::Other);
    t.Method("Swap", &SpriteSwap::Swap);
}
VG_COMPONENT(SpriteSwapper, vg::Component) {
    t.Field("Sprites", &SpriteSwapper::Sprites);
    t.Method("Show", &SpriteSwapper::Show);
}
VG_COMPONENT(AnimatorEventHelper, vg::Component) {
    t.Field("Target", &AnimatorEventHelper::Target);
    t.Method("Relay", &AnimatorEventHelper::Relay);
}
VG_COMPONENT(ExternalAnimationController, vg::Component) {
    t.Field("Target", &ExternalAnimationController::Target);
    t.Method("Fire", &ExternalAnimationController::Fire);
    t.Method("SetOn", &ExternalAnimationController::SetOn);
    t.Method("SetOff", &ExternalAnimationController::SetOff);
}
VG_COMPONENT(PlayEffect, vg::Component) {
    t.Field("Sound", &PlayEffect::Sound);
    t.Method("Play", &PlayEffect::Play);
}

namespace Quillon {
VG_COMPONENT(TongueHack, vg::Component) { t.Field("Other", &TongueHack::Other); }
}  // namespace Quillon

}  // namespace veldgrim
