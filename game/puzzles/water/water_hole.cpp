/*
 * Registers the four public members of WaterHole as fields under their own names; the component
 * has no methods here.
 */
#include "game/puzzles/water/water_hole.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

VG_COMPONENT(WaterHole, vg::Component) {
    t.Field("Weight", &WaterHole::Weight);
    t.Field("waterSprite", &WaterHole::waterSprite);
    t.Field("MudParticleSystem", &WaterHole::MudParticleSystem);
    t.Field("WaterParticleSystem", &WaterHole::WaterParticleSystem);
}

}  // namespace veldgrim
