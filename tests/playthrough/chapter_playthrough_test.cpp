// The chapter played from the main menu to its ending on the shipped data, in-process and
// headless at a fixed frame time: after every scene change the saved progress is read back from
// the store, and every scene of the chain is drawn at 16:9 and 2:1 and checked for what a player
// must recognise. A second run restarts the program on the same save directory and continues.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/scene_manager.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/achievement.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/interaction/pickups/collectables.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/hanoi_mini_scene.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/scenes/dryfowanie_scene_logic.hpp"
#include "game/scenes/props/make_potion.hpp"
#include "game/scenes/raft_element.hpp"
#include "game/ui/map_scene_logic.hpp"
#include "game/walking/hero/chlopek_is_die.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/playthrough/scenes/ending_pictures_play.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/tower_solution.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using namespace test;

constexpr int kRiver = 5;
constexpr int kLastScene = 39;
const glm::vec2 kAltar{-4.0f, 0.0f}, kChalice{-2.6f, 0.7f};

void LeaveMenuForANewGame(ChapterRun& run) {
    run.Launch();
    run.Seconds(15);  // the splash screens
    ASSERT_TRUE(run.Find("New Game On Start") &&
                run.Find("New Game On Start")->ActiveInHierarchy());
    ExpectRecognisable(run, "menu", {"New Game On Start", "Settings", "Map"});
    ExpectHeard(run, {"menu_music"});
    run.TapWidget("New Game On Start");
    ASSERT_TRUE(run.WaitForSceneAfter(0));
}

// The walking demo: the interaction button, two items that combine, a key dragged onto the door,
// the pause, and the doorway out.
void PlayWalkingDemo(ChapterRun& run) {
    run.Frames(2);
    ExpectRecognisable(
        run, "walk",
        {"hero", "Door", "UI/InventoryBar", "UI/ExitButton", "UI/HintCorner/InteractionButton"});
    run.TapWidget("UI/HintCorner/InteractionButton");
    run.Seconds(1);

    ASSERT_TRUE(Take(run, {-1, 0.4f}, "Bone"));
    ASSERT_TRUE(Take(run, {5.4f, 3.4f}, "SharpBone")) << "the bone and the knife combine";
    ASSERT_TRUE(Take(run, {-5.5f, 0.25f}, "Key"));
    run.Drag(IconOf(run, "Key"), run.ScreenOf({7.3f, 4}), 0.3f);
    run.Seconds(8);
    EXPECT_FALSE(Items(run).InInventory("Key")) << "the key dragged onto the door opened it";
    ASSERT_TRUE(Collect(run, {2.7f, 0.4f}, 0));
    ASSERT_TRUE(Collect(run, {6.2f, 3.4f}, 1));
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "ItemPickUpSound", "LockerSound"});

    PressBack(run);
    ASSERT_TRUE(run.Find("PausePanel")->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(run.World().GetTime().timeScale, 0.0f);
    run.TapWidget("Resume");
    EXPECT_FLOAT_EQ(run.World().GetTime().timeScale, 1.0f);

    run.TapWorld({7.3f, 3.5f});
    ASSERT_TRUE(run.WaitForSceneAfter(1));
}

// The camera demo: two herbs, the second past the checkpoint; a swipe shows the crumbling ledge
// beyond, which kills the hero, and he comes back at the checkpoint.
void PlayCameraDemo(ChapterRun& run) {
    run.Frames(2);
    ExpectRecognisable(run, "camera", {"hero", "Checkpoint Flag", "UI/Leave For The Next Scene"});
    ASSERT_TRUE(Collect(run, {-6.5f, 0.45f}, 2));
    ASSERT_TRUE(Collect(run, {8.0f, 0.45f}, 3));
    auto& death = *run.Hero()->GetComponentInChildren<ChlopekIsDie>();
    EXPECT_TRUE(death.CheckedPoint) << "the way to the east herb passes the checkpoint";

    const vg::Transform& camera = vg::Camera::Main(run.World())->GetTransform();
    const float before = camera.Position().x;
    run.Drag({1000, 400}, {300, 400}, 0.4f);
    run.Seconds(1);
    EXPECT_GT(camera.Position().x, before) << "a swipe to the left shows the east";
    ASSERT_GE(camera.Position().x, 7.3f) << "the ledge is out of sight";
    ExpectRecognisable(run, "camera_east", {"Ledge Crumbling End", "Checkpoint Flag"});
    run.TapWorld({15.8f, 2.85f});
    ASSERT_TRUE(run.FramesUntil([&] { return death.RestartRunning(); }, 60 * 10))
        << "the crumbling ledge kills the hero";
    ASSERT_TRUE(run.FramesUntil([&] { return !death.RestartRunning(); }, 60 * 10));
    EXPECT_NEAR(run.Hero()->GetTransform().Position().x, 6.0f, 0.01f)
        << "he comes back at the checkpoint";
    EXPECT_TRUE(death.achievementFail);
    ExpectHeard(run, {"scene_music", "forest_ambience", "step", "FallOnLeavesSound"});
    run.TapWidget("UI/Leave For The Next Scene");
    ASSERT_TRUE(run.WaitForSceneAfter(2));
}

void PlayTower(ChapterRun& run) {
    run.Frames(2);
    ExpectRecognisable(run, "tower", {"hero", "Tower", "UI/InventoryBar", "UI/ExitButton"});
    ASSERT_TRUE(Collect(run, {-3.8f, 0.4f}, 4)) << "before the solved tower leaves the scene";
    auto& close = run.Get<MiniSceneController>("MiniScene");
    run.TapWorld({-1, 2});
    ASSERT_TRUE(run.FramesUntil([&] { return close.Enabled(); }, 600));
    const auto& camera = run.Get<vg::Camera>("Tower Close Camera");
    auto stick = [&](int i) {
        const glm::vec3 at =
            run.Object("MiniScene/Stick " + std::to_string(i)).GetTransform().Position();
        const glm::vec3 s = camera.WorldToScreenPoint(at + glm::vec3(0, 1, 0));
        return glm::vec2(s.x, s.y);
    };
    for (auto [from, to] : test::TowerSolution()) {
        run.Drag(stick(from), stick(to), 2 * test::kChapterFrame);
        run.Seconds(0.55f);  // presses are blocked for half a second
    }
    EXPECT_TRUE(run.Get<HanoiMiniScene>("MiniScene").IsSolved);
    EXPECT_TRUE(run.FramesUntil(
        [&] { return run.Object("Gate").GetTransform().Position().y > 2.3f; }, 60 * 3))
        << "the gate rises";
    ExpectHeard(run, {"scene_music", "HanoiSounds"});
    ASSERT_TRUE(run.WaitForSceneAfter(3));
}

// The map from the menu's Map button: the locations of the scenes reached so far show, the next
// does not; the back key closes it.
void CheckTheMap(ChapterRun& run, int reached, int nextLocation) {
    run.TapWidget("Map");
    run.Seconds(6);  // the black fade, then regions and locations fade in
    MapSceneLogic* map = MapSceneLogic::Instance();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->Camera->Enabled()) << "the map is shown";
    EXPECT_EQ(map->LastUnlockedSceneIndex, reached);
    auto alpha = [&](int id) {
        return run.Get<vg::SpriteRenderer>("Location " + std::to_string(id)).Color.a;
    };
    for (int id = 1; id <= reached; ++id) {
        if (run.Find("Location " + std::to_string(id))) {
            EXPECT_FLOAT_EQ(alpha(id), 1.0f) << "location " << id << " was reached";
        }
    }
    EXPECT_FLOAT_EQ(alpha(nextLocation), 0.0f) << "location " << nextLocation << " lies ahead";
    PressBack(run);
    run.Seconds(2.5f);
    EXPECT_FALSE(map->Camera->Enabled());
}

// The crates: one stacked on the other opens the ledge, the key up there opens the door out.
void PlayCrates(ChapterRun& run) {
    run.Frames(2);
    ExpectRecognisable(run, "crates",
                       {"hero", "Crate West", "Door", "UI/InventoryBar", "UI/ExitButton"});
    ASSERT_TRUE(Collect(run, {-0.5f, 0.4f}, 5));
    run.TapWorld({-4, 0.9f});
    run.Seconds(6);
    run.TapWorld({3, 2.4f});
    run.Seconds(6);
    ASSERT_TRUE(Take(run, {7.5f, 4.3f}, "Key"));
    run.Tap(IconOf(run, "Key"));
    run.Seconds(1);
    run.TapWorld({8.3f, 5});
    run.Seconds(8);
    EXPECT_FALSE(Items(run).InInventory("Key")) << "the key opened the door";
    ExpectHeard(run, {"scene_music", "step"});
    run.TapWorld({8.3f, 5});
    ASSERT_TRUE(run.WaitForSceneAfter(4));
}

// The river: the halberd hooks what the raft wants as it drifts past, the hammer builds it, the
// oar paddles it to the far bank.
void PlayRiver(ChapterRun& run) {
    run.Frames(2);
    ExpectRecognisable(run, "river", {"hero", "Halberd", "UI/InventoryBar", "UI/ExitButton"});
    auto& logic = run.Get<DryfowanieSceneLogic>("DryfowanieSceneLogic");
    auto wanted = [&] {
        return logic.CurrentRaftElement() ? logic.CurrentRaftElement()->Index : -1;
    };
    ASSERT_TRUE(Collect(run, {-5.7f, 0.4f}, 6));
    ASSERT_TRUE(Take(run, {-7, 0.3f}, "Halberd"));
    run.Tap(IconOf(run, "Halberd"));
    run.Frames(2);
    ASSERT_TRUE(Items(run).HasItem("Halberd")) << "the halberd is selected";

    for (int frame = 0;
         frame < 60 * 240 && !(logic.IsRaftReadyForConstruct && logic.IsChestCollected());
         ++frame) {
        run.Frames(1);
        for (RaftElement* e : run.World().FindObjectsOfType<RaftElement>()) {
            if (e->GetTransform().Parent() || !e->Collider2d || !e->Collider2d->Enabled()) continue;
            const bool want = e->IsChest ? !logic.IsChestCollected()
                                         : e->Index == wanted() && !logic.IsRaftReadyForConstruct;
            const float x = e->GetTransform().Position().x;
            if (!want || !e->IsReachable() || x < -0.8f || x > -0.2f) continue;
            run.TapWorld(glm::vec2(e->GetTransform().Position()));
            run.Seconds(0.6f);
            break;
        }
    }
    ASSERT_TRUE(logic.IsRaftReadyForConstruct && logic.IsChestCollected());
    run.Seconds(2);
    run.TapWorld({-3, 0.2f});
    ASSERT_TRUE(run.FramesUntil([&] { return Items(run).InInventory("Hammer"); }, 900));
    run.Seconds(2);
    run.TapWorld({0.5f, -0.3f});
    ASSERT_TRUE(run.FramesUntil([&] { return logic.IsRaftConstructed(); }, 900));
    run.Seconds(2);
    run.TapWorld({-2, 0.3f});
    ASSERT_TRUE(run.FramesUntil([&] { return logic.HasOar(); }, 900));
    run.Seconds(2);
    ExpectHeard(run, {"scene_music", "forest_ambience", "HammerTheNailsSound"});
    run.TapWorld({2.8f, -0.2f});
    ASSERT_TRUE(run.WaitForSceneAfter(kRiver, 60));
}

// `first`: the first placeholder of the chain, drawn for the screenshots.
void PlayPlaceholder(ChapterRun& run, int index, bool first) {
    run.Frames(2);
    EXPECT_EQ(run.Get<vg::Text>("Placeholder Canvas/Title").Content,
              "Scene " + std::to_string(index));
    if (first) ExpectRecognisable(run, "placeholder", {"Placeholder Canvas/Next Scene Button"});
    run.TapWidget("Placeholder Canvas/Next Scene Button");
    ASSERT_TRUE(run.WaitForSceneAfter(index));
}

// The altar of the last scene: the apple, the pear and the dead beetle taken from the floor and
// dragged onto it brew the potion; true once the altar has opened a chalice to drink from.
bool BrewThePotion(ChapterRun& run) {
    if (!Take(run, {-7.4f, -0.7f}, "Fruit4") || !Take(run, {-6.3f, -0.7f}, "Fruit6") ||
        !Take(run, {-5.3f, -0.7f}, "BugDead"))
        return false;
    auto& altar = run.Get<MakePotion>("Altar");
    for (const char* item : {"Fruit4", "Fruit6", "BugDead"}) {
        run.Drag(IconOf(run, item), run.ScreenOf(kAltar), 0.3f);
        if (!run.FramesUntil([&] { return !Items(run).InInventory(item); }, 60 * 10)) return false;
        run.Seconds(1.5f);
    }
    return run.FramesUntil([&] { return altar.BasicPotionIngredients(); }, 60 * 3) &&
           run.FramesUntil([&] { return altar.FakeChaliceArea->Enabled(); }, 60 * 5);
}

// All seven herbs found: the brewed potion hands the herb over, the herb dragged onto the altar
// makes the true chalice, the companion is helped through, and the good ending shows.
void PlayGoodEnding(ChapterRun& run) {
    run.Frames(2);
    ExpectRecognisable(
        run, "ending",
        {"hero", "Altar", "Fruit4", "Fruit6", "BugDead", "Altar/Chalice", "UI/Story Caption"});
    ASSERT_TRUE(BrewThePotion(run));
    ASSERT_TRUE(run.FramesUntil([&] { return Items(run).InInventory("Artemisia"); }, 60 * 3))
        << "the herb is handed over once the potion is brewed";
    run.Seconds(2.5f);
    ExpectRecognisable(run, "ending_brewed", {"hero", "Altar/Fruit4", "Altar/BugDead"});
    run.Drag(IconOf(run, "Artemisia"), run.ScreenOf(kAltar), 0.3f);
    auto& altar = run.Get<MakePotion>("Altar");
    ASSERT_TRUE(run.FramesUntil([&] { return altar.TrueChaliceArea->Enabled(); }, 60 * 8))
        << "the herb makes the true chalice";
    ExpectRecognisable(run, "ending_strong", {"hero", "Altar/Artemisia", "Altar/Chalice"});
    run.TapWorld(kChalice);
    run.Seconds(2.5f);
    run.TapWidget("UI/True Path/Help Button");
    run.Seconds(5);
    ASSERT_NE(run.World().Find("Good Ending"), nullptr);
    EXPECT_EQ(run.World().Find("Bad Ending"), nullptr);
    ExpectHeard(run, {"menu_music", "cave_ambience", "PickUpSound", "DrinkSound"});
    ExpectRecognisable(run, "good_ending", {"Good Ending/Main Menu Button"});
}

void PlayBadEnding(ChapterRun& run) {
    run.Frames(2);
    ASSERT_TRUE(BrewThePotion(run));
    run.Seconds(2.5f);
    EXPECT_FALSE(Items(run).InInventory("Artemisia")) << "no herb without all seven";
    run.TapWorld(kChalice);
    run.Seconds(5);
    ASSERT_NE(run.World().Find("Bad Ending"), nullptr);
    ExpectRecognisable(run, "bad_ending", {"Bad Ending/Main Menu Button"});
}

TEST(ChapterPlaythrough, FromTheMenuThroughEverySceneToTheGoodEnding) {
    const test::ScratchDir dir("playthrough");
    const fs::path save = dir / "save";
    ChapterRun run(save);
    std::vector<bool> achievements = NoAchievements();
    ASSERT_NO_FATAL_FAILURE(LeaveMenuForANewGame(run));
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(run, 1, achievements));
    ASSERT_NO_FATAL_FAILURE(PlayWalkingDemo(run));
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(run, 2, achievements, {0, 1}));
    ASSERT_NO_FATAL_FAILURE(PlayCameraDemo(run));
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(run, 3, achievements, {0, 1, 2, 3}));
    ASSERT_NO_FATAL_FAILURE(PlayTower(run));
    achievements[static_cast<size_t>(Achievement::Tower)] = true;
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(run, 4, achievements, {0, 1, 2, 3, 4}));
    ASSERT_NO_FATAL_FAILURE(PlayCrates(run));
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(run, kRiver, achievements, {0, 1, 2, 3, 4, 5}));
    ASSERT_NO_FATAL_FAILURE(PlayRiver(run));
    achievements[static_cast<size_t>(Achievement::Absinthium)] = true;
    ChapterProgress chapter{achievements, {0, 1, 2, 3, 4, 5, 6}};
    bool placeholderShown = false;
    for (int index = kRiver + 1; index < kLastScene; ++index) {
        SCOPED_TRACE("scene " + std::to_string(index));
        ASSERT_NO_FATAL_FAILURE(ExpectSaved(run, index, chapter.achievements, chapter.herbs));
        if (ScenePlayer play = ScenePlayerFor(index)) {
            ASSERT_NO_FATAL_FAILURE(play(run, chapter));
            ASSERT_NE(run.ActiveIndex(), index) << "the scene's player did not lead on";
        } else {
            ASSERT_NO_FATAL_FAILURE(PlayPlaceholder(run, index, !placeholderShown));
            placeholderShown = true;
        }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(run, kLastScene, chapter.achievements, chapter.herbs));
    ASSERT_NO_FATAL_FAILURE(PlayGoodEnding(run));
    const auto progress = run.SavedProgress();
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->Achievements.at(static_cast<size_t>(Achievement::TrueEnd)));
    EXPECT_FALSE(progress->Achievements.at(static_cast<size_t>(Achievement::FakeEnd)));

    run.TapWidget("Good Ending/Main Menu Button");
    ASSERT_TRUE(run.WaitForSceneAfter(kLastScene));
    ASSERT_NO_FATAL_FAILURE(PlayEndingPicture(run, kTrueEndingPicture, "true_ending"));
    ASSERT_NO_FATAL_FAILURE(PlayCreditsAfterEnd(run));
    const auto after = run.SavedProgress();
    ASSERT_TRUE(after);
    EXPECT_GE(after->LastScene(), kTrueEndingPicture) << "an ending is never continued";
}

// A player who reaches the last scene without every herb is offered only the plain potion, and
// drinking it ends the game badly.
TEST(ChapterPlaythrough, WithoutTheHerbsTheLastSceneEndsBadly) {
    const test::ScratchDir dir("playthrough");
    ChapterRun run(dir / "save");
    ASSERT_NO_FATAL_FAILURE(LeaveMenuForANewGame(run));
    SceneLoader::LoadLevel(kLastScene);
    ASSERT_TRUE(run.WaitForSceneAfter(1));
    ASSERT_NO_FATAL_FAILURE(PlayBadEnding(run));
    const auto progress = run.SavedProgress();
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->Achievements.at(static_cast<size_t>(Achievement::FakeEnd)));
    EXPECT_FALSE(progress->Achievements.at(static_cast<size_t>(Achievement::TrueEnd)));
    run.TapWidget("Bad Ending/Main Menu Button");
    ASSERT_TRUE(run.WaitForSceneAfter(kLastScene));
    ASSERT_NO_FATAL_FAILURE(PlayEndingPicture(run, kFalseEndingPicture, "false_ending"));
    ASSERT_NO_FATAL_FAILURE(PlayCreditsAfterEnd(run));
}

// Back in the menu from a game, Continue leads back into the game: the loader does not record the
// menu as the scene being played, and a menu reached again has no splash over its buttons.
TEST(ChapterPlaythrough, ContinueAfterGoingBackToTheMenuResumesTheGame) {
    const test::ScratchDir dir("playthrough");
    ChapterRun run(dir / "save");
    ASSERT_NO_FATAL_FAILURE(LeaveMenuForANewGame(run));
    ASSERT_NO_FATAL_FAILURE(PlayWalkingDemo(run));
    ASSERT_NO_FATAL_FAILURE(PlayCameraDemo(run));
    PressBack(run);
    run.TapWidget("To Menu");
    ASSERT_TRUE(run.WaitForSceneAfter(3));
    ASSERT_EQ(run.ActiveIndex(), 0);
    const auto progress = run.SavedProgress();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->LastVisitedScene, 3);
    ASSERT_TRUE(run.Find("Continue") && run.Find("Continue")->ActiveInHierarchy());
    run.TapWidget("Continue");
    EXPECT_TRUE(run.WaitForSceneAfter(0)) << "Continue loaded the menu again";
    EXPECT_EQ(run.ActiveIndex(), 3);
}

// Closing the map opened from the pause brings the pause's buttons back: the pause's Map button
// hides the pause column as the menu's Map button hides the side panel.
TEST(ChapterPlaythrough, ThePauseButtonsComeBackAfterTheMap) {
    const test::ScratchDir dir("playthrough");
    ChapterRun run(dir / "save");
    ASSERT_NO_FATAL_FAILURE(LeaveMenuForANewGame(run));
    PressBack(run);
    run.TapWidget("Pause Map");
    run.Seconds(6);
    PressBack(run);
    run.Seconds(2.5f);
    ASSERT_TRUE(run.Find("PausePanel")->ActiveInHierarchy());
    EXPECT_TRUE(run.Find("Resume")->ActiveInHierarchy());
}

// Two scenes played, the run ends; a restart's Continue resumes where the player was, both
// in-process and in the program itself.
TEST(ChapterPlaythrough, ContinueAfterARestartResumesTheLastVisitedScene) {
    test::ProgramRun program("playthrough");
    const fs::path save = program.SaveDir();
    {
        ChapterRun first(save);
        ASSERT_NO_FATAL_FAILURE(LeaveMenuForANewGame(first));
        ASSERT_NO_FATAL_FAILURE(PlayWalkingDemo(first));
        ASSERT_NO_FATAL_FAILURE(PlayCameraDemo(first));
        ASSERT_NO_FATAL_FAILURE(ExpectSaved(first, 3, NoAchievements(), {0, 1, 2, 3}));
    }
    glm::vec2 continueAt;
    {
        ChapterRun restarted(save);
        restarted.Launch();
        restarted.Seconds(15);
        vg::SceneObject* button = restarted.Find("Continue");
        ASSERT_TRUE(button && button->ActiveInHierarchy()) << "a saved game offers Continue";
        ASSERT_NO_FATAL_FAILURE(CheckTheMap(restarted, 3, 7));
        continueAt = restarted.WidgetCentre("Continue");
        restarted.Tap(continueAt);
        ASSERT_TRUE(restarted.WaitForSceneAfter(0));
        ASSERT_NO_FATAL_FAILURE(ExpectSaved(restarted, 3, NoAchievements(), {0, 1, 2, 3}));
    }
    program.Script("wait 15\ntap " + std::to_string(static_cast<int>(continueAt.x)) + " " +
                   std::to_string(static_cast<int>(continueAt.y)) + "\nwait 4\n");
    ASSERT_TRUE(program.Run("--dump-state " + (program.Dir() / "dump.json").string()))
        << program.Command() << "\n"
        << program.Output();
    EXPECT_EQ(program.Dump("dump.json")["scene"]["index"], 3)
        << "the program's Continue resumes the tower";
}

}  // namespace
}  // namespace veldgrim
