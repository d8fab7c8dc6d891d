/*
 * Passes the scoop's animation event on to the bucket, which is found by name and needs no
 * reference.
 */
#include "game/scenes/characters/get_water_chlopek.hpp"

#include "engine/core/fields.hpp"
#include "game/scenes/characters/named_triggers.hpp"

namespace veldgrim {

void GetWaterChlopek::GetWater() { FireOnNamed(GetWorld(), "BucketWithWater", "Appear"); }

VG_COMPONENT(GetWaterChlopek, vg::Component) { t.Method("GetWater", &GetWaterChlopek::GetWater); }

}  // namespace veldgrim
