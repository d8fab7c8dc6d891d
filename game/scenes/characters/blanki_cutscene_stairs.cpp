/*
 * Takes the frame time off timer and sets the trigger on each update that finds it at zero or
 * below. From 0.5 with frames of 0.2 that begins on the third update; the default of 0 begins on
 * the first.
 */
#include "game/scenes/characters/blanki_cutscene_stairs.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace veldgrim {

void BlankiCutsceneStairs::Update() {
    timer -= GetWorld().GetTime().deltaTime;
    if (timer > 0) return;
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("CutsceneStairs");
}

VG_COMPONENT(BlankiCutsceneStairs, vg::Component) {
    t.Field("timer", &BlankiCutsceneStairs::timer);
}

}  // namespace veldgrim
