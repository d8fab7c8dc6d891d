/*
 * Supplies the steps that use reactions build on: the base reset, the availability test, access to
 * the hero and the opening of another clickable. The hero helpers look up PlayerCharacter on each
 * call and give null or do nothing without one, so a reaction must check what they return. Failed
 * lookups by object name are logged and control goes back to the caller.
 */
#include "game/interaction/usable_item.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void UsableItem::Use() {
    CursorController::SettingFrame = true;
    for (InventoryInput* icon : GetWorld().FindObjectsOfType<InventoryInput>())
        icon->SetDisplayScale({1.0f, 1.0f, 0.0f});
}

// A missing hero or mover counts as empty hands, so the action stays available in such a scene.
// DeadmanHeadItem overrides this to ask for a selected sword.
bool UsableItem::IsActive() const {
    const PathMover* mover = HeroMover();
    return !mover || !mover->HeldItem;
}

bool UsableItem::ChecksAchievement() const {
    const auto* clickable = GetComponent<ClickableItem>();
    return clickable && clickable->AchievementObject.has_value();
}

void UsableItem::ActivateClickableObject(const std::string& name) {
    // Only active objects are found, so a target that is switched off ends in the same error as a
    // missing one.
    vg::SceneObject* target = GetWorld().Find(name);
    if (!target) {
        const std::string message = "Cant find Clickable with name: " + name;
        Log::PrintError(message, &Object());
        // A scene script naming a missing object is an authoring error the maintainer must see.
        vg::log::Error(message);
        return;
    }
    auto* clickable = target->GetComponent<ClickableItem>();
    if (!clickable) {
        vg::log::Error("ActivateClickableObject: " + name + " has no ClickableItem (asked by " +
                       Object().Name() + ")");
        return;
    }
    // The clickable's flag and its collider are switched on together, so that neither holds back
    // taps. The collider is optional: without one, just the flag is set.
    clickable->IsActive = true;
    if (auto* area = target->GetComponent<vg::Collider2D>()) area->SetEnabled(true);
}

PathMover* UsableItem::HeroMover() const {
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    return hero ? hero->PathMover() : nullptr;
}

ChlopekUseItemWithAnimation* UsableItem::HeroUsage() const {
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    return hero ? hero->UseItemWithAnimation() : nullptr;
}

void UsableItem::FireHeroTrigger(const std::string& trigger) const {
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    // A missing hero and a hero without an animator both become null here, and the trigger is
    // dropped without a message.
    if (vg::Animator* animator = hero ? hero->Animator() : nullptr) animator->SetTrigger(trigger);
}

// Milder than ActivateClickableObject, which logs an error: a missing object gives a warning, and
// the caller has to cope with the null.
vg::SceneObject* UsableItem::SceneObjectNamed(const std::string& name) const {
    vg::SceneObject* found = GetWorld().Find(name);
    if (!found) vg::log::Warning(Object().Name() + ": no scene object named " + name);
    return found;
}

VG_COMPONENT(UsableItem, vg::Component) {
    t.Method("Use", &UsableItem::Use);
    t.Method("ActivateClickableObject", &UsableItem::ActivateClickableObject);
}

}  // namespace veldgrim
