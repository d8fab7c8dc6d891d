/*
 * Trades the hero's meat for the bait lying on the stone. Use removes the item, shows the meat,
 * with the poison if it was poisoned, and then raises UpdateSpiders on the nest.
 */
#include "game/scenes/characters/bait_spot.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/scenes/characters/meat_hook.hpp"
#include "game/scenes/characters/spider_main_controller.hpp"

namespace veldgrim {

namespace {
constexpr const char* kSound = "ItemPickUpSound";
}

bool BaitSpot::IsActive() const {
    // Bait still lying out blocks a second helping; once the meat object is inactive the spot can
    // be used again.
    if (Meat && Meat->ActiveInHierarchy()) return false;
    return InventoryAccess::HasItem(GetWorld(), MeatHook::kMeat) ||
           InventoryAccess::HasItem(GetWorld(), MeatHook::kPoisonedMeat);
}

void BaitSpot::Use() {
    UsableItem::Use();
    // Read before the item is removed, because the answer is needed again for the Poison object
    // below. Poisoned meat takes precedence if both kinds are found.
    const bool poisoned = InventoryAccess::HasItem(GetWorld(), MeatHook::kPoisonedMeat);
    InventoryAccess::RemoveItem(GetWorld(), poisoned ? MeatHook::kPoisonedMeat : MeatHook::kMeat);
    FireHeroTrigger("PickLow");
    AudioController::MakeSound(kSound);
    if (vg::SceneObject* meat = Meat.Get()) meat->SetActive(true);
    // Set either way, so plain meat also hides poison shown by an earlier bait.
    if (vg::SceneObject* poison = Poison.Get()) poison->SetActive(poisoned);
    if (SpiderMainController* nest = Nest.Get()) nest->UpdateSpiders = true;
}

VG_COMPONENT(BaitSpot, UsableItem) {
    t.Field("Nest", &BaitSpot::Nest);
    t.Field("Meat", &BaitSpot::Meat);
    t.Field("Poison", &BaitSpot::Poison);
    t.Method("Use", &BaitSpot::Use);
}

}  // namespace veldgrim
