/*
 * Adds one fixed item to the inventory when the component starts; without an inventory it does
 * nothing.
 */
#include "game/inventory/starting_inventory_script.hpp"

#include "engine/core/fields.hpp"
#include "game/inventory/inventory.hpp"

namespace veldgrim {

void StartingInventoryScript::Start() {
    if (Inventory* inventory = Inventory::Get()) inventory->AddItem(kStartingItem);
}

}  // namespace veldgrim

using veldgrim::StartingInventoryScript;

VG_COMPONENT(StartingInventoryScript, veldgrim::UsableItem) {}
