/*
 * At start, asks the listed slots to attach the items they already hold, provided BasicVer is set.
 * While check is set, each update looks for an occupied slot to enable Collider.
 */
#include "game/interaction/holdables/slot_attach_initializer.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/interaction/holdables/slot_for_held_item.hpp"

namespace veldgrim {

void SlotAttachInitializer::Start() {
    if (!BasicVer) return;
    for (const vg::Ref<SlotForHeldItem>& slot : SlotsToAttach)
        if (slot) slot->ConsiderAttach();
}

void SlotAttachInitializer::Update() {
    if (check) CheckSlots();
}

void SlotAttachInitializer::CheckSlots() {
    for (const vg::Ref<SlotForHeldItem>& slot : SlotsToAttach)
        if (slot && slot->ItemOnSlot) {
            // One occupied slot is enough, so the search ends here; nothing in this class turns
            // the area off again when the slots empty.
            if (vg::Collider2D* area = Collider.Get()) area->SetEnabled(true);
            return;
        }
}

VG_COMPONENT(SlotAttachInitializer, vg::Component) {
    t.Field("SlotsToAttach", &SlotAttachInitializer::SlotsToAttach);
    t.Field("BasicVer", &SlotAttachInitializer::BasicVer);
    t.Field("Collider", &SlotAttachInitializer::Collider);
    t.Field("check", &SlotAttachInitializer::check);
    t.Method("CheckSlots", &SlotAttachInitializer::CheckSlots);
}

}  // namespace veldgrim
