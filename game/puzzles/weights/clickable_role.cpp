/*
 * Sets the type and both flags together, so Combine and PickUp stay opposite and match ItemType; a
 * null clickable is ignored.
 */
#include "game/puzzles/weights/clickable_role.hpp"

#include "game/interaction/clickable_item.hpp"

namespace veldgrim {

void SetCombineTarget(ClickableItem* clickable, bool combine) {
    if (!clickable) return;
    clickable->ItemType = combine ? ClickableItem::ItemTypeEnum::CombineUsage
                                  : ClickableItem::ItemTypeEnum::Collectable;
    clickable->Combine = combine;
    clickable->PickUp = !combine;
}

}  // namespace veldgrim
