/*
 * Follows scene changes made through SceneLoader::LoadLevel in whole game runs. A load records its
 * target, fades the PreloaderScreen in, saves the progress, builds the new scene under the opaque
 * cover and then fades the cover out. A FlowProbe in the fixture scenes notes what the store and
 * the cover looked like when its scene was built, which is how the order of these steps is
 * checked. IsLoading turns false before the cover has fully lifted, so tests that look at the
 * uncovered screen run about a second longer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/flow/preloader_screen.hpp"
#include "game/flow/scene_loader.hpp"
#include "tests/game/core/game_services_doubles.hpp"
#include "tests/game/flow/flow_test_components.hpp"
#include "tests/game/flow/flow_world.hpp"

namespace veldgrim {
namespace {

using test::FlowProbe;
using test::FlowWorld;

SceneLoader& Loader() { return *SceneLoader::Instance(); }

// Runs until no load is running; the frames it took.
int FinishLoad(FlowWorld& run) {
    return run.FramesUntil([] { return !Loader().IsLoading(); });
}

// Reads through the screen's instance, so it may be called only once a load has brought the screen
// up.
float CoverAlpha() { return PreloaderScreen::Instance()->CanvasGroup->Alpha; }

TEST(SceneLoaderSceneTest, RecordsTheTargetCoversSavesThenActivatesAndUncovers) {
    FlowWorld run;
    run.Start(1);
    // The furthest scene is put ahead of the target on purpose: loading 4 must move the last
    // visited scene but leave this 9 alone.
    run.Controller().GetGameState().SetLastScene(9);

    SceneLoader::LoadLevel(4);
    GameState& state = run.Controller().GetGameState();
    EXPECT_EQ(state.GetLastVisitedScene(), 4);
    EXPECT_EQ(state.GetLastScene(), 9);  // never lowered
    ASSERT_NE(PreloaderScreen::Instance(), nullptr);
    EXPECT_TRUE(PreloaderScreen::Instance()->CanvasGroup->BlocksRaycasts);

    // Nothing is loaded while the cover fades in: one second of frames, at least one.
    const int covering = run.FramesUntil([] { return PreloaderScreen::Instance()->IsVisible; });
    EXPECT_NEAR(covering, 60, 2);
    EXPECT_EQ(run.ActiveIndex(), 1);

    FinishLoad(run);
    ASSERT_EQ(run.ActiveIndex(), 4);
    const FlowProbe& probe = run.Get<FlowProbe>("Probe");
    // These values were noted in the probe's Awake, so they show the state while the scene was
    // being built, not the state after the load.
    EXPECT_TRUE(probe.coveredAtAwake);
    EXPECT_EQ(test::StoredLastVisitedScene(probe.storedProgressAtAwake), 4)
        << "the store must hold the new scene before the scene is built";

    // Uncovered over a second; taps reach the new scene at once.
    EXPECT_FALSE(PreloaderScreen::Instance()->CanvasGroup->BlocksRaycasts);
    // The fade takes 60 frames; two more allow for the frame it starts in and for rounding.
    run.Frames(62);
    EXPECT_FLOAT_EQ(CoverAlpha(), 0.0f);
    EXPECT_EQ(state.GetLastScene(), 9);
}

// Here the load ends when its worker thread does, at a moment that frames do not decide. The new
// scene must still wait for the full cover, and the cover must not lift before the scene has
// changed.
TEST(SceneLoaderSceneTest, AWindowLoadActivatesOnlyUnderTheCover) {
    FlowWorld run({}, true);
    run.Start(1);
    SceneLoader::LoadLevel(6);
    bool sawCovered = false, uncoveredEarly = false;
    run.FramesUntil([&] {
        // Early uncovering means that the cover was complete once and is no longer, while scene 1
        // is still the active one.
        if (PreloaderScreen::Instance()->IsVisible)
            sawCovered = true;
        else if (sawCovered && run.ActiveIndex() == 1)
            uncoveredEarly = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // let the worker run
        return !Loader().IsLoading();
    });
    ASSERT_EQ(run.ActiveIndex(), 6);
    EXPECT_TRUE(sawCovered);
    EXPECT_FALSE(uncoveredEarly);
    EXPECT_TRUE(run.Get<FlowProbe>("Probe").coveredAtAwake);
}

TEST(SceneLoaderSceneTest, APausedGameRunsAgainAndTheCoverFadesOnRealTime) {
    FlowWorld run;
    run.Start(1);
    run.World().SetTimeScale(0);

    // LoadLevel itself sets the time scale back to 1, before any frame runs.
    SceneLoader::LoadLevel(2);
    EXPECT_FLOAT_EQ(run.World().GetTime().timeScale, 1.0f);
    // A menu that pauses again during the load does not hold the fades or the load.
    run.World().SetTimeScale(0);
    const int frames = FinishLoad(run);
    EXPECT_EQ(run.ActiveIndex(), 2);
    // The cover takes about 60 frames; fewer than 70 in all shows that the second pause did not
    // slow it.
    EXPECT_LT(frames, 70);
}

// An upload needs a signed-in player and progress that is that player's own or nobody's yet.
// Another player's progress stays on the device, so it cannot end up in the wrong account.
TEST(SceneLoaderSceneTest, UploadsOnlyTheSignedInPlayersProgress) {
    struct Case {
        const char* name;
        bool signedIn;
        const char* owner;  // of the progress in play
        size_t uploads;
    };
    for (const Case& c : {Case{"not signed in", false, "", 0},
                          Case{"signed in, the player's progress", true, "player-1", 1},
                          Case{"signed in, unclaimed progress", true, "", 1},
                          Case{"signed in, another player's progress", true, "other", 0}}) {
        SCOPED_TRACE(c.name);
        FlowWorld run;
        run.Start(1);
        auto mobile = std::make_unique<test::ScriptedMobile>();
        // The double is handed over to the controller below; the reference stays usable because
        // moving the pointer does not move the object.
        test::ScriptedMobile& provider = *mobile;
        run.Controller().SetMobile(std::move(mobile));
        auto cloud = std::make_unique<test::ScriptedCloud>();
        test::ScriptedCloud& uploads = *cloud;
        run.Controller().Storage().SetCloudStorage(std::move(cloud));
        run.Controller().GetGameState().SetPlayerId(std::string(c.owner));
        if (c.signedIn) provider.SignInAs("player-1");

        SceneLoader::LoadLevel(3);
        FinishLoad(run);
        EXPECT_EQ(run.ActiveIndex(), 3);
        EXPECT_EQ(uploads.uploads.size(), c.uploads);
        // Saved locally in every case, under the id of the progress in play.
        const auto table = StringSerializationAPI::Deserialize<ProgressTable>(
            run.Prefs().GetString("userProgressData"));
        // The id is asked for after the load and not taken from the case, since the entry is
        // stored under whatever id is in play by then.
        const std::string* stored =
            table ? table->Find(run.Controller().GetGameState().GetPlayerId().value_or("?"))
                  : nullptr;
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(StringSerializationAPI::Deserialize<UserProgress>(*stored)->LastVisitedScene, 3);
    }
}

TEST(SceneLoaderSceneTest, ASecondLoadDuringALoadIsIgnoredWithAWarning) {
    FlowWorld run;
    run.Start(1);
    vg::log::Capture log;

    SceneLoader::LoadLevel(3);
    // Five frames are well inside the first load's fade-in, so the second request meets a load in
    // progress.
    run.Frames(5);
    SceneLoader::LoadLevel(5);
    EXPECT_TRUE(log.Contains(vg::log::Level::Warning, "LoadLevel(5) is ignored"));
    EXPECT_EQ(run.Controller().GetGameState().GetLastVisitedScene(), 3);
    FinishLoad(run);
    EXPECT_EQ(run.ActiveIndex(), 3);
    // A few more frames show that the ignored request was dropped and not kept for later.
    run.Frames(3);
    EXPECT_EQ(run.ActiveIndex(), 3);

    // Once done, the next load runs.
    SceneLoader::LoadLevel(5);
    FinishLoad(run);
    EXPECT_EQ(run.ActiveIndex(), 5);
}

// LoadLevel records its target before the scene is built, so a failure has to put the earlier
// progress back, both in memory and in the store. The cover must lift as well, or the player would
// be left behind it.
TEST(SceneLoaderSceneTest, ABrokenSceneLeavesTheRunningOneAndItsProgress) {
    FlowWorld run;
    run.Start(2);
    GameState& state = run.Controller().GetGameState();
    state.SetLastVisitedScene(2);
    state.SetLastScene(3);
    vg::log::Capture log;
    std::vector<int> failures;
    // LoadFailed passes the index of the scene that failed, and the list shows that it fires
    // exactly once.
    SceneLoader::Instance()->LoadFailed.Add([&](int scene) { failures.push_back(scene); });

    SceneLoader::LoadLevel(10);  // its file names an unknown component
    FinishLoad(run);
    EXPECT_EQ(run.ActiveIndex(), 2);
    EXPECT_TRUE(log.Contains(vg::log::Level::Error, "scene 10 could not be loaded"));
    EXPECT_EQ(failures, std::vector<int>{10});
    EXPECT_EQ(state.GetLastVisitedScene(), 2);
    EXPECT_EQ(state.GetLastScene(), 3) << "the furthest scene is not the one that failed";
    const auto stored = test::StoredUnclaimedProgress(run.Prefs().GetString("userProgressData"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->LastVisitedScene, 2);
    EXPECT_EQ(stored->LastScene(), 3);
    run.Frames(62);
    EXPECT_FLOAT_EQ(CoverAlpha(), 0.0f);
    EXPECT_FALSE(Loader().IsLoading());
}

// Right after a load the cover is still almost opaque, and taking that for covered would change
// scenes under a lifting screen. The second load has to fade in anew.
TEST(SceneLoaderSceneTest, ALoadRightAfterALoadWaitsForTheCoverAgain) {
    FlowWorld run;
    run.Start(1);
    SceneLoader::LoadLevel(2);
    FinishLoad(run);
    ASSERT_EQ(run.ActiveIndex(), 2);
    // The cover has started to lift; the next load must not save or load under a lifting cover.
    SceneLoader::LoadLevel(3);
    const int covering = run.FramesUntil([] { return PreloaderScreen::Instance()->IsVisible; });
    // At least half a second must pass; a loader content with the cover left over from the first
    // load would need hardly a frame.
    EXPECT_GE(covering, 30);
    EXPECT_EQ(run.ActiveIndex(), 2);
    FinishLoad(run);
    EXPECT_EQ(run.ActiveIndex(), 3);
    EXPECT_TRUE(run.Get<FlowProbe>("Probe").coveredAtAwake);
}

TEST(SceneLoaderSceneTest, AnIndexOutsideTheListChangesNothing) {
    FlowWorld run;
    run.Start(2);
    run.Controller().GetGameState().SetLastVisitedScene(2);
    vg::log::Capture log;

    // One index lies below the list and one beyond it. Both are turned down before anything is
    // recorded, so the last visited scene stays 2 and no load starts.
    for (int index : {-1, 99}) {
        SceneLoader::LoadLevel(index);
        EXPECT_FALSE(Loader().IsLoading()) << index;
    }
    EXPECT_TRUE(log.Contains(vg::log::Level::Error, "scene 99 is not in the scene list"));
    EXPECT_EQ(run.Controller().GetGameState().GetLastVisitedScene(), 2);
    run.Frames(5);
    EXPECT_EQ(run.ActiveIndex(), 2);
}

// Runs the same check on the shipped data instead of the fixtures, as their loading screen is a
// template of its own.
TEST(SceneLoaderSceneTest, TheShippedLoadingScreenCoversAMenuToDemoSwitch) {
    FlowWorld run(VELDGRIM_DATA_DIR);
    run.Start(0);
    SceneLoader::LoadLevel(2);
    ASSERT_NE(PreloaderScreen::Instance(), nullptr);
    bool sawCovered = false, uncoveredEarly = false;
    run.FramesUntil([&] {
        if (PreloaderScreen::Instance()->IsVisible)
            sawCovered = true;
        else if (sawCovered && run.ActiveIndex() == 0)
            uncoveredEarly = true;
        // Stops at the scene change and not at the end of the load, so that the cover can be
        // measured in the new scene's first frame.
        return run.ActiveIndex() == 2;
    });
    EXPECT_TRUE(sawCovered);
    EXPECT_FALSE(uncoveredEarly);
    // The uncovering starts in the new scene's first frame, built while the cover was opaque.
    EXPECT_GT(CoverAlpha(), 0.95f);
    FinishLoad(run);
    EXPECT_NE(PreloaderScreen::Instance()->ProgressBar.Get(), nullptr);
}

}  // namespace
}  // namespace veldgrim
