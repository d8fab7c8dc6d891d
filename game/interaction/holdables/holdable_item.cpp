/*
 * Lets an item be lifted off its slot and handed to the hero's mover. Item and slot refer to each
 * other: Use first has the slot give the item up, then clears its own Slot, and only then passes
 * the object to the mover.
 */
#include "game/interaction/holdables/holdable_item.hpp"

#include "engine/core/fields.hpp"
#include "game/interaction/holdables/slot_for_held_item.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

bool HoldableItem::IsActive() const {
    if (!UsableItem::IsActive()) return false;
    // Something stacked on the item holds it down.
    for (const SlotForHeldItem* slot : Object().GetComponentsInChildren<SlotForHeldItem>(true))
        if (slot->ItemOnSlot) return false;
    return true;
}

void HoldableItem::Use() {
    // A loose item has no slot and goes straight to the mover.
    if (SlotForHeldItem* slot = Slot.Get()) {
        slot->TakeItem();
        Slot.Reset();
    }
    if (PathMover* mover = HeroMover()) mover->SetHeldItem(&Object());
}

void HoldableItem::OnHoldCallback() {
    // Other components on the object may answer OnHold; having none is no error.
    Object().SendMessage("OnHold", {}, vg::MessageOptions::DontRequireReceiver);
}

struct HoldableItemDescription {
    static void Describe(vg::TypeBuilder<HoldableItem>& t) {
        using H = HoldableItem;
        t.Field("Slot", &H::Slot);
        t.Field("GoToObject", &H::GoToObject);
        t.Field("SortOrderWhenHeld", &H::_SortOrderWhenHeld);
        t.Field("RememberedSortOrder", &H::_RememberedSortOrder);
        t.Field("DestRotation", &H::_DestRotation);
        t.Field("UseDestRotation", &H::_UseDestRotation);
        t.Field("ExternalTriggerName", &H::_ExternalTriggerName);
        t.Method("Use", &H::Use);
        t.Method("OnHoldCallback", &H::OnHoldCallback);
    }
};

VG_COMPONENT(HoldableItem, UsableItem) { HoldableItemDescription::Describe(t); }

}  // namespace veldgrim
