// The testers' actions of the debug panel, the time-scale keys of development builds and the
// animation-event switch, run on the menu fixture with the desktop game services.
#include <gtest/gtest.h>

#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/debug/debug_actions.hpp"
#include "game/debug/hack_disabler.hpp"
#include "game/debug/time_scale_controller.hpp"
#include "game/services/services_screen.hpp"
#include "tests/game/services/services_world.hpp"

namespace veldgrim {
namespace {

using test::ScratchDir;
using test::ServicesWorld;

void SignedIn(ServicesWorld& run) {
    ASSERT_TRUE(run.StepUntil([&] { return run.Mobile().IsConnected(); }, 10));
    // Letting the cloud load finish first keeps it from overwriting state or snapshots that a test
    // sets up right after this.
    run.Frames(3);  // the cloud load after the sign-in settles
}

std::vector<std::string> SnapshotNames(ServicesWorld& run) {
    std::vector<std::string> names;
    bool done = false;
    // The listing is delivered through a callback, so frames are stepped until it has run. It
    // writes to this function's locals by reference and therefore has to arrive before the
    // function returns.
    run.Services().Load([&](const ListResult& r) {
        for (const SnapshotMetadata& m : r.snapshots)
            names.push_back(m.uniqueName);
        done = true;
    });
    EXPECT_TRUE(run.StepUntil([&] { return done; }, 3));
    return names;
}

TEST(DebugActionsSceneTest, ThePanelOffersEveryActionInOrderAndEachDoesItsPart) {
    std::vector<std::string> names;
    for (const DebugActions::Action& a : DebugActions::All())
        names.push_back(a.name);
    // The comparison covers order as well as names, so adding, removing or moving an action means
    // updating this list.
    EXPECT_EQ(names,
              (std::vector<std::string>{"UnlockGame", "ShowSavedGames", "ClearCloudSave",
                                        "ClearLocalSave", "AddFiveMinutesOfPlayTime",
                                        "ResetPlayTime", "MakePlayerImmune", "UnlockAchievement"}));

    ScratchDir dir("debug");
    ServicesWorld run(ServicesWorld::In(dir));
    SignedIn(run);
    const auto action = [](const std::string& name) {
        for (const DebugActions::Action& a : DebugActions::All())
            if (a.name == name) return a.run;
        ADD_FAILURE() << name;
        // An unknown name still returns something callable, so the test records the failure and
        // goes on instead of calling an empty std::function, which would throw.
        return std::function<void()>([] {});
    };
    GameState& state = run.Controller().GetGameState();

    // Unlocking raises the last scene to 39 but does not lower it: 12 becomes 39, while 45 is left
    // alone.
    state.SetLastScene(12);
    action("UnlockGame")();
    EXPECT_EQ(state.GetLastScene(), 39);
    state.SetLastScene(45);
    action("UnlockGame")();
    EXPECT_EQ(state.GetLastScene(), 45) << "a further progress stays";

    state.SetTimePlayed(10);
    action("AddFiveMinutesOfPlayTime")();
    // Five minutes are 300 seconds on top of the 10 set before.
    EXPECT_DOUBLE_EQ(state.GetTimePlayed(), 310);
    action("ResetPlayTime")();
    EXPECT_DOUBLE_EQ(state.GetTimePlayed(), 0);

    // Immunity works by switching off the player's collider, so it has to be enabled beforehand
    // for the check to mean anything.
    vg::Collider2D* area = run.World().Find("Player")->GetComponent<vg::Collider2D>();
    ASSERT_TRUE(area->Enabled());
    action("MakePlayerImmune")();
    EXPECT_FALSE(area->Enabled());

    action("UnlockAchievement")();
    EXPECT_TRUE(state.GetAchievements()[3]) << "Astronomer";
    EXPECT_EQ(run.Services().UnlockedAchievements().size(), 1u) << "reported while signed in";

    // Gives the progress something to lose, so that equality with a new UserProgress shows the
    // clear took effect.
    state.SetGameRuns(4);
    state.GetCollectables().push_back({5});
    action("ClearLocalSave")();
    EXPECT_EQ(run.Controller().GetGameState().GetUserProgress(), UserProgress());

    // The saved-games screen needs a snapshot to list. This save supplies it, which is why exactly
    // one line is expected below.
    run.Controller().SaveToCloud();
    run.Frames(4);
    action("ShowSavedGames")();
    ASSERT_TRUE(run.StepUntil([&] { return run.Services().OpenScreen() != nullptr; }, 3));
    EXPECT_EQ(run.Services().OpenScreen()->Title(), "Snapshots [Debug View]");
    ASSERT_EQ(run.Services().OpenScreen()->Lines().size(), 1u);
    // Checks just the beginning of the line, leaving the text after the snapshot name free.
    EXPECT_EQ(run.Services().OpenScreen()->Lines()[0].rfind("VeldgrimGameData", 0), 0u);
}

TEST(DebugActionsSceneTest, ClearCloudSaveDeletesOnlyTheFirstSnapshotListed) {
    ScratchDir dir("debug");
    vg::log::Capture log;
    ServicesWorld run(ServicesWorld::In(dir));
    SignedIn(run);
    test::SeedSnapshot(run.CloudDir(), "g1", "older", 1);
    CloudDirectory cloud(run.CloudDir());
    StoredSnapshot second;
    second.metadata.uniqueName = "Second";
    second.metadata.created = cloud.NextCreated("g1");
    std::string error;
    ASSERT_TRUE(cloud.WriteSnapshot("g1", second, nullptr, &error)) << error;
    // Fixes the listing order before anything is deleted, since the action takes whichever
    // snapshot comes first.
    ASSERT_EQ(SnapshotNames(run), (std::vector<std::string>{"VeldgrimGameData", "Second"}));

    DebugActions::ClearCloudSave();
    run.Frames(3);
    EXPECT_TRUE(log.Contains("Deleted snapshot with Id: VeldgrimGameData"));
    EXPECT_EQ(SnapshotNames(run), std::vector<std::string>{"Second"});

    // Each call removes one snapshot: this one takes "Second", and the next finds an empty listing
    // and logs the warning checked below.
    DebugActions::ClearCloudSave();
    run.Frames(3);
    DebugActions::ClearCloudSave();
    run.Frames(3);
    EXPECT_TRUE(SnapshotNames(run).empty());
    EXPECT_TRUE(log.Contains(vg::log::Level::Warning, "There was no snapshots to delete!"));
}

TEST(DebugActionsSceneTest, ClearCloudSaveReportsAFailedDeleteAndIgnoresAFailedListing) {
    struct Case {
        ServiceOperation failing;
        const char* line;  // null: nothing is written
    };
    for (const Case& c : {Case{ServiceOperation::Delete, "Couldn't delete snapshot: "},
                          Case{ServiceOperation::List, nullptr}}) {
        ScratchDir dir("debug");
        ServicesWorld::Setup setup = ServicesWorld::In(dir);
        // The failing operation is part of the setup, so it is in place before the world is built.
        setup.failures = {c.failing};
        ServicesWorld run(setup);
        SignedIn(run);
        test::SeedSnapshot(run.CloudDir(), "g1", "kept", 1);
        // The capture starts after sign-in and seeding, so the checks for absent messages concern
        // the clearing alone.
        vg::log::Capture log;
        DebugActions::ClearCloudSave();
        run.Frames(3);
        if (c.line) {
            EXPECT_TRUE(log.Contains(vg::log::Level::Error, c.line));
        } else {
            EXPECT_FALSE(log.Contains("snapshot"));
        }
        EXPECT_FALSE(log.Contains("Deleted snapshot"));
        // Reads the directory itself, because in the second case listing is the operation that
        // fails and SnapshotNames could not answer.
        EXPECT_TRUE(CloudDirectory(run.CloudDir()).ReadSnapshot("g1", "VeldgrimGameData", nullptr));
    }
}

void Press(ServicesWorld& run, const std::string& key) {
    // Key down and key up both arrive before the frame runs, so a press shorter than a frame has
    // to count too.
    run.World().GetInput().KeyDown(key);
    run.World().GetInput().KeyUp(key);
    run.Frames(1);
}

TEST(TimeScaleKeysSceneTest, FunctionKeysSetTheTimeScaleInDevelopmentBuilds) {
    ScratchDir dir("debug");
    ServicesWorld::Setup setup = ServicesWorld::In(dir);
    setup.development = true;
    vg::log::Capture log;
    ServicesWorld run(setup);
    run.Frames(1);
    TimeScaleController* keys = TimeScaleController::Instance();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(run.World().FindObjectsOfType<TimeScaleController>().size(), 1u)
        << "made by the game controller";
    struct Step {
        const char* key;
        float scale;
    };
    // F6 comes right after F4 on purpose: an unmapped key must leave the scale at the 8 set
    // before, not reset it to 1.
    for (const Step& s : {Step{"F3", 4}, Step{"F5", 16}, Step{"F2", 2}, Step{"F4", 8},
                          Step{"F6", 8} /* not mapped */, Step{"F1", 1}}) {
        SCOPED_TRACE(s.key);
        Press(run, s.key);
        EXPECT_EQ(run.World().GetTime().timeScale, s.scale);
    }
    // Checked before the deliberate duplicate below, so it shows that the built-in assignments do
    // not clash with each other.
    EXPECT_FALSE(log.Contains("There is already value with given key!"));
    keys->AssignTimeScaleValueToKey(0.5f, "F2");
    EXPECT_TRUE(log.Contains(vg::log::Level::Warning, "There is already value with given key!"));
    EXPECT_EQ(keys->ValueOf("F2"), 2.0f) << "the first value stays";
    // F9 was not in use, so this assignment is accepted and works from the next press, while the
    // one for F2 was refused and F2 keeps its 2.
    keys->AssignTimeScaleValueToKey(0.5f, "F9");
    Press(run, "F9");
    EXPECT_EQ(run.World().GetTime().timeScale, 0.5f);
}

TEST(TimeScaleKeysSceneTest, OutsideDevelopmentBuildsTheKeysDoNothing) {
    ScratchDir dir("debug");
    ServicesWorld run(ServicesWorld::In(dir));
    run.Frames(1);
    // Has to come before the Instance() call below, which brings a controller into being even
    // here.
    EXPECT_TRUE(run.World().FindObjectsOfType<TimeScaleController>().empty())
        << "the game controller makes none";
    // One made all the same removes itself.
    TimeScaleController::Instance();
    // Removal takes effect as frames run, not within the Instance() call, so the second search
    // waits for them.
    run.Frames(2);
    EXPECT_TRUE(run.World().FindObjectsOfType<TimeScaleController>().empty());
    Press(run, "F5");
    EXPECT_EQ(run.World().GetTime().timeScale, 1.0f);
}

TEST(HackDisablerSceneTest, AnimationEventsSwitchThePairOnlyWhileActive) {
    ScratchDir dir("debug");
    ServicesWorld run(ServicesWorld::In(dir));
    vg::SceneObject& object = run.World().CreateObject("Hack");
    auto* activator = object.AddComponent<HackDisabler>();  // any component stands in
    auto* sprite = object.AddComponent<vg::SpriteRenderer>();
    auto* hack = object.AddComponent<HackDisabler>();
    hack->Hack1.Reset(activator);
    hack->Hack2.Reset(sprite);
    // Starts the pair in opposite states, Hack1 on and Hack2 off. DisableHack swaps them and
    // EnableHack swaps them back, so any effect while inactive would show.
    sprite->SetEnabled(false);

    // CallMethod reports success even while the component is inactive: the method is found and run
    // by name, and it is the method that does nothing.
    EXPECT_TRUE(hack->CallMethod("DisableHack"));
    EXPECT_TRUE(activator->Enabled()) << "inactive: nothing";
    EXPECT_FALSE(sprite->Enabled());
    hack->Active = true;
    hack->CallMethod("DisableHack");
    EXPECT_FALSE(activator->Enabled());
    EXPECT_TRUE(sprite->Enabled());
    hack->CallMethod("EnableHack");
    EXPECT_TRUE(activator->Enabled());
    EXPECT_FALSE(sprite->Enabled());
    // One half of the pair goes away while the other is on. The last call must still switch off
    // Hack1 without touching the destroyed sprite.
    run.World().Destroy(*sprite);
    run.Frames(1);
    hack->CallMethod("DisableHack");  // a destroyed target reads as empty
    EXPECT_FALSE(activator->Enabled());
}

}  // namespace
}  // namespace veldgrim
