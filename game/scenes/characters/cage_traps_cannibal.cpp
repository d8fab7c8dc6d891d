/*
 * Relays the falling animation's event to the chase object as a message sent by name, so nothing
 * here depends on the type of the chase script. An unset reference is logged under this object's
 * name.
 */
#include "game/scenes/characters/cage_traps_cannibal.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"

namespace veldgrim {

void CageTrapsCannibal::TrapGoesDown() {
    if (vg::SceneObject* chase = ChaseLogic.Get())
        chase->SendMessage(kTrapMessage);
    else
        vg::log::Warning(Object().Name() + ": the cage fell with no chase logic to tell");
}

VG_COMPONENT(CageTrapsCannibal, vg::Component) {
    t.Field("ChaseLogic", &CageTrapsCannibal::ChaseLogic);
    t.Method("TrapGoesDown", &CageTrapsCannibal::TrapGoesDown);
}

}  // namespace veldgrim
