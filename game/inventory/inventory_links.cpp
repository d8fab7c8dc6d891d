/*
 * Fills three callbacks in the world's walking links; each reads the inventory or the drag flags
 * when it is called, not when it is linked.
 */
#include "game/inventory/inventory_links.hpp"

#include <string>

#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_drag_and_drop.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

void LinkInventoryToWalking(vg::World& world) {
    WalkingLinks& links = WalkingLinks::Of(world);
    links.AddInventoryItem = [](const std::string& name) {
        // Without an inventory the pickup is dropped silently.
        if (Inventory* inventory = Inventory::Get()) inventory->AddItem(name);
    };
    links.InventoryDragPending = [] { return InventoryDragAndDrop::IsPending; };
    links.InventoryWasDragged = [] { return InventoryDragAndDrop::WasDragged; };
}

}  // namespace veldgrim
