/*
 * Registers props that take their behaviour from the shared bases and differ in the values their
 * constructors set.
 */
#include "game/scenes/props/water_props.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

VG_COMPONENT(SwimToBarrel, PropTake) {}
VG_COMPONENT(SwimToChest, PropTake) {}
VG_COMPONENT(ShipStick, PropTake) {}
VG_COMPONENT(ShipHelper, PropUse) {}
VG_COMPONENT(RaftController, PropUse) {}
VG_COMPONENT(MudScript, PropUse) {}
VG_COMPONENT(GoUnderWaterScript, PropUse) {}
VG_COMPONENT(FixedFirePlace, PropUse) {}
VG_COMPONENT(MakeFlour, PropUse) {}
VG_COMPONENT(HandOnTableScript, PropGather) { t.Field("CandleNum", &HandOnTableScript::CandleNum); }
VG_COMPONENT(WaterRodActivator, PropWatcher) {}
// Act runs once in PropWatcher, so the splash is switched on at the first entry only.
VG_COMPONENT(WaterScript, PropWatcher) {}
VG_COMPONENT(WaterParticleController, PropWatcher) {}
VG_COMPONENT(BubbleController, PropWatcher) {}

}  // namespace veldgrim
