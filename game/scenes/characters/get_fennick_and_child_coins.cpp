/*
 * Splits the pick-up in two: the tap starts the hero's reach at once, and a delayed call adds the
 * coins and hides them in the scene.
 */
#include "game/scenes/characters/get_fennick_and_child_coins.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

void GetFennickAndChildCoins::Use() {
    UsableItem::Use();
    // "Idle" is played directly first, so that the reach is triggered from the idle pose.
    if (PlayerCharacter* hero = PlayerCharacter::Find(GetWorld()))
        if (vg::Animator* animator = hero->Animator()) animator->Play("Idle");
    FireHeroTrigger("PickHigh");
    // Switched off now rather than in the delayed call, since another tap within the half second
    // would add both coins again.
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    ComponentExtensions::Invoke(
        *this,
        [this] {
            if (Inventory* items = Inventory::Get()) {
                items->AddItem("CoinFennick");
                items->AddItem("CoinChild");
            }
            // Runs whether or not an inventory was found; empty references in the list are
            // skipped.
            for (const vg::Ref<vg::SceneObject>& coin : Coins)
                if (vg::SceneObject* object = coin.Get()) object->SetActive(false);
        },
        kDelay);
}

VG_COMPONENT(GetFennickAndChildCoins, UsableItem) {
    t.Field("Coins", &GetFennickAndChildCoins::Coins);
    t.Method("Use", &GetFennickAndChildCoins::Use);
}

}  // namespace veldgrim
