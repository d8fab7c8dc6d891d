/*
 * Writes the tuning value WaterLevelPlayerSpeed into the multiplier of each listed edge on enable
 * and again whenever that property reports a change, until disabling ends the subscription.
 */
#include "game/walking/triggers/edges_speed_changer.hpp"

#include "engine/core/fields.hpp"
#include "game/debug/tuning_options.hpp"
#include "game/walking/graph/edge.hpp"

namespace veldgrim {

void EdgesSpeedChanger::Apply() {
    float speed = TuningOptions::Current().WaterLevelPlayerSpeed();
    for (const vg::Ref<Edge>& edge : _Edges)
        if (edge) edge->MoveSpeedMultiplier = speed;
}

void EdgesSpeedChanger::OnEnable() {
    Apply();
    // The handler keeps a Ref instead of `this` and tests it on each call.
    vg::Ref<EdgesSpeedChanger> self(this);
    _Subscription = TuningOptions::Current().PropertyChanged.Add([self](const std::string& name) {
        if (name == "WaterLevelPlayerSpeed")
            if (EdgesSpeedChanger* changer = self.Get()) changer->Apply();
    });
}

// The edges keep the last multiplier written; no earlier value is restored.
void EdgesSpeedChanger::OnDisable() {
    TuningOptions::Current().PropertyChanged.Remove(_Subscription);
    _Subscription = 0;
}

VG_COMPONENT(EdgesSpeedChanger, vg::Component) { t.Field("_Edges", &EdgesSpeedChanger::_Edges); }

}  // namespace veldgrim
