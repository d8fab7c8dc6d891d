/*
 * Drives the water animators and then hands over to the plank. WaterFall sets the flow flag and
 * fires the flush trigger; StopWaterFall clears the flag, makes the plank clickable and
 * deactivates this object.
 */
#include "game/puzzles/tiles/puzzle_completion.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"

namespace veldgrim {

void PuzzleCompletion::WaterFall() {
    if (vg::Animator* flow = _WaterFlowAnimator.Get()) flow->SetBool(_FlowString, true);
    if (vg::Animator* first = _FirstWaterAnimator.Get()) first->SetTrigger(_FlushString);
}

void PuzzleCompletion::StopWaterFall() {
    if (vg::Animator* flow = _WaterFlowAnimator.Get()) flow->SetBool(_FlowString, false);
    // The plank is handed over first, while this component's own object is still active.
    CompleteEffect();
    DisableSelf();
}

void PuzzleCompletion::CompleteEffect() {
    // The plank is addressed by its object's name, so renaming that object changes what gets
    // activated.
    if (vg::SceneObject* plank = _PlankContainer.Get()) ActivateClickableObject(plank->Name());
}

void PuzzleCompletion::DisableSelf() { Object().SetActive(false); }

VG_COMPONENT(PuzzleCompletion, UsableItem) {
    using C = PuzzleCompletion;
    t.Field("_PlankContainer", &C::_PlankContainer);
    t.Field("_WaterFlowAnimator", &C::_WaterFlowAnimator);
    t.Field("_FirstWaterAnimator", &C::_FirstWaterAnimator);
    t.Method("WaterFall", &C::WaterFall);
    t.Method("StopWaterFall", &C::StopWaterFall);
    t.Method("TriggerEffect", &C::TriggerEffect);
    t.Method("CompleteEffect", &C::CompleteEffect);
    t.Method("DisableSelf", &C::DisableSelf);
}

}  // namespace veldgrim
