/*
 * Lets the hero pick a thing up by handing it to his usage component. `IsActive` adds an optional
 * item condition to the base check, and `Use` passes on the object, trigger and sound. The item
 * enters the inventory later, at the hero's key frame, not in `Use`.
 */
#include "game/scenes/props/prop_take.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

// `NeedsItem` is only a condition; `Use` does not consume it.
bool PropTake::IsActive() const {
    return UsableItem::IsActive() && (NeedsItem.empty() || Selected(NeedsItem));
}

void PropTake::Use() {
    UsableItem::Use();
    // The prop acted on is left at its default, this object, even when `ItemToTake` is another
    // one.
    HandToHero(Trigger, Sound, ItemToTake ? ItemToTake.Get() : &Object());
}

VG_COMPONENT(PropTake, UsableItem) {
    t.Field("ItemToTake", &PropTake::ItemToTake);
    t.Field("Trigger", &PropTake::Trigger);
    t.Field("Sound", &PropTake::Sound);
    t.Field("NeedsItem", &PropTake::NeedsItem);
    t.Method("Use", &PropTake::Use);
}
// The types from here on register nothing new; they differ only by the `Trigger` some set in their
// constructors.
VG_COMPONENT(BranchesScript, PropTake) {}
VG_COMPONENT(LadderScript1, PropTake) {}
VG_COMPONENT(BucketScript, PropTake) {}
VG_COMPONENT(RamrodScript, PropTake) {}
VG_COMPONENT(ShovelInAHutScript, PropTake) {}
VG_COMPONENT(Knife1Script, PropTake) {}
VG_COMPONENT(Knife2Script, PropTake) {}
VG_COMPONENT(KnifeinEyeScript, PropTake) {}
VG_COMPONENT(Leaf, PropTake) {}
VG_COMPONENT(Twig, PropTake) {}
VG_COMPONENT(TwigScript, PropTake) {}
VG_COMPONENT(BrushScript, PropTake) {}
VG_COMPONENT(RopeScript, PropTake) {}
VG_COMPONENT(HalberdScript, PropTake) {}
VG_COMPONENT(ChestWithKnifeScript, PropTake) {}
VG_COMPONENT(ChestNailsScript, PropTake) {}
VG_COMPONENT(SwordScript, PropTake) {}
VG_COMPONENT(CloudThrower, PropTake) {}
VG_COMPONENT(BasketRopeScript, PropTake) {}
VG_COMPONENT(SecondBasketScript, PropTake) {}
VG_COMPONENT(BagOfSeedsScript, PropTake) {}
VG_COMPONENT(BonesScript, PropTake) {}
VG_COMPONENT(GoldScript, PropTake) {}
VG_COMPONENT(ChainsForCoffin, PropTake) {}
VG_COMPONENT(BookNotThereYetScript, PropTake) {}
VG_COMPONENT(DiamondScript, PropTake) {}

}  // namespace veldgrim
