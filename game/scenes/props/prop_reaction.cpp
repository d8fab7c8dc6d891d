/*
 * Shared steps that prop reactions combine, linking a prop to the inventory, the hero, animators
 * and the walking graph. The inventory and hero are looked up at each call instead of being
 * stored. When one is absent, queries answer false or null and actions are skipped, so callers
 * need no checks of their own.
 */
#include "game/scenes/props/prop_reaction.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

bool PropReaction::Selected(const std::string& item) const {
    const Inventory* inventory = Inventory::Get();
    return inventory && inventory->HasItem(item);
}

bool PropReaction::Owned(const std::string& item) const {
    const Inventory* inventory = Inventory::Get();
    return inventory && inventory->InInventory(item);
}

void PropReaction::Consume(const std::string& item, bool log) const {
    if (Inventory* inventory = Inventory::Get()) inventory->RemoveItem(item, log);
}

void PropReaction::Give(const std::string& item) const {
    if (Inventory* inventory = Inventory::Get()) inventory->AddItem(item);
}

// All three references are rewritten at each call, so no item or sound is left from an earlier
// prop. They are set before the trigger fires, because the hero's animation uses them at its key
// frame.
void PropReaction::HandToHero(const std::string& trigger, const std::string& sound,
                              vg::SceneObject* take, vg::SceneObject* prop) {
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(prop ? prop : &Object());
        usage->ItemToTake.Reset(take);
        usage->SoundToPlay.Reset(sound.empty() ? nullptr : SceneObjectNamed(sound));
    }
    // Fired even when the hero has no usage component.
    FireHeroTrigger(trigger);
}

// Reaches every 2D collider on this object itself, not one chosen area.
void PropReaction::SetAreas(bool enabled) {
    for (vg::Collider2D* area : Object().GetComponents<vg::Collider2D>())
        area->SetEnabled(enabled);
}

// May be null, so callers check it before playing anything.
vg::Animator* PropReaction::HeroAnimator() const {
    PlayerCharacter* hero = PlayerCharacter::Find(GetWorld());
    return hero ? hero->Animator() : nullptr;
}

void PropReaction::FireOn(vg::SceneObject* target, const std::string& trigger) const {
    if (!target) return;
    if (auto* animator = target->GetComponent<vg::Animator>()) animator->SetTrigger(trigger);
}

// An item without a child of its name is simply not pictured.
void PropReaction::ShowLaid(const std::string& item, bool shown) const {
    if (vg::SceneObject* laid = Object().GetTransform().Find(item)) laid->SetActive(shown);
}

void PropReaction::SetWay(const vg::Ref<Edge>& edge, bool open) {
    if (Edge* way = edge.Get()) way->IsActive = open;
}

}  // namespace veldgrim
