/*
 * Passes two calls on to other objects: one sets a flag on the chain's animator, the other asks
 * the scene logic for a shake, which happens only once the chain is placed.
 */
#include "game/scenes/cow/cow_triggers.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "game/scenes/cow/krowa_scene_logic.hpp"

namespace veldgrim {

void CowTriggers::CowPull(bool isPulling) {
    vg::SceneObject* chain = Chain.Get();
    // The value is stored inverted: CowPull(true) sets PullChain to false.
    if (auto* animator = chain ? chain->GetComponent<vg::Animator>() : nullptr)
        animator->SetBool("PullChain", !isPulling);
}

void CowTriggers::CowKick() {
    if (KrowaSceneLogic* logic = KrowaSceneLogic::Instance.Get()) logic->ShakeContraption();
}

VG_COMPONENT(CowTriggers, vg::Component) {
    t.Field("Chain", &CowTriggers::Chain);
    t.Method("CowPull", &CowTriggers::CowPull);
    t.Method("CowKick", &CowTriggers::CowKick);
}

}  // namespace veldgrim
