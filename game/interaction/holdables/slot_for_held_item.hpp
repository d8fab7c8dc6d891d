#pragma once
// A marked place on the ground or on top of a carried item where the hero puts the item he
// carries. It keeps the bookkeeping of the stack: the item's edges join the walking graph while it
// rests here, and the way under it (the edges of the slot's parent) is closed meanwhile.
#include <string>

#include "engine/core/ref.hpp"
#include "game/interaction/usable_item.hpp"
#include "game/walking/graph/edge_template_owner.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

class HoldableItem;

class SlotForHeldItem : public UsableItem, public HeldItemSlot, public EdgeTemplateOwner {
  public:
    // Longest way down a stack before the search gives up on broken data.
    static constexpr int kMaxStackSearch = 64;

    vg::Ref<vg::SceneObject> ItemOnSlot;
    // Its edges are closed while an item rests here; for a slot on top of an item, that item.
    // The slot's own object when unset.
    vg::Ref<vg::SceneObject> SlotParent;
    bool GroundSlot = true;
    // On a ground slot: the stack on it takes nothing more.
    bool BlockedGroundSlot = false;
    bool InitAddGraph = false;
    // When >= 0, items are taken only while the slot is less than this above its ground.
    float MaxDistToGround = -1.0f;
    // The slot's own trigger area is off while an item lies on it.
    bool SwitchCollider = false;

    // The hero carries an item that may go here.
    bool IsActive() const override;
    // The put-down animation; the item arrives through AttachItem.
    void Use() override;
    void AttachItem(vg::SceneObject& heldItem) override;
    void TakeItem();
    void ConsiderAttach();

    std::string ExternalTriggerName() const override { return _ExternalTriggerName; }

    // What a stack stands on: the ground slot at its bottom and the item resting on it (none when
    // this slot is itself on the ground). Empty when the stack below rests on nothing.
    struct Ground {
        const SlotForHeldItem* slot = nullptr;
        const HoldableItem* bottomItem = nullptr;
    };
    Ground FindGround() const;

    void Start() override;

  private:
    friend struct SlotForHeldItemDescription;
    vg::SceneObject& ParentOrSelf() const;
    void SetOwnColliderEnabled(bool enabled);
    // The item's approach marker goes one unit below the ground its stack stands on.
    void PlaceApproachMarker(const HoldableItem& item) const;

    std::string _ExternalTriggerName;
};

}  // namespace veldgrim
