/*
 * Each component reaches for the animator on its own object once, in Start, and does nothing if
 * there is none. The parameter names must match those in the animator.
 */
#include "game/scenes/characters/cutscene_starters.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"

namespace veldgrim {

void CannibalCutscene::Start() {
    // A bool set to true, unlike the one-shot triggers used by the two components below.
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetBool("Cutscene", true);
}

void CutsceneFennickTrigger::Start() {
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("IsCutscene");
}

void WejscieBlankiControler::Start() {
    if (auto* animator = GetComponent<vg::Animator>()) animator->SetTrigger("WejscieBlanki");
}

VG_COMPONENT(CannibalCutscene, vg::Component) {}
VG_COMPONENT(CutsceneFennickTrigger, vg::Component) {}
VG_COMPONENT(WejscieBlankiControler, vg::Component) {}

}  // namespace veldgrim
