/*
 * Hands out meat as soon as the hook is used, without waiting for the pick animation.
 */
#include "game/scenes/characters/meat_hook.hpp"

#include "engine/core/fields.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim {

// Either kind of meat blocks the hook, and so does a missing inventory.
bool MeatHook::IsActive() const {
    const Inventory* items = Inventory::Get();
    return items && !items->InInventory(kMeat) && !items->InInventory(kPoisonedMeat);
}

void MeatHook::Use() {
    UsableItem::Use();
    FireHeroTrigger("PickHigh");
    if (Inventory* items = Inventory::Get()) items->AddItem(kMeat);
    AudioController::MakeSound(kSound);
}

VG_COMPONENT(MeatHook, UsableItem) { t.Method("Use", &MeatHook::Use); }

}  // namespace veldgrim
