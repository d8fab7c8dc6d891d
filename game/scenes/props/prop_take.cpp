#include "game/scenes/props/prop_take.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

bool PropTake::IsActive() const {
    return UsableItem::IsActive() && (NeedsItem.empty() || Selected(NeedsItem));
}

void PropTake::Use() {
    UsableItem::Use();
    HandToHero(Trigger, Sound, ItemToTake ? ItemToTake.Get() : &Object());
}

VG_COMPONENT(PropTake, UsableItem) {
    t.Field("ItemToTake", &PropTake::ItemToTake);
    t.Field("Trigger", &PropTake::Trigger);
    t.Field("Sound", &PropTake::Sound);
    t.Field("NeedsItem", &PropTake::NeedsItem);
    t.Method("Use", &PropTake::Use);
}
VG_COMPONENT(BranchesScript, PropTake) {}
VG_COMPONENT(LadderScript1, PropTake) {}
VG_COMPONENT(BucketScript, PropTake) {}
VG_COMPONENT(RamrodScript, PropTake) {}
VG_COMPONENT(ShovelInAHutScript, PropTake) {}

}  // namespace veldgrim
