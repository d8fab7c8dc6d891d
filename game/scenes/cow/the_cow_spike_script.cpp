/*
 * Lets the hero spend the spike on the contraption while the cow is in State3 or State4. Use
 * records the placement here and in the scene's controller, switches the trigger area off, removes
 * the spike and leaves the chain's animation to a delayed ShowChain.
 */
#include "game/scenes/cow/the_cow_spike_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/cow/cow_scene_objects.hpp"
#include "game/scenes/cow/cow_walks.hpp"
#include "game/scenes/cow/krowa_scene_logic.hpp"

namespace veldgrim {

bool TheCowSpikeScript::IsActive() const {
    const Inventory* items = Inventory::Get();
    const CowWalks* cow = TheCow.Get();
    return items && items->HasItem(kSpike) && cow && (cow->State3 || cow->State4);
}

void TheCowSpikeScript::Use() {
    FireHeroTrigger("PickMed");
    ChainPlaced = true;
    if (KrowaSceneLogic* logic = KrowaSceneLogic::Instance.Get()) logic->ChainPlaced();
    cow::SetTriggerArea(*this, false);
    if (Inventory* items = Inventory::Get()) items->RemoveItem(kSpike);
    // The delayed call goes by name, so this string has to match the method registered below.
    Invoke("ShowChain", kShowChainDelay);
}

void TheCowSpikeScript::ShowChain() {
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("ShowChain");
}

VG_COMPONENT(TheCowSpikeScript, UsableItem) {
    t.Field("TheCow", &TheCowSpikeScript::TheCow);
    t.Field("ChainPlaced", &TheCowSpikeScript::ChainPlaced);
    t.Method("Use", &TheCowSpikeScript::Use);
    t.Method("ShowChain", &TheCowSpikeScript::ShowChain);
}

}  // namespace veldgrim
