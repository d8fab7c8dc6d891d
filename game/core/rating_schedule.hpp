#pragma once
// When the rating prompt may appear. It becomes due after a number of minutes of play that grows
// with each postponement (15, 35, 60 and 90 minutes with the default tuning), and stops once the
// player has rated or declined.
#include "game/core/game_state.hpp"

namespace veldgrim::RatingSchedule {

// Minutes of play added before showing number `attempt` (from 0): RateUsPlayTime + attempt ×
// RateUsAddTime.
int AdditionalTime(int attempt);
// Whole minutes of play after which showing number `attempt` is due: the sum of AdditionalTime(k)
// for k from 0 to `attempt`.
int PopUpTime(int attempt);
// Due when the prompt was postponed at most ReminderNumber times and the whole minutes of play
// have reached PopUpTime of the postponements so far.
bool IsDue(const UserProgress& progress);

// The prompt never comes back after an answer. While the swipe tutorial is still to be shown it
// stays away from scene 3 on screens narrower than 2:1 and from scene 5 on wider ones.
bool MayShow(const GameState& state, int sceneIndex, float screenAspect);

}  // namespace veldgrim::RatingSchedule
