/*
 * Plays the tower puzzle on the game's own scene, from single presses to the hero's walk into the
 * next scene. The fixture loads the tower at index 1 between two placeholders, so a finished tower
 * leads to index 2; tests that loop over cases build a fresh world for each. Moves go through the
 * pointer and the close-up camera, or straight to the puzzle's stick handlers, with waits between
 * them because presses are blocked for a while. The last test runs the program itself from a
 * script and reads the state it dumps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"

#include "game/core/game_controller.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/debug/solution_hot_fix.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/puzzles/hanoi_mini_scene.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/tower_solution.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;
using Move = std::pair<int, int>;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/tower.json",
                                             "scenes/placeholder.json"};

class TowerSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { run.Load(test::GameScene("tower.json"), kSceneList, 1); }

    HanoiMiniScene& Puzzle() { return run.Get<HanoiMiniScene>("MiniScene"); }
    MiniSceneController& Close() { return run.Get<MiniSceneController>("MiniScene"); }
    // Names run from bottom to top, the back of the vector being the piece a press lifts. An empty
    // reference shows as "?" instead of being dereferenced.
    std::vector<std::string> Stack(int stick) {
        std::vector<std::string> names;
        for (const auto& piece : Puzzle().Pieces[stick])
            names.push_back(piece ? piece->Name() : "?");
        return names;
    }
    // Aims one unit above the stick's foot.
    glm::vec2 StickOnScreen(int stick) {
        const auto& camera = run.Get<vg::Camera>("Tower Close Camera");
        const glm::vec3 at =
            run.Object("MiniScene/Stick " + std::to_string(stick)).GetTransform().Position();
        const glm::vec3 screen = camera.WorldToScreenPoint(at + glm::vec3(0, 1, 0));
        return {screen.x, screen.y};
    }
    // A press on one stick and a release over another, through the close-up camera.
    void Drag(int from, int to) {
        run.Press(StickOnScreen(from));
        run.World().GetInput().PointerMove(StickOnScreen(to));
        run.Frames(2);
        run.Release(StickOnScreen(to));
        run.Seconds(0.55f);  // presses are blocked for half a second
    }
    // Opens the close-up directly, without the hero's walk to the tower.
    void Open() {
        Close().StartScene();
        run.Frames(1);
    }
    PuzzleWorld run;
};

TEST_F(TowerSceneTest, PiecesStartStackedOnTheFirstStickLargestAtTheBottom) {
    run.Frames(1);
    EXPECT_EQ(Stack(0), (std::vector<std::string>{"4", "3", "2", "1"}));
    // Starts below the whole stack so the first piece passes. After the loop it holds the top
    // piece's height: four pieces have three gaps, so 3 * 0.375 = 1.125 above the stick.
    float lastY = -100;
    for (const auto& piece : Puzzle().Pieces[0]) {
        const glm::vec3 at = piece->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, run.Object("MiniScene/Stick 0").GetTransform().Position().x);
        EXPECT_GT(at.y, lastY);
        lastY = at.y;
    }
    // 12 pixels at 32 a unit: each piece stands 0.375 above the one below.
    EXPECT_NEAR(lastY - run.Object("MiniScene/Stick 0").GetTransform().Position().y, 3 * 0.375f,
                1e-4f);
}

TEST_F(TowerSceneTest, FifteenMovesEarnTheAchievementSixteenDoNot) {
    for (int extra : {0, 1}) {
        SCOPED_TRACE(extra ? "16 moves" : "15 moves");
        // A new world for each case, so that the achievement earned with 15 moves cannot carry
        // over into the run with 16.
        PuzzleWorld fresh;
        fresh.Load(test::GameScene("tower.json"), kSceneList, 1);
        fresh.Frames(1);
        auto& puzzle = fresh.Get<HanoiMiniScene>("MiniScene");
        fresh.Get<MiniSceneController>("MiniScene").StartScene();
        // Four pieces need at least 2^4 - 1 = 15 moves, so the solution has none to spare and one
        // extra lift is enough to lose the achievement.
        std::vector<Move> moves = test::TowerSolution();
        if (extra) moves.insert(moves.begin(), Move{0, 0});  // lift and put back: a move
        for (auto [from, to] : moves) {
            puzzle.OnStickClick(from);
            puzzle.OnStickMouseUp(from, to);
            fresh.Seconds(0.55f);
        }
        // The puzzle is solved, the close-up shut and the way out open in both cases; the
        // achievement alone depends on the count.
        EXPECT_TRUE(puzzle.IsSolved);
        EXPECT_FALSE(fresh.Get<MiniSceneController>("MiniScene").Enabled());
        const auto& progress = GameController::Instance()->GetGameState().GetUserProgress();
        EXPECT_EQ(progress.Achievements.at(static_cast<size_t>(Achievement::Tower)), !extra);
        EXPECT_TRUE(fresh.Get<Edge>("edge.out").IsActive);
        EXPECT_TRUE(fresh.Get<FinishScript>("Exit").Finished);
    }
}

TEST_F(TowerSceneTest, AnIllegalDropPutsThePieceBackExactlyAndCountsNothing) {
    run.Frames(1);
    Open();
    Drag(0, 1);  // "1" onto stick 1
    ASSERT_EQ(Stack(1), std::vector<std::string>{"1"});
    // The resting place of "2", on top of stick 0 now that "1" has gone.
    const glm::vec3 before = Puzzle().Pieces[0].back()->GetTransform().Position();
    Puzzle().OnStickClick(0);  // lift "2"
    run.Frames(3);             // it follows the pointer meanwhile
    ASSERT_TRUE(Puzzle().CurrentPiece);
    // Shows that the piece really left its place, so the equality below proves a return and not
    // that it never moved.
    EXPECT_NE(Puzzle().CurrentPiece->GetTransform().Position(), before);
    Puzzle().OnStickMouseUp(0, 1);  // onto "1": illegal
    EXPECT_EQ(Stack(0), (std::vector<std::string>{"4", "3", "2"}));
    // Compared exactly, with no tolerance: the piece must get its old position back to the bit.
    EXPECT_EQ(Puzzle().Pieces[0].back()->GetTransform().Position(), before);
    EXPECT_FALSE(Puzzle().CurrentPiece);
    // The one move is the earlier drag of "1"; the refused drop adds nothing.
    EXPECT_EQ(Puzzle().MoveCount(), 1);
}

TEST_F(TowerSceneTest, AReleaseOffEveryStickDropsThePieceBackAsAMove) {
    run.Frames(1);
    Open();
    const glm::vec2 off = run.ScreenOf({0, 0});  // through the close-up: far from the sticks
    run.Press(StickOnScreen(0));
    run.World().GetInput().PointerMove(off);
    run.Frames(1);
    run.Release(off);
    EXPECT_EQ(Stack(0), (std::vector<std::string>{"4", "3", "2", "1"}));
    // Unlike an illegal drop, this counts although the stacks end up as they were.
    EXPECT_EQ(Puzzle().MoveCount(), 1);
    EXPECT_FALSE(Puzzle().CurrentPiece);
}

TEST_F(TowerSceneTest, PressesWithinHalfASecondLiftNothingButEveryPressAndReleaseSounds) {
    run.Frames(1);
    Open();
    auto& sound = run.Get<vg::AudioSource>("HanoiSounds");
    // Counted from this press at 0 s, the next comes at about 0.2 s and is blocked, and the third
    // at about 0.6 s gets through.
    Puzzle().OnStickClick(0);
    EXPECT_TRUE(sound.IsPlaying());
    Puzzle().OnStickMouseUp(0, 1);
    run.Seconds(0.2f);
    // The source is stopped before each later check, so that IsPlaying can be true only if a new
    // sound has started.
    sound.Stop();
    Puzzle().OnStickClick(0);  // within 0.5 s of the first press: ignored
    EXPECT_FALSE(Puzzle().CurrentPiece);
    // A blocked press makes no sound either, which sets it apart from the accepted press on an
    // empty stick below.
    EXPECT_FALSE(sound.IsPlaying());
    run.Seconds(0.4f);
    Puzzle().OnStickClick(2);  // an empty stick: nothing lifted, still a sound
    EXPECT_FALSE(Puzzle().CurrentPiece);
    EXPECT_TRUE(sound.IsPlaying());
    sound.Stop();
    Puzzle().OnStickMouseUp(2, 2);
    EXPECT_TRUE(sound.IsPlaying());
    // The move of "1" to stick 1 is the one counted; a release with no piece in hand sounds but
    // adds nothing.
    EXPECT_EQ(Puzzle().MoveCount(), 1);
}

TEST_F(TowerSceneTest, LeavingAndComingBackKeepsTheStacksAndCountsAfresh) {
    run.Frames(1);
    Open();
    // The first drag puts "1" on stick 2, the second puts "2" on stick 1.
    Drag(0, 2);
    Drag(0, 1);
    EXPECT_EQ(Puzzle().MoveCount(), 2);
    Close().EndScene();
    run.Frames(1);
    // The count is already back to 0 on leaving, before the close-up opens again.
    EXPECT_EQ(Puzzle().MoveCount(), 0);
    Open();
    EXPECT_EQ(Stack(0), (std::vector<std::string>{"4", "3"}));
    EXPECT_EQ(Stack(1), std::vector<std::string>{"2"});
    EXPECT_EQ(Stack(2), std::vector<std::string>{"1"});
    // "1" goes onto "2", a legal move that shows the kept stacks can be played on.
    Drag(2, 1);
    EXPECT_EQ(Puzzle().MoveCount(), 1);
}

TEST_F(TowerSceneTest, TheWinIsFourPiecesOnTheLastStickInOrderByName) {
    struct Case {
        std::vector<std::string> order;
        bool win;
    };
    // Orders run from bottom to top. The losing cases are a swapped top pair, a stack upside down
    // and one with a piece missing.
    for (const Case& c : {Case{{"4", "3", "2", "1"}, true}, Case{{"4", "3", "1", "2"}, false},
                          Case{{"1", "2", "3", "4"}, false}, Case{{"4", "3", "2"}, false}}) {
        SCOPED_TRACE(::testing::PrintToString(c.order));
        PuzzleWorld fresh;
        fresh.Load(test::GameScene("tower.json"), kSceneList, 1);
        fresh.Frames(1);
        auto& puzzle = fresh.Get<HanoiMiniScene>("MiniScene");
        // Filling the stacks by hand goes round the move rules, so orders that legal play cannot
        // reach can be tried. No stick handler runs, hence the direct call to CheckWin.
        for (auto& stack : puzzle.Pieces)
            stack.clear();
        for (const std::string& name : c.order)
            puzzle.Pieces[2].emplace_back(&fresh.Object("MiniScene/" + name));
        puzzle.CheckWin();
        EXPECT_EQ(puzzle.IsSolved, c.win);
    }
}

TEST_F(TowerSceneTest, ASolvedPuzzleWithoutAGateSaysSo) {
    run.Frames(1);
    // The gate reference is emptied before the first move; the puzzle must still count as solved
    // and report the gap in the log.
    Puzzle()._GateScript.Reset();
    vg::log::Capture capture;
    // The stick handlers are called directly, so the close-up need not be open.
    for (auto [from, to] : test::TowerSolution()) {
        Puzzle().OnStickClick(from);
        Puzzle().OnStickMouseUp(from, to);
        run.Seconds(0.55f);
    }
    EXPECT_TRUE(Puzzle().IsSolved);
    EXPECT_TRUE(capture.Contains("Couldn't find GateScript!"));
}

TEST_F(TowerSceneTest, HeroSolvesTheTowerInFifteenMovesAndWalksOnToTheNextScene) {
    run.Frames(1);
    // The hero walks to the tower and opens the close-up.
    run.TapWorld({-1.0f, 2.0f});
    // At 60 frames a second the limit is ten seconds; the assert after it tells an arrival from a
    // wait that ran out.
    run.FramesUntil([&] { return Close().Enabled(); }, 600);
    ASSERT_TRUE(Close().Enabled());
    EXPECT_EQ(vg::Camera::Main(run.World())->Object().Name(), "Tower Close Camera");
    // Leaving unsolved, then coming back.
    const glm::vec3 leave = run.Object("MiniScene/Leave").GetTransform().Position();
    run.TapWorld(glm::vec2(leave));
    run.Frames(2);
    ASSERT_FALSE(Close().Enabled());
    run.Seconds(1.0f);
    run.TapWorld({-1.0f, 2.0f});
    run.FramesUntil([&] { return Close().Enabled(); }, 600);
    ASSERT_TRUE(Close().Enabled());

    for (auto [from, to] : test::TowerSolution())
        Drag(from, to);
    EXPECT_TRUE(Puzzle().IsSolved);
    // Solving hands the view back to the main camera without a call to EndScene here.
    EXPECT_EQ(vg::Camera::Main(run.World())->Object().Name(), "Main Camera");

    // The gate is open: the hero walks out and the finish loads the next scene.
    run.FramesUntil([] { return SceneLoader::Instance()->IsLoading(); }, 600);
    run.FramesUntil([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 900);
    EXPECT_EQ(run.World().Scenes().ActiveSceneIndex(), 2);
    run.FramesUntil([] { return !SceneLoader::Instance()->IsLoading(); }, 900);

    // Read from the preferences rather than the running game, so this proves the progress was
    // stored.
    const auto progress = test::SavedProgress(run.Prefs());
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->Achievements.at(static_cast<size_t>(Achievement::Tower)));
    EXPECT_EQ(progress->LastVisitedScene, 2);
}

TEST_F(TowerSceneTest, WatchdogStaysQuietWhileTheFinishWorksAndStepsInWhenItStalls) {
    struct Case {
        bool finishWorks;
        bool forced;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.finishWorks ? "finish works" : "finish stalls");
        PuzzleWorld fresh;
        fresh.Load(test::GameScene("tower.json"), kSceneList, 1);
        fresh.Frames(1);
        auto& puzzle = fresh.Get<HanoiMiniScene>("MiniScene");
        // The finish goes with the tower scene once the next one loads.
        vg::Ref<FinishScript> finish(&fresh.Get<FinishScript>("Exit"));
        // A stalled finish: the gate never marks it, and it is not counting.
        if (!c.finishWorks) {
            puzzle._GateScript.Reset();
            finish->SetEnabled(false);
        }
        vg::log::Capture capture;
        puzzle.Pieces = {};
        for (const char* name : {"4", "3", "2", "1"})
            puzzle.Pieces[2].emplace_back(&fresh.Object("MiniScene/" + std::string(name)));
        // The win starts the watchdog in both cases. Its later messages are looked for after about
        // 8.5 s and 17 s, and must appear only if the finish stalls.
        puzzle.CheckWin();
        fresh.Frames(2);
        EXPECT_TRUE(capture.Contains("Force check triggered!"));
        fresh.Seconds(8.5f);
        EXPECT_EQ(capture.Contains("Force check completed! Switching scene!"), c.forced);
        if (c.forced) {
            ASSERT_TRUE(finish);
            // With the gate reference empty, it is the forced check that marks the finish.
            EXPECT_TRUE(finish->Finished);
        }
        fresh.Seconds(8.5f);
        EXPECT_EQ(capture.Contains("Force check still running! Error, switching manually!"),
                  c.forced);
        // Both cases end in the same scene, reached by the finish itself or by the watchdog's
        // manual switch.
        fresh.FramesUntil([&] { return fresh.World().Scenes().ActiveSceneIndex() == 2; }, 900);
        EXPECT_EQ(fresh.World().Scenes().ActiveSceneIndex(), 2);
    }
}

// The same, played by the program headless from an input script on the game's scene list.
TEST(TowerProgramRun, ScriptedSolutionEarnsTheTowerAndReachesTheNextScene) {
    test::ProgramRun run("tower");
    // Through the close-up camera (x 100, y 0.5, size 3) on 1280x720: 120 pixels a unit, so the
    // sticks at x 97, 100 and 103 stand at 280, 640 and 1000, a unit above their feet at y 480.
    const int stickX[] = {280, 640, 1000};
    std::ostringstream script;
    // The script uses fixed waits where the test above polls: 4 s cover the hero's walk to the
    // tower and the opening of the close-up.
    script << "frames 2\ntap-world -1 2\nwait 4\n";
    for (auto [from, to] : test::TowerSolution())
        script << "press " << stickX[from] << " 480\nframes 2\nmove " << stickX[to]
               << " 480\nframes 2\nrelease " << stickX[to] << " 480\nwait 0.55\n";
    // Leaves time for the walk out and the next scene's load before the state is dumped.
    script << "wait 12\n";
    run.Script(script.str());
    // In the game's own scene list the tower is at 3 and its successor at 4, unlike 1 and 2 in
    // kSceneList.
    ASSERT_TRUE(run.Run("--scene 3 --dump-state " + (run.Dir() / "dump.json").string()))
        << run.Output();
    const nlohmann::json dump = run.Dump("dump.json");
    EXPECT_EQ(dump["scene"]["index"], 4) << "the scene after the tower";
    // The dump holds the stored string as it is, so the table and then the progress inside it are
    // decoded here.
    const auto table = StringSerializationAPI::Deserialize<ProgressTable>(
        dump["preferences"]["userProgressData"].get<std::string>());
    ASSERT_TRUE(table && table->Find(""));
    const auto progress = StringSerializationAPI::Deserialize<UserProgress>(*table->Find(""));
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->Achievements.at(static_cast<size_t>(Achievement::Tower)));
    // One error in the log fails the test, even if the tower was solved.
    for (const auto& line : dump["log"])
        EXPECT_NE(line["level"], "error") << line["text"];
}

}  // namespace
}  // namespace veldgrim
