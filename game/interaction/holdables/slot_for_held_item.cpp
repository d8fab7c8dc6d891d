/*
 * Keeps a stack of carried items consistent. IsActive finds the ground under the slot, applies its
 * limits and checks the item in the hero's hands; Use asks the mover to put it down, and
 * AttachItem then records it. AttachItem and TakeItem are counterparts: one splices the item's
 * edges in and closes those of the slot's parent, the other undoes both. ConsiderAttach takes the
 * same route for an item that ItemOnSlot names from the start.
 */
#include "game/interaction/holdables/slot_for_held_item.hpp"

#include <cmath>

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/helpers/game_log.hpp"
#include "game/interaction/holdables/holdable_item.hpp"
#include "game/interaction/holdables/stack_edges.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {

namespace {
bool IsAtOrBelow(const vg::SceneObject& object, const vg::SceneObject& ancestor) {
    for (const vg::SceneObject* o = &object; o; o = o->GetTransform().Parent())
        if (o == &ancestor) return true;
    return false;
}
}  // namespace

vg::SceneObject& SlotForHeldItem::ParentOrSelf() const {
    vg::SceneObject* parent = SlotParent.Get();
    return parent ? *parent : Object();
}

// Walks down from slot to item to the slot under it. For a slot on crate B, with B on crate A and
// A on ground slot G, the first step finds B, the second finds A, and the result is G with A as
// the bottom item.
SlotForHeldItem::Ground SlotForHeldItem::FindGround() const {
    if (GroundSlot) return {this, nullptr};
    vg::SceneObject* p = &ParentOrSelf();
    for (int step = 0; step < kMaxStackSearch; ++step) {
        Log::Print("LOOP", &Object());
        const HoldableItem* item = p->GetComponentInChildren<HoldableItem>(true);
        // A slot whose parent is a part of an item (the walkable top of a crate) rests on the
        // item that part belongs to.
        if (!item) item = p->GetComponentInParent<HoldableItem>(true);
        const SlotForHeldItem* under = item ? item->Slot.Get() : nullptr;
        if (!under) return {};
        if (under->GroundSlot) return {under, item};
        vg::SceneObject* next = &under->ParentOrSelf();
        // The same parent again would repeat the step; longer cycles end at kMaxStackSearch.
        if (next == p) return {};
        p = next;
    }
    return {};
}

bool SlotForHeldItem::IsActive() const {
    // When no ground is found, neither limit applies.
    if (Ground ground = FindGround(); ground.slot) {
        const float height = GetTransform().Position().y - ground.slot->GetTransform().Position().y;
        // The limit itself is refused: with MaxDistToGround 2, a slot 1.5 above its ground passes
        // and one 2 above does not.
        if (MaxDistToGround >= 0 && height >= MaxDistToGround) return false;
        if (ground.slot->BlockedGroundSlot) return false;
    }
    const PathMover* mover = HeroMover();
    vg::SceneObject* carried = mover ? mover->HeldItem.Get() : nullptr;
    if (!carried || ItemOnSlot) return false;
    // An item cannot be put on itself, nor on a slot that it carries along.
    return &ParentOrSelf() != carried && !IsAtOrBelow(Object(), *carried);
}

void SlotForHeldItem::Use() {
    if (PathMover* mover = HeroMover()) mover->LeaveHeldItem(&Object());
}

void SlotForHeldItem::AttachItem(vg::SceneObject& heldItem) {
    // Repeated from Start, since ConsiderAttach may run before it and SlotParent is dereferenced
    // below.
    if (!SlotParent) SlotParent.Reset(&Object());
    vg::Transform& placed = heldItem.GetTransform();
    placed.SetPosition(GetTransform().Position());
    // Undo a mirrored facing taken over from the hero's hand.
    const glm::vec3 scale = placed.LocalScale();
    placed.SetLocalScale({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});

    ItemOnSlot.Reset(&heldItem);
    HoldableItem* holdable = heldItem.GetComponent<HoldableItem>();
    // Both directions of the link are set; FindGround later follows Slot from this item down.
    if (holdable) holdable->Slot.Reset(this);

    SpliceEdgesBelow(heldItem);
    CloseEdgesBelow(*SlotParent);

    if (holdable) PlaceApproachMarker(*holdable);
    if (SwitchCollider) SetOwnColliderEnabled(false);
}

void SlotForHeldItem::PlaceApproachMarker(const HoldableItem& item) const {
    vg::SceneObject* marker = item.GoToObject.Get();
    if (!marker) return;
    // The hero picks a stacked item from the ground the stack stands on.
    const Ground ground = FindGround();
    const vg::SceneObject* level = nullptr;
    if (ground.bottomItem)
        level = ground.bottomItem->GoToObject.Get();
    else if (ground.slot)
        level = &ground.slot->Object();
    // A bottom item without a marker of its own leaves the height as it was.
    if (!level) return;
    glm::vec3 at = marker->GetTransform().Position();
    // On a ground slot at height 2.5 the marker goes to 1.5; x and z stay.
    at.y = level->GetTransform().Position().y - 1.0f;
    marker->GetTransform().SetPosition(at);
}

void SlotForHeldItem::TakeItem() {
    if (vg::SceneObject* item = ItemOnSlot.Get()) {
        // The edges go before ItemOnSlot is emptied, because the item is needed to find them.
        RemoveEdgesBelow(*item);
        ReopenEdgesBelow(ParentOrSelf());
    }
    ItemOnSlot.Reset();
    if (SwitchCollider) SetOwnColliderEnabled(true);
}

void SlotForHeldItem::ConsiderAttach() {
    // Adds the edges under the parent even when no item lies here.
    if (InitAddGraph) SpliceEdgesBelow(ParentOrSelf());
    if (vg::SceneObject* item = ItemOnSlot.Get()) AttachItem(*item);
}

void SlotForHeldItem::Start() {
    if (!SlotParent) SlotParent.Reset(&Object());
}

void SlotForHeldItem::SetOwnColliderEnabled(bool enabled) {
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(enabled);
}

struct SlotForHeldItemDescription {
    static void Describe(vg::TypeBuilder<SlotForHeldItem>& t) {
        using S = SlotForHeldItem;
        t.Field("ItemOnSlot", &S::ItemOnSlot);
        t.Field("SlotParent", &S::SlotParent);
        t.Field("GroundSlot", &S::GroundSlot);
        t.Field("BlockedGroundSlot", &S::BlockedGroundSlot);
        t.Field("InitAddGraph", &S::InitAddGraph);
        t.Field("MaxDistToGround", &S::MaxDistToGround);
        t.Field("ExternalTriggerName", &S::_ExternalTriggerName);
        t.Field("SwitchCollider", &S::SwitchCollider);
        t.Method("Use", &S::Use);
        t.Method("TakeItem", &S::TakeItem);
        t.Method("ConsiderAttach", &S::ConsiderAttach);
    }
};

VG_COMPONENT(SlotForHeldItem, UsableItem) { SlotForHeldItemDescription::Describe(t); }

}  // namespace veldgrim
