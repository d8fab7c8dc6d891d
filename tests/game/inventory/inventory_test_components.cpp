#include "tests/game/inventory/inventory_test_components.hpp"

#include "engine/core/fields.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim::test {

bool InventoryTestNeedsItem::IsActive() const {
    const Inventory* inventory = Inventory::Get();
    return UsableItem::IsActive() && inventory && inventory->HasItem(Item);
}

}  // namespace veldgrim::test

using veldgrim::test::InventoryTestMachine;
using veldgrim::test::InventoryTestNeedsItem;

VG_COMPONENT(InventoryTestNeedsItem, veldgrim::UsableItem) {
    t.Field("Item", &InventoryTestNeedsItem::Item);
}

VG_COMPONENT(InventoryTestMachine, vg::Component) { t.Field("Num", &InventoryTestMachine::Num); }
