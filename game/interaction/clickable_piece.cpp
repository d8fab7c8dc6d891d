/*
 * Forwards pointer enter, over and exit from a piece to the clickable above it, looking the owner
 * up again on each event.
 */
#include "game/interaction/clickable_piece.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/interaction/clickable_item.hpp"

namespace veldgrim {

// The search starts at the parent, so a ClickableItem on the piece itself is passed over.
ClickableItem* ClickablePiece::Owner() const {
    vg::SceneObject* above = Object().GetTransform().Parent();
    return above ? above->GetComponentInParent<ClickableItem>() : nullptr;
}

void ClickablePiece::OnPointerEnter() {
    if (ClickableItem* owner = Owner()) owner->OnPointerEnter();
}

void ClickablePiece::OnPointerOver() {
    if (ClickableItem* owner = Owner()) owner->OnPointerOver();
}

void ClickablePiece::OnPointerExit() {
    if (ClickableItem* owner = Owner()) owner->OnPointerExit();
}

VG_COMPONENT(ClickablePiece, vg::Component) {}

}  // namespace veldgrim
