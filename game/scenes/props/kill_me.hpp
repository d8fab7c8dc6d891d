#pragma once
// A deadly spot of a scene (embers, a drop): the hero stepping in dies and comes back at the
// scene's last checkpoint with all he carried.
#include "game/walking/triggers/hero_trap.hpp"

namespace veldgrim {

class KillMe : public HeroTrap {};

// The other deadly spots, each with its own effect set in the scene data: a spot whose death
// shows an effect, the crumbling end of a cliff's ledge, the stretch under a loose rock ceiling,
// the rotten ladder that breaks under the hero.
class KillEffectScript : public HeroTrap {};
class EndEdgeCliffBreaker : public HeroTrap {};
class RockCeilingController : public HeroTrap {};
class BreakTheLadder : public HeroTrap {};

}  // namespace veldgrim
