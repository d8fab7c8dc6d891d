/*
 * Registers the marker types with no fields and no methods, since being present on an object is
 * all they are for.
 */
#include "game/scenes/characters/character_markers.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

VG_COMPONENT(Cannibal, vg::Component) {}
VG_COMPONENT(MedusaScript, vg::Component) {}
VG_COMPONENT(TheCannibalMover, vg::Component) {}
VG_COMPONENT(ChildRescueScript, vg::Component) {}

}  // namespace veldgrim
