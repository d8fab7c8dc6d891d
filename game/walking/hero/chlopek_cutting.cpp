/*
 * Aim stores what to strike and whether the blade stays; the animation's CutHit event later spends
 * both on a single blow.
 */
#include "game/walking/hero/chlopek_cutting.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/walking/hero/player_character.hpp"

namespace veldgrim {

// The component may sit on the hero or below him; a hero without one also gives null.
ChlopekCutting* ChlopekCutting::Find(vg::World& world) {
    PlayerCharacter* hero = PlayerCharacter::Find(world);
    return hero ? hero->Object().GetComponentInChildren<ChlopekCutting>(true) : nullptr;
}

void ChlopekCutting::Aim(vg::SceneObject& target, bool sticky) {
    Target.Reset(&target);
    Sticky = sticky;
}

// Without a target the event strikes nothing, yet the state is still cleared.
void ChlopekCutting::CutHit() {
    vg::SceneObject* target = Target.Get();
    if (target) {
        if (auto* animator = target->GetComponent<vg::Animator>())
            animator->SetTrigger(kCutTrigger);
        if (Sticky)
            for (vg::SceneObject* child : target->GetTransform().Children())
                if (child->Name() == kStuckBlade) child->SetActive(true);
    }
    // Clearing both means a further blow needs a new Aim first.
    Target.Reset();
    Sticky = false;
}

VG_COMPONENT(ChlopekCutting, vg::Component) {
    t.Field("Target", &ChlopekCutting::Target);
    t.Field("Sticky", &ChlopekCutting::Sticky);
    t.Method("CutHit", &ChlopekCutting::CutHit);
}

}  // namespace veldgrim
