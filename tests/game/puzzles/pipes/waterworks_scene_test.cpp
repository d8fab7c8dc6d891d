// The pipe board close-up in its scene: taps turn tiles with a sound and show how far the water
// gets; solving it sends the lady off and ends the scene; leaving it unsolved loses nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/flow/finish_script.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/pipes/gears_and_pipes_script.hpp"
#include "game/puzzles/pipes/pipe_script.hpp"
#include "game/puzzles/pipes/pipe_slots_manager.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/pipes/pipe_board.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/support/waterworks_solution.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// The pipe scene is loaded as index 1, which leaves index 2 as the scene that must become active
// when this one ends.
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/pipes.json",
                                             "scenes/placeholder.json"};

// Brings an angle into the range from -1 up to 359, so that rounding around a full turn does not
// fail a comparison with 0: 359.7 becomes -0.3, while -90 becomes 270.
float AngleZ(const vg::SceneObject& object) {
    float z = object.GetTransform().LocalEulerAngles().z;
    while (z < -1.0f)
        z += 360.0f;
    while (z >= 359.0f)
        z -= 360.0f;
    return z;
}

class WaterworksBoardTest : public ::testing::Test {
  protected:
    // Opens the close-up directly through its controller, so the tests start at the board without
    // walking the hero there. The frame after StartScene runs before any tile is tapped.
    void SetUp() override {
        run.Load(test::GameScene("pipes.json"), kSceneList, 1);
        run.Frames(2);
        run.Get<MiniSceneController>("MiniScene").StartScene();
        run.Frames(1);
    }
    std::string TilePath(int row, int column) { return test::WaterworksTilePath(row, column); }
    PipeScript& Tile(int row, int column) { return run.Get<PipeScript>(TilePath(row, column)); }
    // Taps through the screen, not by calling the tile: the tile's world position is projected by
    // the close-up camera and tapped there. A tile that cannot be hit therefore keeps its state,
    // which the locked-board check relies on. The extra frame lets the result show before the
    // caller looks.
    void TapTile(int row, int column) {
        const auto& camera = run.Get<vg::Camera>("Board Close Camera");
        const glm::vec3 s =
            camera.WorldToScreenPoint(run.Object(TilePath(row, column)).GetTransform().Position());
        run.TapScreen({s.x, s.y});
        run.Frames(1);
    }
    // Reads the water from the tile's tint: blue must exceed red by more than 0.1, so a white or
    // grey tile counts as dry.
    bool Wet(int row, int column) {
        return run.Get<vg::SpriteRenderer>(TilePath(row, column)).Color.b >
               run.Get<vg::SpriteRenderer>(TilePath(row, column)).Color.r + 0.1f;
    }
    PuzzleWorld run;
};

TEST_F(WaterworksBoardTest, ATapTurnsATileAQuarterWithASoundAndFourTapsBringItBack) {
    PipeScript& tile = Tile(1, 3);
    const int start = tile.MyState;
    auto& sound = run.Get<vg::AudioSource>("PipeSound");
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        // Silences the previous tap's sound, so that IsPlaying below can only be true because of
        // this tap.
        sound.Stop();
        TapTile(1, 3);
        // States wrap after 3: a tile that started in state 3 would go through 0, 1 and 2 and be
        // back at 3 on the fourth tap.
        EXPECT_EQ(tile.MyState, (start + tap) % 4);
        EXPECT_NEAR(AngleZ(tile.Object()), 90.0f * tile.MyState, 0.5f);
        EXPECT_TRUE(sound.IsPlaying());
    }
    EXPECT_EQ(tile.MyState, start);
}

TEST_F(WaterworksBoardTest, ATileShowsItsStartingStateAndTheWaterShowsHowFarItGets) {
    EXPECT_EQ(Tile(2, 2).MyState, 3);
    EXPECT_NEAR(AngleZ(Tile(2, 2).Object()), 270.0f, 0.5f) << "a tile starting in state 3";
    EXPECT_TRUE(Wet(0, 0));
    EXPECT_TRUE(Wet(0, 1)) << "the first tile takes the water, and stops it";
    EXPECT_FALSE(Wet(0, 2));
    TapTile(0, 1);  // turned across, it passes the water on to the turn beside it
    EXPECT_TRUE(Wet(0, 2));
    // The second tap takes the tile from state 1 to state 2, where it no longer lets the water
    // through, so the trace has to clear the old tint as well as add new.
    TapTile(0, 1);
    EXPECT_FALSE(Wet(0, 2)) << "a wrong turn dries what lay beyond";
}

TEST_F(WaterworksBoardTest, LeavingTheCloseUpUnsolvedKeepsTheBoardForTheNextVisit) {
    TapTile(0, 1);
    const auto& close = run.Get<MiniSceneController>("MiniScene");
    const auto& camera = run.Get<vg::Camera>("Board Close Camera");
    // The cross is tapped at its projected place on the screen, the same way as a tile, so leaving
    // goes through the real input.
    const glm::vec3 s =
        camera.WorldToScreenPoint(run.Object("MiniScene/Leave").GetTransform().Position());
    run.TapScreen({s.x, s.y});
    run.Frames(2);
    EXPECT_FALSE(close.Enabled()) << "the cross leaves the close-up";
    EXPECT_TRUE(run.Get<PathMover>("Player").Enabled()) << "the hero walks again";
    run.Get<MiniSceneController>("MiniScene").StartScene();
    run.Frames(1);
    // The tile starts in state 0, so 1 means that the single tap survived both leaving and opening
    // the close-up again.
    EXPECT_EQ(Tile(0, 1).MyState, 1);
}

TEST_F(WaterworksBoardTest, TheSolvedBoardLocksSendsTheLadyOffAndEndsTheScene) {
    // The solution comes as a list of tiles with a number of quarter turns for each, worked out
    // from the loaded world. Each turn is a separate tap, so the board is solved only by what a
    // player could do.
    for (const test::BoardTap& tap : test::WaterworksBoardTaps(run.World()))
        for (int i = 0; i < tap.taps; ++i)
            TapTile(tap.row, tap.column);
    auto& board = run.Get<PipeSlotsManager>("MiniScene/PipeSlots");
    ASSERT_TRUE(board.Solved());
    EXPECT_FALSE(run.Get<vg::Collider2D>(TilePath(3, 3)).Enabled()) << "the board is locked";
    // Remembers the state after solving, because the next tap must leave it unchanged: the
    // disabled collider has to stop the turn.
    const int state = Tile(3, 3).MyState;
    TapTile(3, 3);
    EXPECT_EQ(Tile(3, 3).MyState, state);
    EXPECT_TRUE(Wet(5, 4));

    auto& lady = run.Get<vg::Animator>("MiniScene/Garden");
    // The two waits bracket the delay of a second and a half: the lady still waits after 1.3
    // seconds and walks after 1.7. The frames used by the tap on the locked tile come on top, so
    // the first wait must stay well short of 1.5.
    run.Seconds(1.3f);
    EXPECT_TRUE(lady.GetCurrentState().IsName("Wait")) << "not before a second and a half";
    run.Seconds(0.4f);
    EXPECT_TRUE(lady.GetCurrentState().IsName("Walk"));
    EXPECT_TRUE(run.Get<PathMover>("Player").DisableInput);
    EXPECT_TRUE(test::Until(
        run, [&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 60 * 12))
        << "the lady's walk ends the scene";
}

// The aqueduct lined up before the wheels are turned: nothing flows until the wall pipes bring
// the water, and then it flows at once; the lever's second pull is the hero's push.
TEST(WaterworksScene, TheAqueductLinedUpFirstFillsTheCisternOnceTheWheelsBringTheWater) {
    PuzzleWorld run;
    run.Load(test::GameScene("pipes.json"), kSceneList, 1);
    run.Frames(2);
    auto& lever = run.Get<GearsAndPipesScript>("Lever");
    ASSERT_TRUE(test::TurnControl(run, "Lever", "Section C", true));
    EXPECT_EQ(lever.AnimType, "PushLow");
    auto& hero = *PlayerCharacter::Find(run.World())->Animator();
    // Uses a plain tap where the other steps use TurnControl, so that the test can catch the
    // hero's animation while the lever is being pushed.
    run.TapWorld(test::WorldPointOf(run, "Lever"));
    EXPECT_TRUE(test::Until(
        run, [&] { return hero.GetCurrentState().IsName("PushLow"); }, 60 * 4))
        << "the second use pushes the lever back";
    // The push takes the section out of its right position again. Both that and an idle hero are
    // awaited, so the next use of the lever starts from a settled state.
    ASSERT_TRUE(test::Until(
        run,
        [&] {
            return !run.Get<GearsAndPipesScript>("Section C").RightPosition &&
                   test::HeroIdle(run.World());
        },
        60 * 4));
    ASSERT_TRUE(test::TurnControl(run, "Lever", "Section C", true));
    ASSERT_TRUE(test::TurnControl(run, "Gear 1", "Section A", true));
    ASSERT_TRUE(test::TurnControl(run, "Gear 2", "Section B", true));
    ASSERT_TRUE(test::TurnControl(run, "Lever", "Section C", true));
    auto& aqueduct = run.Get<vg::Animator>("Aqueduct Water");
    // A full second passes with the sections lined up, to show that the aqueduct stays dry and the
    // panel absent for as long as the wheels are untouched.
    run.Seconds(1);
    EXPECT_TRUE(aqueduct.GetCurrentState().IsName("Dry")) << "no water reaches the aqueduct yet";
    EXPECT_EQ(run.World().Find("Board Panel"), nullptr);

    for (const char* wheel : {"Wheel 2", "Wheel 1", "Wheel 2"})
        ASSERT_TRUE(test::TurnWheel(run, wheel)) << wheel;
    // No gear or lever is touched after the wheels, so the aqueduct must notice the arriving water
    // by itself.
    EXPECT_TRUE(test::Until(
        run, [&] { return !aqueduct.GetCurrentState().IsName("Dry"); }, 60))
        << "the waiting aqueduct carries the water as soon as it comes";
    EXPECT_TRUE(test::Until(
        run, [&] { return run.World().Find("Board Panel") != nullptr; }, 30));
    EXPECT_FALSE(run.Get<vg::Collider2D>("Gear 1").Enabled()) << "the controls are done";
}

// A board of the octagram's scene hands its end to whatever answers "StartOctagram".
class OctagramProbe : public vg::Component {
  public:
    // Keeps the argument of every call in order, so the test can check both how often it was
    // called and with what.
    std::vector<bool> calls;
    void StartOctagram(bool activation) { calls.push_back(activation); }
};
// Registers the method under its name, which is how a caller that does not know this type can
// reach it.
VG_COMPONENT(OctagramProbe, vg::Component) {
    t.Method("StartOctagram", &OctagramProbe::StartOctagram);
}

TEST(PipeBoardEnd, TheOctagramIsClosedOverTheBoardEveryFrameOnceTheTimerRanOut) {
    test::SceneWorld run{test::SceneWorldOptions{}.NoPreferences()};
    // Declared after the world because its destructor still destroys objects and runs a frame
    // there; locals are destroyed in reverse order.
    test::PipeBoard board(run);
    // The top row lies across from edge to edge, so the water runs from the inlet to column 4, and
    // the end tile's state 1 is odd, as a solved board needs.
    board.Set({"S1 S1 S1 S1 S1", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0",
               "S0 S0 S0 S0 S0", "S0 S0 S0 S0 S0"});
    vg::SceneObject& octagram = run.World().CreateObject("Octagram");
    auto* probe = octagram.AddComponent<OctagramProbe>();
    PipeSlotsManager& manager = board.Manager();
    manager.OctagramEnd.Reset(&octagram);
    manager.PathZero.Reset(&board.Tile({0, 1}).Object());
    manager.PathEnd.Reset(&board.Tile({0, 4}).Object());
    // Asks for the check through the flag, so the solving happens inside the next frame and not in
    // a direct call to Check.
    manager.CheckCreation = true;
    run.Frame();
    ASSERT_TRUE(manager.Solved());
    EXPECT_TRUE(probe->calls.empty());
    run.Seconds(1.6f);
    ASSERT_FALSE(probe->calls.empty());
    const size_t after = probe->calls.size();
    run.Frames(3);
    // Three frames must add exactly three calls, which rules out both a single call and several in
    // one frame.
    EXPECT_EQ(probe->calls.size(), after + 3);
    EXPECT_EQ(std::count(probe->calls.begin(), probe->calls.end(), true), 0) << "always closing";
}

}  // namespace
}  // namespace veldgrim
