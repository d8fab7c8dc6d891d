/*
 * Applies one item, or a bare tap, to a prop and carries out the result. `Use` starts the hero's
 * move, takes and pictures the item, then calls `Complete`, which `PropGather` also calls after
 * its last item. The effects happen at once in `Use`, without waiting for the hero's key frame.
 */
#include "game/scenes/props/prop_use.hpp"

#include "engine/core/fields.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

bool PropUse::IsActive() const {
    // With no `Item`, the base check alone decides.
    return UsableItem::IsActive() && (Item.empty() || Selected(Item));
}

void PropUse::Use() {
    UsableItem::Use();
    HandToHero(Trigger, Sound);
    if (!Item.empty()) {
        if (Consumes) Consume(Item);
        // Shown even when `Consumes` is false, so a kept knife is pictured too if the prop has a
        // child of that name.
        ShowLaid(Item, true);
    }
    Complete();
}

void PropUse::Complete() {
    Done = true;
    if (!Gives.empty()) Give(Gives);
    if (!PropTrigger.empty()) FireOn(&Object(), PropTrigger);
    // An unset `WayToOpen` is skipped inside `SetWay`.
    SetWay(WayToOpen, true);
    // Switching the areas off is what ends further taps; `IsActive` does not read `Done`.
    // `WellScript` sets `Once` to false, so its areas stay on for another bucket.
    if (Once) SetAreas(false);
}

VG_COMPONENT(PropUse, UsableItem) {
    t.Field("Item", &PropUse::Item);
    t.Field("Trigger", &PropUse::Trigger);
    t.Field("Sound", &PropUse::Sound);
    t.Field("Consumes", &PropUse::Consumes);
    t.Field("Gives", &PropUse::Gives);
    t.Field("PropTrigger", &PropUse::PropTrigger);
    t.Field("WayToOpen", &PropUse::WayToOpen);
    t.Field("Once", &PropUse::Once);
    t.Field("Done", &PropUse::Done);
    t.Method("Use", &PropUse::Use);
}
// These types add no fields or methods; their constructors only preset the ones registered above.
VG_COMPONENT(LeavesToPut, PropUse) {}
VG_COMPONENT(LeverToPutScript, PropUse) {}
VG_COMPONENT(SmallCageScript, PropUse) {}
VG_COMPONENT(StickSlotScript, PropUse) {}
VG_COMPONENT(WaterInteraction, PropUse) {}
VG_COMPONENT(BoilingKettle, PropUse) {}
VG_COMPONENT(ClimbBoneScript, PropUse) {}
VG_COMPONENT(LadderScript2, PropUse) {}
VG_COMPONENT(FlourMakerScript, PropUse) {}
VG_COMPONENT(WellScript, PropUse) {}
VG_COMPONENT(GatesChain, PropUse) {}
VG_COMPONENT(FirstBone, PropUse) {}
VG_COMPONENT(ClimbingScript, PropUse) {}
VG_COMPONENT(PlantScript, PropUse) {}
VG_COMPONENT(LeverScript, PropUse) {}
VG_COMPONENT(LeverScript2, PropUse) {}
VG_COMPONENT(SwitchParts, PropUse) {}
VG_COMPONENT(NetScript, PropUse) {}
VG_COMPONENT(CaseScript, PropUse) {}
VG_COMPONENT(BookScript, PropUse) {}
VG_COMPONENT(RockyLidScript, PropUse) {}
VG_COMPONENT(ChainWaterUpScript, PropUse) {}
VG_COMPONENT(RowingScript, PropUse) {}
VG_COMPONENT(CuttingScript, PropUse) {}
VG_COMPONENT(TriggerAnimContraption, PropUse) {}
VG_COMPONENT(PutFireOutScript, PropUse) {}

}  // namespace veldgrim
