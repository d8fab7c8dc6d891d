/*
 * Answers the first hold event by firing the trigger on the weights' animator and, when LastStone
 * is set, switching on the edges listed in kOpenedEdges; later events do nothing.
 */
#include "game/puzzles/weights/weights_script.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

void WeightsScript::Start() {
    // An animator set beforehand is kept; the search by name only fills an empty reference.
    if (WeightsAnimator) return;
    if (vg::SceneObject* weights = GetWorld().Find("Weights"))
        WeightsAnimator.Reset(weights->GetComponent<vg::Animator>());
}

void WeightsScript::OnHold() {
    if (_EverHold) return;
    _EverHold = true;
    if (vg::Animator* animator = WeightsAnimator.Get()) animator->SetTrigger("WeightOff");
    // The trigger is fired for an ordinary stone too; only the edges depend on LastStone.
    if (!LastStone) return;
    for (const char* name : kOpenedEdges) {
        vg::SceneObject* found = GetWorld().Find(name);
        Edge* edge = found ? found->GetComponent<Edge>() : nullptr;
        // A missing edge is logged and the loop goes on, so the other one can still open.
        if (edge)
            edge->IsActive = true;
        else
            vg::log::Warning(Object().Name() + ": no edge named " + name);
    }
}

struct WeightsScriptDescription {
    static void Describe(vg::TypeBuilder<WeightsScript>& t) {
        using C = WeightsScript;
        t.Field("LastStone", &C::LastStone);
        t.Field("WeightsAnimator", &C::WeightsAnimator);
        t.Field("_EverHold", &C::_EverHold);
        t.Method("OnHold", &C::OnHold);
    }
};

VG_COMPONENT(WeightsScript, vg::Component) { WeightsScriptDescription::Describe(t); }

}  // namespace veldgrim
