/*
 * Asks the niches whether they hold their target skulls and, when none disagrees, disables the
 * collider found on each and raises Tuned, which this code does not lower again.
 */
#include "game/puzzles/skulls/skull_slots_container.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/skulls/skull_slot.hpp"

namespace veldgrim {

void SkullSlotsContainer::CheckSlots() {
    // all_of is true for an empty list, so a rack without niches is ruled out first.
    const bool right = !Slots.empty() &&
                       std::all_of(Slots.begin(), Slots.end(), [](const vg::Ref<SkullSlot>& slot) {
                           return slot && slot->CheckMe();
                       });
    if (!right) return;
    for (vg::Ref<SkullSlot>& slot : Slots)
        if (auto* area = slot->GetComponent<vg::Collider2D>()) area->SetEnabled(false);
    Tuned = true;
}

VG_COMPONENT(SkullSlotsContainer, vg::Component) {
    t.Field("Slots", &SkullSlotsContainer::Slots);
    t.Field("Tuned", &SkullSlotsContainer::Tuned);
    t.Method("CheckSlots", &SkullSlotsContainer::CheckSlots);
}

}  // namespace veldgrim
