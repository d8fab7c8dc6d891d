/*
 * Switches a sprite on and off each frame from the state of a machine and an item. Start caches
 * the sprite and the mover that sits beside the machine component; Update then polls them, so
 * neither machine nor item has to notify the picture.
 */
#include "game/inventory/inventory_showing_item.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

void InventoryShowingItem::Start() {
    _MySprite.Reset(GetComponent<vg::SpriteRenderer>());
    if (vg::Component* machine = Machine.Get()) {
        _MachineMover.Reset(machine->GetComponent<veldgrim::PathMover>());
        // A component of the wrong type is only logged; MachineBusy then goes by the mover alone.
        if (!dynamic_cast<const ItemHoldingMachine*>(machine))
            vg::log::Error("InventoryShowingItem on \"" + Name() + "\": Machine is not a machine");
    }
}

bool InventoryShowingItem::MachineBusy() const {
    const auto* machine = dynamic_cast<const ItemHoldingMachine*>(Machine.Get());
    const veldgrim::PathMover* mover = _MachineMover.Get();
    // Either sign is enough: number 0 with a mover still travelling counts as busy.
    return (machine && machine->MyCurrentNum() != 0) || (mover && !mover->Stopped());
}

void InventoryShowingItem::Update() {
    vg::SpriteRenderer* sprite = _MySprite.Get();
    if (!sprite) return;
    const vg::SceneObject* item = ItemRequired.Get();
    sprite->SetEnabled(!MachineBusy() && item && item->ActiveInHierarchy());
}

void InventoryShowingItem::Describe(vg::TypeBuilder<InventoryShowingItem>& t) {
    t.Field("ItemRequired", &InventoryShowingItem::ItemRequired);
    t.Field("Machine", &InventoryShowingItem::Machine);
    t.Field("_MachineMover", &InventoryShowingItem::_MachineMover);
    t.Field("_MySprite", &InventoryShowingItem::_MySprite);
}

}  // namespace veldgrim

using veldgrim::InventoryShowingItem;

VG_COMPONENT(InventoryShowingItem, veldgrim::UsableItem) { InventoryShowingItem::Describe(t); }
