// Carrying big items: the hero's animations call these at the frames where the item reaches the
// hand and where it reaches its slot.
#include "engine/anim/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/walking_links.hpp"

namespace veldgrim {

namespace {
std::string TriggerByHeight(float height, const char* low, const char* middle, const char* high) {
    // Each bound belongs to the band above it: 1.5 is low, exactly 2 is middle and 4 is high.
    // Heights below the character's own position count as low.
    if (height < 2) return low;
    if (height < 4) return middle;
    return high;
}

glm::quat FromEuler(glm::vec3 degrees) { return glm::quat(glm::radians(degrees)); }
}  // namespace

// Only records the item and starts the animation; the item moves to the hand later, in
// OnHoldItemAnim. HoldsItem is true from here on. A trigger named by the item itself wins over the
// one chosen by height.
void PathMover::SetHeldItem(vg::SceneObject* item) {
    HeldItem.Reset(item);
    if (!item) return;
    std::string trigger;
    if (auto* carried = item->GetComponent<CarriedItem>()) trigger = carried->ExternalTriggerName();
    if (trigger.empty())
        trigger = TriggerByHeight(item->GetTransform().Position().y - GetTransform().Position().y,
                                  "PickLowBig", "PickMedBig", "PickHighBig");
    FireTrigger(trigger);
}

void PathMover::LeaveHeldItem(vg::SceneObject* slot) {
    // Remembered for OnPutItemAnim, which hands the item over. HeldItem stays set until then.
    _DestSlot.Reset(slot);
    if (!slot) return;
    std::string trigger;
    if (auto* place = slot->GetComponent<HeldItemSlot>()) trigger = place->ExternalTriggerName();
    if (trigger.empty())
        trigger = TriggerByHeight(slot->GetTransform().Position().y - GetTransform().Position().y,
                                  "PutLow", "PutMed", "PutHigh");
    FireTrigger(trigger);
}

void PathMover::OnHoldItemAnim() {
    vg::SceneObject* item = HeldItem.Get();
    vg::SceneObject* pivot = HoldItemPivot.Get();
    if (!item || !pivot) return;
    glm::vec3 s(1.0f);
    // Multiplies the scales from the pivot up to the root, so the inverse cancels them. A hero
    // mirrored with -1 and a pivot of 0.5 give -0.5, and the item gets -2. No scale in the chain
    // may be 0.
    for (vg::SceneObject* o = pivot; o; o = o->GetTransform().Parent())
        s *= o->GetTransform().LocalScale();
    // Read before the parent changes, since OnPutItemAnim gives this rotation back to an item
    // without one of its own.
    InitRotationOfHeldItem = item->GetTransform().Rotation();
    // The item keeps a world scale of 1 whichever way the hero faces.
    item->GetTransform().SetParent(pivot, false);
    item->GetTransform().SetLocalScale(1.0f / s);
    item->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    if (auto* carried = item->GetComponent<CarriedItem>()) {
        carried->OnHoldCallback();
        if (carried->UseDestRotation())
            item->GetTransform().SetRotation(FromEuler(carried->DestRotation()));
        if (auto* renderer = item->GetComponentInChildren<vg::SpriteRenderer>(true)) {
            // The old order must be saved before it is overwritten; OnPutItemAnim restores it.
            carried->RememberedSortOrder() = renderer->SortingOrder;
            renderer->SortingOrder = carried->SortOrderWhenHeld();
        }
    }
}

void PathMover::OnPutItemAnim() {
    vg::SceneObject* item = HeldItem.Get();
    if (!item) return;
    auto* carried = item->GetComponent<CarriedItem>();
    // Off the hand first: under a hero facing left the hand mirrors any turn it is given.
    item->GetTransform().SetParent(nullptr, true);
    item->GetTransform().SetRotation(carried && carried->UseDestRotation()
                                         ? FromEuler(carried->DestRotation())
                                         : InitRotationOfHeldItem);
    if (carried)
        if (auto* renderer = item->GetComponentInChildren<vg::SpriteRenderer>(true))
            renderer->SortingOrder = carried->RememberedSortOrder();
    // The hand is emptied before the slot receives the item, so code run by AttachItem no longer
    // sees it as held. Without a slot the item stays in the world where the hand left it.
    HeldItem.Reset();
    if (vg::SceneObject* slot = _DestSlot.Get())
        if (auto* place = slot->GetComponent<HeldItemSlot>()) place->AttachItem(*item);
    _DestSlot.Reset();
}

}  // namespace veldgrim
