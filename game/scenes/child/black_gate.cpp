/*
 * Records that the gate has opened and switches on its collider; the flag is what IsOpen reports
 * to others, and it stays set.
 */
#include "game/scenes/child/black_gate.hpp"

#include "engine/core/fields.hpp"
#include "engine/physics2d/collider2d.hpp"

namespace veldgrim {

void BlackGate::Opened() {
    _Open = true;
    if (auto* area = GetComponent<vg::Collider2D>()) area->SetEnabled(true);
}

// The header befriends this struct so that the private _Open can be registered.
struct BlackGateDescription {
    static void Describe(vg::TypeBuilder<BlackGate>& t) {
        t.Field("_Open", &BlackGate::_Open);
        t.Method("Opened", &BlackGate::Opened);
    }
};

VG_COMPONENT(BlackGate, vg::Component) { BlackGateDescription::Describe(t); }

}  // namespace veldgrim
