/*
 * Offers the fish only while the knife check passes, then sets up the hero's poke.
 */
#include "game/scenes/characters/meal_fish.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"

namespace veldgrim {

bool MealFish::IsActive() const { return InventoryAccess::HasItem(GetWorld(), kKnife); }

void MealFish::Use() {
    UsableItem::Use();
    // Target and sound are handed over before the trigger fires, so the poke starts with both set.
    if (ChlopekUseItemWithAnimation* usage = HeroUsage()) {
        usage->ItemToUse.Reset(GetWorld().Find("FishEatable"));
        usage->SoundToPlay.Reset(GetWorld().Find(kSound));
    }
    FireHeroTrigger("PokeMed");
}

VG_COMPONENT(MealFish, UsableItem) { t.Method("Use", &MealFish::Use); }

}  // namespace veldgrim
