#include "game/inventory/inventory_drag_and_drop.hpp"

#include "game/inventory/inventory_links.hpp"

namespace veldgrim {

void InventoryDragAndDrop::Awake() { LinkInventoryToWalking(GetWorld()); }

void InventoryDragAndDrop::OnDestroy() {
    IsPending = false;
    WasDragged = false;
}

void InventoryDragAndDrop::Describe(vg::TypeBuilder<InventoryDragAndDrop>& /*t*/) {}

}  // namespace veldgrim

using veldgrim::InventoryDragAndDrop;

VG_COMPONENT(InventoryDragAndDrop, vg::Component) { InventoryDragAndDrop::Describe(t); }
