/*
 * Answers OnSlotCheck by activating the listed edges, then showing and hiding the listed objects.
 */
#include "game/interaction/holdables/slot_check_opener.hpp"

#include "engine/core/fields.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

void SlotCheckOpener::OnSlotCheck() {
    // Empty references are skipped, so a list may have gaps.
    for (const vg::Ref<Edge>& edge : EdgesToOpen)
        if (edge) edge->ChangeActivation(true);
    for (const vg::Ref<vg::SceneObject>& object : ObjectsToShow)
        if (object) object->SetActive(true);
    // Hiding comes last, so an object in both lists ends up hidden.
    for (const vg::Ref<vg::SceneObject>& object : ObjectsToHide)
        if (object) object->SetActive(false);
}

VG_COMPONENT(SlotCheckOpener, vg::Component) {
    t.Field("EdgesToOpen", &SlotCheckOpener::EdgesToOpen);
    t.Field("ObjectsToShow", &SlotCheckOpener::ObjectsToShow);
    t.Field("ObjectsToHide", &SlotCheckOpener::ObjectsToHide);
    t.Method("OnSlotCheck", &SlotCheckOpener::OnSlotCheck);
}

}  // namespace veldgrim
