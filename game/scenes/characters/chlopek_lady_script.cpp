/*
 * Animation hooks for the lady's last scene. GoToPlace and Move drive the animator found in her
 * children, EnableMyRenderers brings her sprites to the front, and Finished passes her arrival to
 * the finish script.
 */
#include "game/scenes/characters/chlopek_lady_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/flow/finish_script.hpp"

namespace veldgrim {

void ChlopekLadyScript::GoToPlace() {
    if (auto* animator = GetComponentInChildren<vg::Animator>()) animator->SetTrigger("Go");
}

void ChlopekLadyScript::Move(bool moving) {
    if (auto* animator = GetComponentInChildren<vg::Animator>()) animator->SetBool("Move", moving);
}

void ChlopekLadyScript::EnableMyRenderers() {
    for (vg::SpriteRenderer* sprite : Object().GetComponentsInChildren<vg::SpriteRenderer>(true)) {
        sprite->SetEnabled(true);
        // Each sprite gets the same order, 130, in place of its own, so SortingOrder no longer
        // tells her parts apart.
        sprite->SortingOrder = kFrontOrder;
    }
}

// Without a finish script set, her arrival has no effect here.
void ChlopekLadyScript::Finished() {
    if (FinishScript* finish = Finish.Get()) finish->FinishEvent();
}

VG_COMPONENT(ChlopekLadyScript, vg::Component) {
    t.Field("Finish", &ChlopekLadyScript::Finish);
    t.Method("GoToPlace", &ChlopekLadyScript::GoToPlace);
    t.Method("Move", &ChlopekLadyScript::Move);
    t.Method("EnableMyRenderers", &ChlopekLadyScript::EnableMyRenderers);
    t.Method("Finished", &ChlopekLadyScript::Finished);
}

}  // namespace veldgrim
