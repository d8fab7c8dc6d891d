// The coffin hall in the chapter: the coffin pushed while the press pins it only shudders; the
// wheels raise the press to the red notch (+4, then +3 twice), the coffin slides aside and the
// stairway under it leads down.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_controller.hpp"
#include "game/scenes/coffin_hall/coffin_contraption.hpp"
#include "tests/playthrough/chapter_checks.hpp"

namespace veldgrim::test {
namespace {

// Plays the hall from arrival to exit and registers that run under the scene's number. The coffin
// is tapped twice at the same spot: before the lift is raised it must only shudder, and once the
// lift reports completion it must move. The wheel turns between the two taps are checked against
// the position the lift reports. A failed ASSERT ends the run there, as later steps build on
// earlier ones.
constexpr int kCoffinHall = 25;

void PlayCoffinHall(ChapterRun& run, ChapterProgress& /*progress*/) {
    run.Frames(2);
    ExpectRecognisable(
        run, "coffin_hall",
        {"hero", "Press", "Gauge", "Coffin", "Wheel Plus Four", "Wheel Minus One Marks",
         "Wheel Plus Three Marks/Lamps/Lamp 1/Lit", "Cog", "UI/Story Caption"});
    auto& lift = run.Get<DrawBridgeController>("Press");
    auto& coffin = run.Get<CoffinContraption>("Coffin");
    auto& stone = run.Get<vg::Animator>("Coffin/Stone");
    const glm::vec2 coffinAt{2.0f, -1.9f};
    run.TapWorld(coffinAt);
    ASSERT_TRUE(run.FramesUntil([&] { return stone.CurrentClipName() == "Shudder"; }, 60 * 10))
        << "the pinned coffin shudders";
    EXPECT_FALSE(coffin.Moved());
    run.Seconds(2);

    struct Turn {
        glm::vec2 wheel;
        int position;
    };
    // Positions are totals, not steps: the first wheel brings the lift to 4, and the second,
    // tapped twice, to 7 and then 10.
    const Turn turns[] = {{{-6.2f, -1.15f}, 4}, {{-4.3f, -1.15f}, 7}, {{-4.3f, -1.15f}, 10}};
    for (const Turn& t : turns) {
        run.TapWorld(t.wheel);
        // Waits for the start before waiting for the stop; a lift that has not begun to move would
        // otherwise count as already finished.
        ASSERT_TRUE(run.FramesUntil([&] { return lift.IsMoving(); }, 60 * 8)) << t.position;
        if (t.position == 7) {
            run.Seconds(1.5f);
            ExpectRecognisable(run, "coffin_hall_lifting", {"Press", "Cog", "Gauge"});
        }
        ASSERT_TRUE(run.FramesUntil([&] { return !lift.IsMoving(); }, 60 * 5));
        EXPECT_EQ(lift.LastPosition(), t.position);
        run.Seconds(0.5f);
    }
    ASSERT_TRUE(lift.IsCompleted());
    ExpectRecognisable(run, "coffin_hall_raised", {"Press", "Gauge", "UI/Story Caption"});

    run.TapWorld(coffinAt);
    ASSERT_TRUE(run.FramesUntil([&] { return coffin.Moved(); }, 60 * 8));
    ASSERT_TRUE(run.FramesUntil([&] { return stone.CurrentClipName() == "Moved"; }, 60 * 4));
    run.Seconds(0.5f);
    ExpectRecognisable(run, "coffin_hall_open", {"Way Down", "Coffin", "UI/Story Caption"});
    ExpectHeard(run, {"scene_music", "cave_ambience", "step", "GateTrySound", "WheelTurnSound",
                      "ChainSound", "CoffinSound"});
    run.TapWorld({2.0f, -2.7f});
    ASSERT_TRUE(run.WaitForSceneAfter(kCoffinHall, 20)) << "down the stairway";
}

// The initialiser runs for its side effect, registering the player during static initialisation.
const bool registered = RegisterScenePlayer(kCoffinHall, &PlayCoffinHall);

}  // namespace
}  // namespace veldgrim::test
