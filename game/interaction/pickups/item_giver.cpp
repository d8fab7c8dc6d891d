/*
 * Waits out a delay counted in frame time, adds the item to the inventory one unit at a time, and
 * destroys its own object on the following frame. Update drives all of this: the timer gates the
 * hand-over, and _GaveItem tells the giving frame from the destroying one.
 */
#include "game/interaction/pickups/item_giver.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim {

void ItemGiver::Update() {
    if (_Timer < _ItemGiveDelay) {
        _Timer += GetWorld().GetTime().deltaTime;
        if (_Timer < _ItemGiveDelay) return;
    }
    if (!_GaveItem) {
        Give();
        _GaveItem = true;
    } else {
        GetWorld().Destroy(Object());
    }
}

void ItemGiver::Give() {
    Inventory* inventory = Inventory::Get();
    if (!inventory) {
        vg::log::Warning(Object().Path() + ": no inventory to give " + ItemToGive + " to");
        return;
    }
    // A quantity of 0 or less still gives one. With 3, AddItem runs three times, and for a visible
    // item the second and third calls only raise its count.
    for (int i = 0; i < std::max(ItemQuantity, 1); ++i) {
        Log::Print("Loop", &Object());
        inventory->AddItem(ItemToGive);
        Log::Print("Gave Item" + ItemToGive, &Object());
    }
}

struct ItemGiverDescription {
    static void Describe(vg::TypeBuilder<ItemGiver>& t) {
        t.Field("ItemQuantity", &ItemGiver::ItemQuantity);
        t.Field("ItemToGive", &ItemGiver::ItemToGive);
        t.Field("_ItemGiveDelay", &ItemGiver::_ItemGiveDelay);
        t.Field("_Timer", &ItemGiver::_Timer);
        t.Field("_GaveItem", &ItemGiver::_GaveItem);
    }
};

VG_COMPONENT(ItemGiver, UsableItem) { ItemGiverDescription::Describe(t); }

}  // namespace veldgrim
