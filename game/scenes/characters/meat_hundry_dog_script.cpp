/*
 * Handles two animation events of the dog, each guarded by its own flag, so they work in either
 * order and each acts once.
 */
#include "game/scenes/characters/meat_hundry_dog_script.hpp"

#include "engine/core/fields.hpp"
#include "game/interaction/inventory_access.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

void MeatHundryDogScript::StartsEating() {
    // The hero may pick up more meat later; without this check a repeated event would take that
    // piece too.
    if (_Eating) return;
    _Eating = true;
    InventoryAccess::RemoveItem(GetWorld(), kMeat);
    if (Edge* edge = DogEdge.Get()) edge->ChangeActivation(true);
}

void MeatHundryDogScript::MeatReady() {
    if (_MeatShown) return;
    _MeatShown = true;
    if (vg::SceneObject* meat = MeatForDog.Get()) meat->SetActive(true);
}

// Registers the two private flags with the public fields, which its friendship with the class
// allows.
struct MeatHundryDogScriptDescription {
    static void Describe(vg::TypeBuilder<MeatHundryDogScript>& t) {
        using M = MeatHundryDogScript;
        t.Field("DogEdge", &M::DogEdge);
        t.Field("MeatForDog", &M::MeatForDog);
        t.Field("_Eating", &M::_Eating);
        t.Field("_MeatShown", &M::_MeatShown);
        t.Method("StartsEating", &M::StartsEating);
        t.Method("MeatReady", &M::MeatReady);
    }
};

VG_COMPONENT(MeatHundryDogScript, vg::Component) { MeatHundryDogScriptDescription::Describe(t); }

}  // namespace veldgrim
