/*
 * Collects the listed items one use at a time and completes the prop with the last. `Fitting`
 * makes the choice for both `IsActive` and `Use`, and `_In` records what was laid, in order.
 * Completion itself is inherited from `PropUse`.
 */
#include "game/scenes/props/prop_gather.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"

namespace veldgrim {

bool PropGather::IsIn(const std::string& item) const {
    return std::find(_In.begin(), _In.end(), item) != _In.end();
}

std::string PropGather::Fitting() const {
    if (InOrder) {
        if (AllIn()) return {};
        // The count laid is the index of the next: with "Wood" in, `_In.size()` is 1 and "Flint"
        // is due. The `AllIn` check above keeps the index in range.
        const std::string& next = Items[_In.size()];
        return Selected(next) ? next : std::string();
    }
    for (const std::string& item : Items)
        if (!IsIn(item) && Selected(item)) return item;
    return {};
}

bool PropGather::IsActive() const { return UsableItem::IsActive() && !Fitting().empty(); }

void PropGather::Use() {
    // Chosen before anything is consumed, since removing the item could change what is selected.
    const std::string item = Fitting();
    UsableItem::Use();
    HandToHero(Trigger, Sound);
    if (item.empty()) return;
    if (Consumes) Consume(item);
    ShowLaid(item, true);
    _In.push_back(item);
    if (!AllIn()) return;
    // With an empty `Gives`, the laid pictures stay.
    if (ClearsWhenGiven && !Gives.empty())
        for (const std::string& laid : Items)
            ShowLaid(laid, false);
    Complete();
}

VG_COMPONENT(PropGather, PropUse) {
    t.Field("Items", &PropGather::Items);
    t.Field("InOrder", &PropGather::InOrder);
    t.Field("ClearsWhenGiven", &PropGather::ClearsWhenGiven);
    t.Method("Use", &PropGather::Use);
}
VG_COMPONENT(BigKettleScript, PropGather) {}
VG_COMPONENT(ChiselStone, PropGather) {}
VG_COMPONENT(DryFieldScript, PropGather) {}
VG_COMPONENT(MakeKnifeScript, PropGather) {}
VG_COMPONENT(StainScript, PropGather) {}
VG_COMPONENT(GiveCoins, PropGather) {}
VG_COMPONENT(PoisonAltar, PropGather) {}

}  // namespace veldgrim
