/*
 * Works out which track the hero should swim to in the escape shaft. Positions become track
 * numbers, and EscapeTarget weighs the tentacle and the hazard against them; it moves nothing, and
 * EscapeTrackX turns a track back into a position. Nothing is stored between calls, so an answer
 * holds only for the world at that moment.
 */
#include "tests/support/escape_dodger.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "game/puzzles/tentacle/gameloop.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim::test {

namespace {

// Rounds to the nearest track, then clamps: 2.4 spacings past the first track gives 2, and far
// left of it gives 0.
int TrackOf(float x) {
    const int track = static_cast<int>(std::lround((x - kEscapeFirstTrackX) / kEscapeTrackSpacing));
    return std::clamp(track, 0, Gameloop::kTrackCount - 1);
}

// The hero by his components: a test may retag him so that nothing in the shaft can touch him.
const vg::SceneObject* HeroObject(vg::World& world) {
    const PlayerCharacter* hero = world.FindObjectOfType<PlayerCharacter>();
    return hero ? &hero->Object() : nullptr;
}

}  // namespace

float EscapeTrackX(int track) { return kEscapeFirstTrackX + kEscapeTrackSpacing * track; }

int EscapeHeroTrack(vg::World& world) {
    const vg::SceneObject* hero = HeroObject(world);
    return hero ? TrackOf(hero->GetTransform().Position().x) : 0;
}

// Stopping between tracks is not enough: the hero must be within 0.05 of the nearest track's x.
bool EscapeHeroSettled(vg::World& world) {
    const vg::SceneObject* hero = HeroObject(world);
    if (!hero) return false;
    const auto* mover = hero->GetComponent<PathMover>();
    const float x = hero->GetTransform().Position().x;
    return mover && mover->Stopped() && std::abs(x - EscapeTrackX(TrackOf(x))) < 0.05f;
}

int EscapeTarget(vg::World& world, const Gameloop& loop, EscapeGoal goal) {
    const int here = EscapeHeroTrack(world);
    const vg::SceneObject* hero = HeroObject(world);
    const float heroY = hero ? hero->GetTransform().Position().y : 0.0f;
    int tentacleTrack = -1, hazardTrack = -1;
    // A hiding tentacle still counts while it is more than 1 unit above the telegraph position,
    // whose x gives the track.
    if (const vg::SceneObject* tentacle = loop.CurrentTentacle())
        if (!loop.TentacleHiding() ||
            tentacle->GetTransform().Position().y > loop.TelegraphPos().y + 1.0f)
            tentacleTrack = TrackOf(loop.TelegraphPos().x);
    if (const vg::SceneObject* hazard = loop.CurrentHazard())
        if (hazard->GetTransform().Position().y > heroY - 1.0f)
            hazardTrack = TrackOf(hazard->GetTransform().Position().x);
    // With nothing to meet, either goal falls through to dodging.
    if (goal == EscapeGoal::MeetTentacle && tentacleTrack >= 0) return tentacleTrack;
    if (goal == EscapeGoal::MeetHazard && hazardTrack >= 0) return hazardTrack;

    std::array<bool, Gameloop::kTrackCount> danger{};
    for (int t : {tentacleTrack, hazardTrack})
        if (t >= 0) danger[static_cast<size_t>(t)] = true;
    // Debris about to pass the hero's row closes its track to a swim across it.
    const vg::SceneObject* hazard = loop.CurrentHazard();
    const float hazardY = hazard ? hazard->GetTransform().Position().y : -100.0f;
    const bool hazardNear = hazardTrack >= 0 && hazardY < heroY + 4.0f;
    // So does a tentacle that waits to strike or strikes.
    const bool tentacleUp =
        tentacleTrack >= 0 && (loop.TentacleWaiting() || loop.TentacleStriking());
    auto reachable = [&](int t) {
        // Only tracks strictly between are checked: from 1 to 4 that is 2 and 3, so the hero can
        // leave a closed track.
        for (int step = std::min(t, here) + 1; step < std::max(t, here); ++step)
            if ((hazardNear && step == hazardTrack) || (tentacleUp && step == tentacleTrack))
                return false;
        return true;
    };
    // The nearest clear track that can be reached; on a tie, the one nearer the middle.
    int best = here;
    int bestScore = 1 << 20;
    for (int t = 0; t < Gameloop::kTrackCount; ++t) {
        if (danger[static_cast<size_t>(t)] || !reachable(t)) continue;
        // With five tracks and the hero on 1, track 0 scores 12 and track 2 scores 10, so 2 wins.
        const int score = std::abs(t - here) * 10 + std::abs(t - Gameloop::kTrackCount / 2);
        if (score < bestScore) {
            bestScore = score;
            best = t;
        }
    }
    // Still the hero's own track when no clear one can be reached.
    return best;
}

}  // namespace veldgrim::test
