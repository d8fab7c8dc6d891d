/*
 * Takes both coins together or neither: a use with a coin missing, or after payment, ends in the
 * hero's refusal trigger. A paid use sets the flag, removes the coins, switches off the crate's
 * collider and sends the lady on her way if she is set.
 */
#include "game/scenes/harbour/harbour_fare_crate.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/characters/chlopek_lady_script.hpp"

namespace veldgrim {

void HarbourFareCrate::Use() {
    UsableItem::Use();
    Inventory* items = Inventory::Get();
    bool both = items != nullptr && !_Paid;
    // Once `both` is false the && skips the lookup, so a null inventory is never dereferenced in
    // this loop.
    for (const char* coin : kCoins)
        both = both && items->InInventory(coin);
    if (!both) {
        FireHeroTrigger("WhatToDo");
        return;
    }
    _Paid = true;
    for (const char* coin : kCoins)
        items->RemoveItem(coin);
    FireHeroTrigger("PickMed");
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    if (ChlopekLadyScript* lady = Lady.Get()) {
        lady->EnableMyRenderers();
        lady->Move(true);
        lady->GoToPlace();
    }
}

struct HarbourFareCrateDescription {
    static void Describe(vg::TypeBuilder<HarbourFareCrate>& t) {
        t.Field("Lady", &HarbourFareCrate::Lady);
        t.Field("_Paid", &HarbourFareCrate::_Paid);
        t.Method("Use", &HarbourFareCrate::Use);
    }
};

VG_COMPONENT(HarbourFareCrate, UsableItem) { HarbourFareCrateDescription::Describe(t); }

}  // namespace veldgrim
