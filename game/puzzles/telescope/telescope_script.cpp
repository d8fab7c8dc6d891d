/*
 * Opens and closes the telescope view and keeps it from being reopened too soon.
 * TelescopeScript::Use sets clicked, brings the tap areas up at random moments and starts the
 * view; TelescopeDisplayScript ends it on a plain release and calls Left, which starts the wait
 * after which Update clears clicked. Hero input is off from Use until the exit returns it.
 * TelescopeSillyScript separately moves a sprite between two sorting orders according to the
 * hero's animation.
 */
#include "game/puzzles/telescope/telescope_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/application.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/telescope/close_up_exit.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void SetTapArea(vg::Collider2D& area, bool enabled) {
    area.SetEnabled(enabled);
    // An object may carry a circle besides the collider passed in, and both must agree; if they
    // are the same one, it is just set twice.
    if (auto* circle = area.GetComponent<vg::CircleCollider2D>()) circle->SetEnabled(enabled);
}

TelescopeScript* TelescopeScript::Find(vg::World& world) {
    vg::SceneObject* container = world.Find(kObjectName);
    return container ? container->GetComponent<TelescopeScript>() : nullptr;
}

// The action is taken by value, so it lives in the coroutine's frame through the wait; a reference
// could dangle by then.
vg::Routine TelescopeScript::Delay(std::function<void()> action, float delay) {
    co_await vg::WaitSeconds{delay};
    action();
}

void TelescopeScript::Use() {
    if (clicked) return;
    UsableItem::Use();
    vg::World& world = GetWorld();
    for (const vg::Ref<vg::Collider2D>& area : Colliders) {
        if (!area) continue;
        // Each area draws its own delay between 0 and kMostAppearDelay, so their appearance is
        // scattered rather than simultaneous.
        const float delay = world.App().RandomRange(0.0f, kMostAppearDelay);
        StartRoutine(Delay(
            [area] {
                if (!area) return;
                area->Object().SetActive(true);
                SetTapArea(*area.Get(), true);
            },
            delay));
    }
    clicked = true;
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(&Object());
        usage->SoundToPlay.Reset(world.Find(kSoundObject));
    }
    FireHeroTrigger(kTrigger);
    if (vg::SceneObject* shown = mech.Get()) shown->SetActive(true);
    if (vg::SceneObject* shown = mech2.Get()) shown->SetActive(true);
    if (PathMover* mover = HeroMover()) mover->DisableInput = true;
    if (MiniSceneController* view = MiniSceneController::Find(world)) view->StartScene();
}

void TelescopeScript::Left() {
    // An area still waiting to come up would otherwise take taps in a view nobody sees.
    StopAllRoutines();
    // Lowering done starts the wait in Update; clicked stays set until it ends, and Use returns
    // early till then.
    done = false;
    TimeOfUse = static_cast<float>(GetWorld().GetTime().time);
}

void TelescopeScript::Update() {
    if (done) return;
    // With TimeOfUse 30 and WaitToDo 2, the first frame later than 32 makes the telescope usable
    // again.
    if (static_cast<float>(GetWorld().GetTime().time) > TimeOfUse + WaitToDo) {
        done = true;
        clicked = false;
    }
}

void TelescopeDisplayScript::OnPointerUp() {
    vg::World& world = GetWorld();
    if (SwipeInProgress(world) || !world.GetInput().PointerReleased()) return;
    for (const vg::Ref<vg::Collider2D>& area : Colliders)
        if (vg::Collider2D* collider = area.Get()) SetTapArea(*collider, false);
    if (MiniSceneController* view = MiniSceneController::Find(world)) view->EndScene();
    if (PlayerCharacter* hero = PlayerCharacter::Find(world))
        if (vg::Animator* animator = hero->Animator())
            animator->SetTrigger(TelescopeScript::kTrigger);
    HoldHeroInputThisFrame(world, false);
    if (TelescopeScript* telescope = TelescopeScript::Find(world)) telescope->Left();
}

void TelescopeSillyScript::Awake() {
    // Read before Update first overwrites SortingOrder; later the front order would be mistaken
    // for the authored one.
    if (auto* sprite = GetComponent<vg::SpriteRenderer>()) _AuthoredOrder = sprite->SortingOrder;
}

void TelescopeSillyScript::Update() {
    auto* sprite = GetComponent<vg::SpriteRenderer>();
    if (!sprite) return;
    const PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    const vg::Animator* animator = hero ? hero->Animator() : nullptr;
    // Without a hero or an animator this is false and the sprite goes to the front.
    const bool looking = animator && (animator->GetCurrentState().IsName(kStartState) ||
                                      animator->GetCurrentState().IsName(kIdleState));
    // While he looks the sprite goes back to its authored place behind him.
    sprite->SortingOrder = looking ? _AuthoredOrder : kFrontOrder;
}

VG_COMPONENT(TelescopeScript, UsableItem) {
    using T = TelescopeScript;
    t.Field("Colliders", &T::Colliders);
    t.Field("done", &T::done);
    t.Field("WaitToDo", &T::WaitToDo);
    t.Field("TimeOfUse", &T::TimeOfUse);
    t.Field("usable", &T::usable);
    t.Field("mech", &T::mech);
    t.Field("mech2", &T::mech2);
    t.Field("clicked", &T::clicked);
    t.Method("Use", &T::Use);
}

VG_COMPONENT(TelescopeDisplayScript, vg::Component) {
    t.Field("Colliders", &TelescopeDisplayScript::Colliders);
}

// _AuthoredOrder needs no entry, since Awake reads it from the sprite.
VG_COMPONENT(TelescopeSillyScript, vg::Component) {}

}  // namespace veldgrim
