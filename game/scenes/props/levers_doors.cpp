/*
 * Registers the mechanism props with empty bodies, because the classes differ only in the values
 * their constructors set.
 */
#include "game/scenes/props/levers_doors.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

// PropUse is named as the base although the class derives from PropWorked, which adds a
// constructor but no fields or methods.
VG_COMPONENT(LeverController, PropUse) {}
VG_COMPONENT(WheelController, PropUse) {}
VG_COMPONENT(WheelsScript, PropUse) {}
VG_COMPONENT(Hourglass, PropUse) {}
VG_COMPONENT(IronMaidenHelper, PropUse) {}
VG_COMPONENT(ChainAnimationController, PropUse) {}
VG_COMPONENT(CaveScript, PropUse) {}
VG_COMPONENT(LocketScript, PropUse) {}
VG_COMPONENT(BookCaseControllerScript, PropGather) {}
VG_COMPONENT(TheBlackGateScript, DoorController) {}
VG_COMPONENT(HourglassAnimationController, PropWatcher) {}
VG_COMPONENT(HourglassDoorsScript, PropWatcher) {}
VG_COMPONENT(RitualComplete, PropWatcher) {}
VG_COMPONENT(OnOpenIronMaiden, PropWatcher) {}

}  // namespace veldgrim
