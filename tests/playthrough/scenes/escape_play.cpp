// The tentacle escape in the chapter, played by taps on the lanes: the first copy is lost to the
// debris of stage 2 and retried, the second copy is lost to a tentacle of the last stage and
// retried, and the third copy is survived to the surface, which earns the diver.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/achievement.hpp"
#include "game/puzzles/tentacle/gameloop.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/support/escape_dodger.hpp"

namespace veldgrim::test {
namespace {

// Plays the escape over three consecutive scenes, 19 to 21, by tapping lanes until a condition on
// the game loop holds. The first two players dodge up to a chosen stage, steer into a hit on
// purpose and press retry, which must lead on from that scene. The third dodges to the end and
// records the achievement.
constexpr int kFirstCopy = 19;
constexpr const char* kRetry = "GAME MENAGER/MiniGameUI/RestartPanel/Try Again Button";

// Looked up anew on each call, so no reference to one scene's loop is carried into the next.
Gameloop& Loop(ChapterRun& run) { return run.Get<Gameloop>("GAME MENAGER"); }

// Taps lanes towards `goal` until `done`; false when it never came.
bool SwimUntil(ChapterRun& run, EscapeGoal goal, const std::function<bool()>& done) {
    // The cap is 14400 passes, each making one tap or advancing one frame, so a condition that
    // never comes ends in false instead of a hang.
    for (int frame = 0; frame < 60 * 240; ++frame) {
        if (done()) return true;
        const int target = EscapeTarget(run.World(), Loop(run), goal);
        // A tap is sent only when the hero has settled in a lane other than the target; while he
        // is still moving, frames just pass and the target is worked out again.
        if (target != EscapeHeroTrack(run.World()) && EscapeHeroSettled(run.World())) {
            run.TapWorld({EscapeTrackX(target), -11.0f});
        } else {
            run.Frames(1);
        }
    }
    // The last pass acts after its own check, so the condition is tested once more.
    return done();
}

// Dodging has to last until `reached` holds, so that the loss falls in the intended stage; only
// then does the goal change to `lose`.
void LoseAndRetry(ChapterRun& run, int index, const std::function<bool()>& reached, EscapeGoal lose,
                  const char* shot) {
    ASSERT_TRUE(SwimUntil(run, EscapeGoal::Dodge, reached));
    ASSERT_TRUE(SwimUntil(run, lose, [&] { return Loop(run).Gameover; }));
    run.Seconds(1.5f);
    ExpectRecognisable(run, shot, {kRetry, "GAME MENAGER/MiniGameUI/RestartPanel/Title"});
    run.TapWidget(kRetry);
    ASSERT_TRUE(run.WaitForSceneAfter(index));
}

void PlayFirstCopy(ChapterRun& run, ChapterProgress&) {
    run.Frames(2);
    ExpectRecognisable(run, "escape",
                       {"hero", "GAME MENAGER/Tracks/Track 0", "GAME MENAGER/Tracks/Track 4",
                        "GAME MENAGER/MiniGameUI/Countdown/Seconds", "UI/ExitButton"});
    ASSERT_TRUE(SwimUntil(run, EscapeGoal::Dodge, [&] {
        // The waiting state is asked for only once there is a current tentacle.
        return Loop(run).CurrentTentacle() && Loop(run).TentacleWaiting();
    }));
    ExpectRecognisable(run, "escape_tentacle", {"hero", "Tentacle/Bubbles"});
    LoseAndRetry(
        run, kFirstCopy, [&] { return Loop(run).StartNextStage; }, EscapeGoal::MeetHazard,
        "escape_lost");
    ExpectHeard(run,
                {"scene_music", "escape/Underwater", "escape/TentacleRise", "escape/TentacleStrike",
                 "escape/StageStart", "escape/HazardFall", "escape/Hit"});
}

void PlaySecondCopy(ChapterRun& run, ChapterProgress&) {
    run.Frames(2);
    // The retry from the first copy must resume at stage 2, not at the start.
    EXPECT_EQ(Loop(run).Stage, 2);
    LoseAndRetry(
        run, kFirstCopy + 1, [&] { return Loop(run).StartFinalStage; }, EscapeGoal::MeetTentacle,
        "escape_caught");
    ExpectHeard(run, {"escape/Caught"});
}

void PlayLastCopy(ChapterRun& run, ChapterProgress& progress) {
    run.Frames(2);
    EXPECT_EQ(Loop(run).Stage, 3);
    ASSERT_TRUE(SwimUntil(run, EscapeGoal::Dodge, [&] { return Loop(run).LevelComplete(); }));
    // Set only once the level is complete, as a failed assertion above returns first.
    progress.achievements[static_cast<size_t>(Achievement::Diver)] = true;
    run.Seconds(0.5f);
    ExpectRecognisable(run, "escape_surfacing", {"hero"});
    ExpectHeard(run, {"escape/SwimUp"});
    ASSERT_TRUE(run.WaitForSceneAfter(kFirstCopy + 2));
    ASSERT_EQ(run.ActiveIndex(), kFirstCopy + 3) << "the scene after the escape";
}

// The && chain stops at the first registration that returns false, leaving the later copies
// unregistered.
const bool registered = RegisterScenePlayer(kFirstCopy, &PlayFirstCopy) &&
                        RegisterScenePlayer(kFirstCopy + 1, &PlaySecondCopy) &&
                        RegisterScenePlayer(kFirstCopy + 2, &PlayLastCopy);

}  // namespace
}  // namespace veldgrim::test
