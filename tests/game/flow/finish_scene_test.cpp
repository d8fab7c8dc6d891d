/*
 * Plays the end of a scene in whole game runs: a test starts a scene, sets up the FinishScript on
 * its "Exit" object, sets Finished or calls Use, and steps frames. From then on the script takes
 * the controls and the interface away, counts up to TimeToFadeOut and hands over to the
 * SceneLoader, whose state the tests read through Loading. The scene must be started first, since
 * the helpers find their objects by name in the running scene. Frame counts stand for time at 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/music_controller.hpp"
#include "game/flow/cutscene_helpers.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/player_go_to_finish.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/hero/chlopek_is_die.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/flow/flow_test_components.hpp"
#include "tests/game/flow/flow_world.hpp"

namespace veldgrim {
namespace {

using test::FlowWorld;

FinishScript& Exit(FlowWorld& run) { return run.Get<FinishScript>("Exit"); }
bool Loading() { return SceneLoader::Instance()->IsLoading(); }
bool HeroTriggered(FlowWorld& run, const std::string& trigger) {
    return run.Get<vg::Animator>("Body").GetBool(trigger);
}

// Down and up fall in separate frames, so a press takes two frames; tests that count time from the
// press have to allow for that.
void Press(FlowWorld& run) {
    run.World().GetInput().PointerDown({100, 100});
    run.Frames(1);
    run.World().GetInput().PointerUp({100, 100});
    run.Frames(1);
}

// A SceneToLoad of 0 means the scene after the current one: from 7 it leads to 8 and from 1 to 2,
// while 6 set on scene 3 skips ahead to 6.
TEST(FinishSceneTest, LoadsTheNamedSceneOrTheNextOneOfTheList) {
    struct Case {
        int scene;
        int sceneToLoad;
        int expected;
    };
    for (const Case& c : {Case{7, 0, 8}, Case{3, 6, 6}, Case{1, 0, 2}}) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + ", SceneToLoad " +
                     std::to_string(c.sceneToLoad));
        FlowWorld run;
        run.Start(c.scene);
        FinishScript& finish = Exit(run);
        finish.SceneToLoad = c.sceneToLoad;
        finish.Finished = true;
        // TimeToFadeOut 0.5: counting runs just past it.
        const int frames = run.FramesUntil(Loading);
        // Half a second is 30 frames, and the load starts in the one after, when the count has
        // passed the limit. The tolerance of one frame absorbs rounding in the summed frame times.
        EXPECT_NEAR(frames, 31, 1);
        EXPECT_EQ(SceneLoader::Instance()->LoadingScene(), c.expected);
        run.FramesUntil([] { return !Loading(); });
        EXPECT_EQ(run.ActiveIndex(), c.expected);
    }
}

TEST(FinishSceneTest, TakesTheControlsAndTheInterfaceAwayOnce) {
    FlowWorld run;
    run.Start(2);
    FinishScript& finish = Exit(run);
    // Five seconds keep the load far away: the ten frames below cover only a sixth of a second.
    finish.TimeToFadeOut = 5;
    finish.Finished = true;
    run.Frames(10);
    EXPECT_TRUE(run.Get<PathMover>("Player").DisableInput);
    EXPECT_TRUE(finish.InputDisabled());
    // Ten frames of counting must leave a single entry; a finish that repeated the request each
    // frame would leave up to ten.
    EXPECT_EQ(run.Get<test::FakeFinishInterface>("UI").calls, std::vector<bool>{false});
    EXPECT_FALSE(Loading());
}

// Both ways to fail must end alike: a scene that is in the list but cannot be built, and an index
// the list does not have. The player gets back controls, interface and music, and the stored
// progress still names scene 9.
TEST(FinishSceneTest, ANextSceneThatFailsToLoadGivesTheSceneBackToThePlayer) {
    struct Case {
        const char* name;
        int sceneToLoad;  // 0: the next one, the broken scene 10
    };
    for (const Case& c : {Case{"a broken scene file", 0}, Case{"an index beyond the list", 50}}) {
        SCOPED_TRACE(c.name);
        FlowWorld run;
        run.Start(9);
        GameState& state = run.Controller().GetGameState();
        state.SetLastVisitedScene(9);
        state.SetLastScene(9);
        FinishScript& finish = Exit(run);
        finish.SceneToLoad = c.sceneToLoad;
        finish.Finished = true;
        // Waiting for the finish to hand over comes first. Until then nothing is loading, so the
        // next wait would end at once, before the load was even tried.
        run.FramesUntil([&] { return finish.IsReadyToLoadNextScene; });
        run.FramesUntil([] { return !Loading(); });
        run.Frames(1);

        EXPECT_EQ(run.ActiveIndex(), 9);
        EXPECT_FALSE(run.Get<PathMover>("Player").DisableInput) << "the hero walks again";
        // The order matters: one call took the interface away and exactly one later call returned
        // it.
        EXPECT_EQ(run.Get<test::FakeFinishInterface>("UI").calls, (std::vector<bool>{false, true}))
            << "the interface comes back";
        EXPECT_EQ(state.GetLastScene(), 9);
        EXPECT_EQ(state.GetLastVisitedScene(), 9);
        // Two seconds give the music time to rise again after the finish faded it.
        run.Frames(120);
        EXPECT_GT(run.Get<vg::AudioSource>("Music").Volume, 0.5f) << "the music comes back";

        // The exit can be taken again.
        finish.SceneToLoad = 3;
        // The same FinishScript is used again, so this works only if the failed attempt also reset
        // its count and its ready state.
        finish.Finished = true;
        run.FramesUntil(Loading);
        run.FramesUntil([] { return !Loading(); });
        EXPECT_EQ(run.ActiveIndex(), 3);
    }
}

// With no hero there is no PathMover to switch off, yet InputDisabled must still turn true,
// without an error in the log, and the scene change must go ahead.
TEST(FinishSceneTest, AFinishWithoutAHeroStillCountsTheControlsAsTaken) {
    FlowWorld run;
    run.Start(2);
    run.World().Destroy(*run.World().Find("Player"));
    run.Frames(1);
    // Capturing starts after the hero is gone, so only lines logged during the finish are judged.
    vg::log::Capture log;
    FinishScript& finish = Exit(run);
    finish.Finished = true;
    run.Frames(2);
    EXPECT_TRUE(finish.InputDisabled());
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, vg::log::Level::Error) << line.text;
    run.FramesUntil(Loading);
    EXPECT_EQ(SceneLoader::Instance()->LoadingScene(), 3);
}

// The first press only brings up the caption, and the second one confirms. Confirming shortens the
// wait from 20 seconds to one second instead of loading at once.
TEST(FinishSceneTest, ASecondSkipPressEndsTheCutsceneOneSecondLater) {
    FlowWorld run;
    run.Start(2);
    FinishScript& finish = Exit(run);
    finish.TimeToFadeOut = 20;
    finish.Finished = true;
    run.Frames(300);  // 5 of the 20 seconds

    Press(run);
    EXPECT_TRUE(run.World().Find("Skip Caption")) << "the first press shows the caption";
    run.Frames(30);
    // Half a second after the press the caption must have started to show; how far it has faded in
    // is left open.
    EXPECT_GT(run.Get<vg::Text>("Skip Caption").Color.a, 0.0f);
    EXPECT_FALSE(run.Get<CutsceneSkip>("Exit").Done());
    Press(run);
    EXPECT_TRUE(run.Get<CutsceneSkip>("Exit").Done());
    // The press went down a frame ago; the finish counts one second from there.
    const int frames = run.FramesUntil(Loading);
    // Press used one frame after the button went down, hence the + 1. One second is 60 frames and
    // the load starts just past it, at 61.
    EXPECT_NEAR(frames + 1, 61, 2);
    EXPECT_EQ(run.World().Find("Skip Caption"), nullptr) << "faded out and hidden again";
    // Further presses change nothing.
    Press(run);
    // The confirmed skip had already set this to one second; a later press must neither restart
    // nor shorten it.
    EXPECT_FLOAT_EQ(finish.TimeToFadeOut, 1.0f);
}

// With Captain set, Use looks for Gold first. Without it the hero only plays "WhatToDo" and the
// exit stays unfinished; with it the Gold leaves the inventory, the hero plays "GiveMed" towards
// "Ship1" and the scene ends.
TEST(FinishSceneTest, TheCaptainsExitNeedsGold) {
    struct Case {
        bool hasGold;
        const char* heroTrigger;
        bool finished;
    };
    for (const Case& c : {Case{false, "WhatToDo", false}, Case{true, "GiveMed", true}}) {
        SCOPED_TRACE(c.hasGold ? "with Gold" : "without Gold");
        FlowWorld run;
        run.Start(2);
        Inventory& inventory = run.Get<Inventory>("Inventory");
        if (c.hasGold) inventory.AddItem("Gold");
        FinishScript& finish = Exit(run);
        finish.Captain = true;

        finish.Use();
        EXPECT_TRUE(HeroTriggered(run, c.heroTrigger));
        EXPECT_EQ(finish.Finished, c.finished);
        EXPECT_FALSE(inventory.InInventory("Gold")) << "handed over, or never held";
        auto& usage = run.Get<ChlopekUseItemWithAnimation>("Body");
        EXPECT_EQ(usage.ItemToUse.Get(), c.hasGold ? run.World().Find("Ship1") : nullptr);
        // Sixty frames are past the 31 or so that the fade-out takes, but too few for the load to
        // finish as well, since the loader's cover alone needs about 60 more. Loading is therefore
        // still true in the finished case.
        run.Frames(60);
        EXPECT_EQ(Loading(), c.finished);
    }
}

TEST(FinishSceneTest, TheHeroArrivingAtTheExitUsesIt) {
    FlowWorld run;
    run.Start(2);
    vg::SceneObject* exit = run.World().Find("Exit");
    // The exit object is passed along with its position, which lets the arrival use it; nothing
    // here calls Use directly.
    run.Get<PathMover>("Player").GoToPosition(exit->GetTransform().Position(), exit);
    run.FramesUntil([&] { return Exit(run).Finished; }, 240);
    EXPECT_TRUE(Exit(run).Finished);
    run.FramesUntil(Loading);
    EXPECT_EQ(SceneLoader::Instance()->LoadingScene(), 3);
}

TEST(FinishSceneTest, TheGoldExitIsOfferedOnlyWithGoldAndClosesItsArea) {
    FlowWorld run;
    run.Start(2);
    // This component is added beside the FinishScript the fixture already has on the same object.
    // Its IsActive follows the inventory, turning from false to true when the Gold is added.
    auto* exit = run.World().Find("Exit")->AddComponent<FinishScript1>();
    EXPECT_FALSE(exit->IsActive());
    run.Get<Inventory>("Inventory").AddItem("Gold");
    EXPECT_TRUE(exit->IsActive());
    // Captain is off here, so the hero's "GiveMed" below comes from this type's own Use and not
    // from the captain's branch.
    exit->Captain = false;
    exit->Use();
    EXPECT_TRUE(exit->Finished);
    EXPECT_TRUE(HeroTriggered(run, "GiveMed"));
    EXPECT_FALSE(run.Get<vg::BoxCollider2D>("Exit").Enabled());
    EXPECT_TRUE(run.Get<PathMover>("Player").DisableInput);
}

// The fade belongs to the last second before the load. Of 3 seconds, two must pass first, which is
// 120 frames: after 1 frame the music still plays on, after 125 it is fading. A wait of half a
// second is inside that last second from the start.
TEST(FinishSceneTest, TheMusicFadesInTheLastSecond) {
    struct Case {
        float timeToFadeOut;
        bool skipMusic;
        int framesCounted;
        bool fading;
    };
    const Case cases[] = {
        {0.5f, false, 1, true},    // below one second: from the first counting frame
        {3.0f, false, 1, false},   // not yet
        {3.0f, false, 125, true},  // past two seconds
        {0.5f, true, 20, false},   // the scene keeps its music
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("TimeToFadeOut " + std::to_string(c.timeToFadeOut) + " after " +
                     std::to_string(c.framesCounted) + " frames");
        FlowWorld run;
        run.Start(2);
        run.Frames(2);
        MusicController* music = MusicController::Instance();
        ASSERT_NE(music, nullptr);
        // IsFading does not tell a fade-in from a fade-out, so a fade-in still running would spoil
        // the cases that expect false.
        run.FramesUntil([&] { return !music->IsFading(); });  // the scene's own fade-in
        FinishScript& finish = Exit(run);
        finish.TimeToFadeOut = c.timeToFadeOut;
        finish.SkipMusicFadeOut = c.skipMusic;
        finish.Finished = true;
        run.Frames(c.framesCounted);
        EXPECT_EQ(music->IsFading(), c.fading);
    }
}

TEST(FinishSceneTest, TheWalkToTheFinishStartsAfterItsDelay) {
    FlowWorld run;
    run.Start(2);
    FinishScript& finish = Exit(run);
    finish.GoToFinish.Reset(run.World().Find("Go To Finish"));
    // Five seconds are 300 frames, more than the 125 this test steps, so no scene change cuts the
    // walk short.
    finish.TimeToFadeOut = 5;
    auto& walk = run.Get<PlayerGoToFinish>("Go To Finish");

    finish.Use();
    EXPECT_TRUE(finish.Finished);
    EXPECT_TRUE(walk.Finish);
    // The delay is bracketed: after 20 frames, a third of a second, the walk has not begun, and 15
    // frames later it has.
    run.Frames(20);
    EXPECT_FALSE(walk.check);
    // The player's input is already off during the delay; the scripted walk moves the hero all the
    // same.
    EXPECT_TRUE(run.Get<PathMover>("Player").DisableInput);
    run.Frames(15);
    EXPECT_TRUE(walk.check);
    run.Frames(90);
    EXPECT_NEAR(run.World().Find("Player")->GetTransform().Position().x, 6.0f, 0.05f);
}

TEST(FinishSceneTest, ACheckpointIsSetOnlyByTheHerosCollider) {
    FlowWorld run;
    run.Start(2);
    auto& death = run.Get<ChlopekIsDie>("Body");
    vg::World& world = run.World();
    vg::SceneObject& crate = world.CreateObject("Crate");
    crate.AddComponent<vg::BoxCollider2D>()->IsTrigger = true;
    // The crate goes to the very spot where the hero is put later, so the only difference between
    // the two halves is whose collider touches the checkpoint.
    crate.GetTransform().SetPosition({4, 0, 0});
    run.Frames(5);
    EXPECT_FALSE(death.CheckedPoint);

    world.Find("Player")->GetTransform().SetPosition({4, 0, 0});
    run.Frames(5);
    EXPECT_TRUE(death.CheckedPoint);
    EXPECT_EQ(death.PlayerCheckPoint.Get(), world.Find("CheckPoint"));
    EXPECT_EQ(death.CameraCheckpoint.Get(), world.Find("CheckPoint/Camera Spot"));
}

// The active index is 4 before and after, so it cannot show a reload. A different "Probe" object
// and its restarted frame count do.
TEST(FinishSceneTest, ADeathBeforeAnyCheckpointReloadsTheSceneWithoutTheLoader) {
    FlowWorld run;
    run.Start(4);
    run.Controller().GetGameState().SetLastVisitedScene(4);
    run.Frames(30);
    // Only the address is compared later; the object itself goes away with the old scene and must
    // not be read after the reload.
    const auto* oldProbe = run.World().Find("Probe");
    run.Get<ChlopekIsDie>("Body").ChlopekDie();
    EXPECT_EQ(run.Get<test::FakeFinishInterface>("UI").calls, std::vector<bool>{false});
    run.Frames(2);
    EXPECT_EQ(run.ActiveIndex(), 4);
    EXPECT_NE(run.World().Find("Probe"), oldProbe);
    // The old probe had counted about 30 frames, so a value below 3 can only come from a newly
    // built one.
    EXPECT_LT(run.Get<test::FlowProbe>("Probe").frames, 3) << "a fresh scene";
    EXPECT_FALSE(Loading());
}

}  // namespace
}  // namespace veldgrim
