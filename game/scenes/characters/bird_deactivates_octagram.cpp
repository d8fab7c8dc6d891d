/*
 * Switches the listed objects off each time the component is enabled, skipping empty references;
 * disabling it does not bring them back.
 */
#include "game/scenes/characters/bird_deactivates_octagram.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

void BirdDeactivatesOctagram::OnEnable() {
    for (const vg::Ref<vg::SceneObject>& ref : DeactivateOnEnable)
        if (vg::SceneObject* object = ref.Get()) object->SetActive(false);
}

VG_COMPONENT(BirdDeactivatesOctagram, vg::Component) {
    t.Field("DeactivateOnEnable", &BirdDeactivatesOctagram::DeactivateOnEnable);
}

}  // namespace veldgrim
