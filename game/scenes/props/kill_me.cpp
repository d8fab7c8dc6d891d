/*
 * Registers the deadly spots under their own type names, with behaviour taken from HeroTrap
 * unchanged.
 */
#include "game/scenes/props/kill_me.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

VG_COMPONENT(KillMe, HeroTrap) {}
VG_COMPONENT(KillEffectScript, HeroTrap) {}
VG_COMPONENT(EndEdgeCliffBreaker, HeroTrap) {}
VG_COMPONENT(RockCeilingController, HeroTrap) {}
VG_COMPONENT(BreakTheLadder, HeroTrap) {}

}  // namespace veldgrim
