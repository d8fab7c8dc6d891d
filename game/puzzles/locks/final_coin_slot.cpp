/*
 * Takes the needed coin out of the inventory and marks the boatman as paid, while the hero is sent
 * the drop trigger. Holding the coin is part of being active, so the slot goes inactive once no
 * such coin is left.
 */
#include "game/puzzles/locks/final_coin_slot.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/ferry/boat_man_script.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

bool FinalCoinSlot::IsActive() const {
    const Inventory* inventory = Inventory::Get();
    return UsableItem::IsActive() && inventory && inventory->HasItem(CoinNeeded);
}

void FinalCoinSlot::Use() {
    UsableItem::Use();
    // The torso becomes the hero's item before the trigger fires, so the animation does not start
    // with an earlier target.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage())
        usage->ItemToUse.Reset(SceneObjectNamed(kBoatManTorso));
    FireHeroTrigger("DropCoin");
    AudioController::MakeSound(kCoinSound);
    if (Inventory* inventory = Inventory::Get()) inventory->RemoveItem(CoinNeeded);
    if (BoatManScript* man = Man.Get()) man->CheckIfCoined = true;
}

VG_COMPONENT(FinalCoinSlot, UsableItem) {
    t.Field("Man", &FinalCoinSlot::Man);
    t.Field("CoinNeeded", &FinalCoinSlot::CoinNeeded);
    t.Method("Use", &FinalCoinSlot::Use);
}

}  // namespace veldgrim
