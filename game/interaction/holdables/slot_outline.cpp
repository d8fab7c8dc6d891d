/*
 * Awake fills in unset references and hides the outline; from then on LateUpdate sets its
 * visibility from Shown each frame, overwriting changes made elsewhere.
 */
#include "game/interaction/holdables/slot_outline.hpp"

#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/holdables/slot_for_held_item.hpp"

namespace veldgrim {

void SlotOutline::Awake() {
    if (!_Outline) _Outline.Reset(GetComponent<vg::SpriteRenderer>());
    if (!_Slot)
        if (vg::SceneObject* parent = GetTransform().Parent())
            _Slot.Reset(parent->GetComponent<SlotForHeldItem>());
    if (vg::SpriteRenderer* outline = _Outline.Get()) outline->SetEnabled(false);
}

// A missing slot, or one whose object is inactive in the hierarchy, gives false before IsActive is
// asked.
bool SlotOutline::Shown() const {
    const SlotForHeldItem* slot = _Slot.Get();
    return slot && slot->Object().ActiveInHierarchy() && slot->IsActive();
}

void SlotOutline::LateUpdate() {
    if (vg::SpriteRenderer* outline = _Outline.Get()) outline->SetEnabled(Shown());
}

}  // namespace veldgrim

using veldgrim::SlotOutline;

VG_COMPONENT(SlotOutline, vg::Component) {
    t.Field("_Slot", &SlotOutline::_Slot);
    t.Field("_Outline", &SlotOutline::_Outline);
}
