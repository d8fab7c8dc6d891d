#pragma once
// A deadly spot of a scene (embers, a drop): the hero stepping in dies and comes back at the
// scene's last checkpoint with all he carried.
#include "game/walking/triggers/hero_trap.hpp"

namespace veldgrim {

class KillMe : public HeroTrap {};

}  // namespace veldgrim
