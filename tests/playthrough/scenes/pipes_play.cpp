// The waterworks (scene 9) played by taps alone: the two castle wheels line up the wall pipes,
// the two gears line up the aqueduct, and the pipe board close-up, once the cistern is full,
// takes the water to the lady's basin; she walks off and the next scene comes.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/pipes/gears_and_pipes_script.hpp"
#include "game/puzzles/pipes/pipe_checker.hpp"
#include "game/puzzles/pipes/pipe_slots_manager.hpp"
#include "game/puzzles/pipes/spinning_wheel.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/support/waterworks_solution.hpp"

namespace veldgrim::test {
namespace {

// Works through three linked water puzzles, each of which has to finish before the next can be
// reached: the wall pipes bring out the PipeChecker object, the aqueduct's check brings out the
// board panel, and the panel opens the tile board. Besides waiting for success, it checks two
// states in between, so a puzzle that solves itself too early also fails the run.
constexpr int kWaterworks = 9;

void PlayWaterworks(ChapterRun& run, ChapterProgress&) {
    run.Frames(2);
    ExpectRecognisable(run, "waterworks",
                       {"hero", "Wheel 1", "Wheel 2", "Gear 1", "Lever", "Cistern", "Tank Leak",
                        "UI/InventoryBar", "UI/ExitButton", "UI/Goal Caption"});
    auto& wallWater = run.Get<vg::Animator>("Wall Water");
    ASSERT_TRUE(TurnWheel(run, "Wheel 2"));
    ASSERT_TRUE(TurnWheel(run, "Wheel 1"));
    EXPECT_TRUE(wallWater.GetCurrentState().IsName("Dry")) << "one pipe still stands wrong";
    // Wheel 2 is turned a second time because the first two turns leave the wall water in its Dry
    // state; only after this third turn is it expected to leave it.
    ASSERT_TRUE(TurnWheel(run, "Wheel 2"));
    ASSERT_TRUE(run.FramesUntil([&] { return !wallWater.GetCurrentState().IsName("Dry"); }, 30));
    ASSERT_NE(run.World().Find("PipeChecker"), nullptr) << "the water reached the aqueduct";

    ASSERT_TRUE(TurnControl(run, "Gear 1", "Section A", true));
    EXPECT_FALSE(run.Get<GearsAndPipesScript>("Section B").RightPosition)
        << "gear 1 also turned the middle section away";
    ASSERT_TRUE(TurnControl(run, "Gear 2", "Section C", true));
    // Checking going false marks the end of the aqueduct's check. The component is looked up anew
    // on each frame of the wait.
    ASSERT_TRUE(run.FramesUntil([&] { return !run.Get<PipeChecker>("PipeChecker").Checking; }, 60));
    ASSERT_TRUE(run.FramesUntil([&] { return run.World().Find("Board Panel") != nullptr; }, 60))
        << "the full cistern shows the board's panel";
    run.Seconds(0.5f);
    ExpectRecognisable(
        run, "waterworks_flowing",
        {"Aqueduct Water/Fall", "Cistern Water", "Board Panel", "Wall Water/Stream"});

    auto& close = run.Get<MiniSceneController>("MiniScene");
    run.TapWorld(WorldPointOf(run, "Board Panel"));
    ASSERT_TRUE(run.FramesUntil([&] { return close.Enabled(); }, 60 * 8))
        << "the panel opens the board";
    run.Frames(2);
    ExpectRecognisable(run, "pipe_board",
                       {"MiniScene/PipeSlots/Row 0/Pipe 1", "MiniScene/PipeSlots/Row 5/Pipe 4",
                        "MiniScene/Garden/Lady", "MiniScene/Leave", "MiniScene/Feed Pipe"});
    // The list of taps is worked out from the world once, before the first tap, and isn't
    // refreshed as tiles turn. Nothing else may turn a tile between this call and the end of the
    // loop, or the remaining counts would no longer fit the board.
    for (const BoardTap& tap : WaterworksBoardTaps(run.World()))
        for (int i = 0; i < tap.taps; ++i) {
            run.TapWorld(WorldPointOf(run, WaterworksTilePath(tap.row, tap.column)));
            // Two frames pass between taps so that repeated taps on one tile are handled one at a
            // time.
            run.Frames(2);
        }
    ASSERT_TRUE(run.Get<PipeSlotsManager>("MiniScene/PipeSlots").Solved());
    run.Seconds(2.0f);
    ExpectRecognisable(run, "pipe_board_solved",
                       {"MiniScene/Garden/Basin Water", "MiniScene/Garden/Lady"});
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "WheelTurnSound", "PipeTurnSound",
                      "WaterSound", "PipeSound"});
    ASSERT_TRUE(run.WaitForSceneAfter(kWaterworks));
}

// The initialiser is run for its side effect: it registers the function under the scene number
// during static initialisation, so nothing in this file calls PlayWaterworks directly.
const bool registered = RegisterScenePlayer(kWaterworks, &PlayWaterworks);

}  // namespace
}  // namespace veldgrim::test
