/*
 * Both calls go to the current Inventory: without one, nothing counts as held and removal does
 * nothing. The world argument is unused.
 */
#include "game/interaction/inventory_access.hpp"

#include "game/inventory/inventory.hpp"

namespace veldgrim::InventoryAccess {

bool HasItem(vg::World&, const std::string& name) {
    const Inventory* inventory = Inventory::Get();
    return inventory && inventory->HasItem(name);
}

void RemoveItem(vg::World&, const std::string& name) {
    if (Inventory* inventory = Inventory::Get()) inventory->RemoveItem(name);
}

}  // namespace veldgrim::InventoryAccess
