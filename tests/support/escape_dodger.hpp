#pragma once
// A player of the tentacle escape for the tests: from what the shaft shows (the tentacle that is
// out, the debris falling above the hero) the track the hero should swim to, to stay clear or,
// when a test wants to lose, to meet it.
#include "engine/core/world.hpp"

namespace veldgrim {
class Gameloop;
}

namespace veldgrim::test {

inline constexpr float kEscapeTrackSpacing = 2.4f;
inline constexpr float kEscapeFirstTrackX = -4.8f;

float EscapeTrackX(int track);
// The track under the hero now (his x rounded to the nearest track).
int EscapeHeroTrack(vg::World& world);
// Whether the hero has reached his track and stopped.
bool EscapeHeroSettled(vg::World& world);

enum class EscapeGoal { Dodge, MeetTentacle, MeetHazard };

// The track to swim to now.
int EscapeTarget(vg::World& world, const Gameloop& loop, EscapeGoal goal = EscapeGoal::Dodge);

}  // namespace veldgrim::test
