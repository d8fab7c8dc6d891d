#include "game/scenes/props/kill_me.hpp"

#include "engine/core/fields.hpp"

namespace veldgrim {

VG_COMPONENT(KillMe, HeroTrap) {}

}  // namespace veldgrim
