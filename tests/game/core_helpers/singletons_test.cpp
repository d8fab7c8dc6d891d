/*
 * Checks the game's shared helpers against small worlds built for each test that needs one. The
 * singleton tests call Instance() and look at which object it finds, creates or refuses to create,
 * and in which scene that object lives. The cooldown and delayed-call tests advance time by hand
 * with World::Step, so their results depend on the sum of the steps and the time scale, not on the
 * clock. Tests that change TuningOptions::Current() put the defaults back at their end, because
 * those options are shared by the whole program.
 */
#include <gtest/gtest.h>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/core/helpers/cooldown.hpp"
#include "game/core/helpers/extension_methods.hpp"
#include "game/core/helpers/subject.hpp"
#include "game/core/singletons/singletons.hpp"
#include "game/debug/tuning_options.hpp"

namespace veldgrim::test {

class SceneService : public SceneSingleton<SceneService> {};
class BarePersistent : public PersistentSingleton<BarePersistent> {};
class TemplatedPersistent : public PersistentSingleton<TemplatedPersistent> {
  public:
    // Differs from the authored 42, so the test can tell an instance made from the template from a
    // bare one.
    int Configured = 0;
};
class OneAsset : public AssetSingleton<OneAsset> {
  public:
    // Starts as false while the fixture asset holds true, which shows that the asset was really
    // loaded.
    bool DisableIntro = false;
};
// The fixture data holds more than one asset of this type, so asking for the instance has to fail.
class TwinAsset : public AssetSingleton<TwinAsset> {};

}  // namespace veldgrim::test

using namespace veldgrim;
using namespace veldgrim::test;

VG_COMPONENT(SceneService, vg::Component) {}
VG_COMPONENT(BarePersistent, vg::Component) {}
VG_COMPONENT(TemplatedPersistent, vg::Component) {
    t.Field("Configured", &TemplatedPersistent::Configured);
}
VG_ASSET(OneAsset, vg::DataAsset) { t.Field("DisableIntro", &OneAsset::DisableIntro); }
VG_ASSET(TwinAsset, vg::DataAsset) {}

namespace {

// Points the world at data of its own for these tests, since templates, assets and scenes are
// looked up under dataDir.
vg::WorldConfig FixtureData() {
    vg::WorldConfig c;
    c.dataDir = std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures" / "singletons";
    return c;
}

TEST(GameSingletons, SceneSingletonFindsActiveInstanceElseCreatesOneNamedAfterTheType) {
    vg::World world(FixtureData());
    vg::SceneObject& placed = world.CreateObject("placed");
    placed.SetActive(false);
    placed.AddComponent<SceneService>();
    SceneService* made = SceneService::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(&made->Object(), &placed) << "an inactive instance is not found";
    EXPECT_EQ(made->Object().Name(), "SceneSingleton<SceneService>");
    EXPECT_EQ(SceneService::Instance(), made) << "cached";
    // A scene singleton lives in an ordinary scene, unlike the persistent kind, which is kept in
    // the persistent scene.
    EXPECT_NE(made->Object().GetScene(), &world.PersistentScene());
}

TEST(GameSingletons, AfterTheSceneInstanceDiesNoneIsMadeUpAgain) {
    vg::World world(FixtureData());
    SceneService* first = SceneService::Instance();
    world.Destroy(first->Object());
    world.Step(0.02f);
    // Once the created instance has died, Instance() returns null instead of creating another, so
    // callers must expect null late in a scene's life. The next check confirms that the call left
    // no new object behind.
    EXPECT_EQ(SceneService::Instance(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<SceneService>(), nullptr);
    // Step 2 (the scene search) still works.
    vg::SceneObject& again = world.CreateObject("again");
    auto* placed = again.AddComponent<SceneService>();
    // An instance placed by hand is still found after that; only the creation step is given up.
    EXPECT_EQ(SceneService::Instance(), placed);
}

TEST(GameSingletons, PersistentSingletonFromTemplateOrBareSurvivesSceneLoads) {
    vg::World world(FixtureData());
    TemplatedPersistent* fromTemplate = TemplatedPersistent::Instance();
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(fromTemplate->Configured, 42) << "authored in Prefabs/TemplatedPersistent";
    EXPECT_EQ(fromTemplate->Object().Name(), "SceneSingleton<TemplatedPersistent>");
    EXPECT_EQ(fromTemplate->Object().GetScene(), &world.PersistentScene());
    BarePersistent* bare = BarePersistent::Instance();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Object().GetScene(), &world.PersistentScene());
    // LoadSceneNow takes an index into this list, so 0 loads scene.json.
    world.Scenes().SetSceneList({"scene.json"});
    ASSERT_TRUE(world.Scenes().LoadSceneNow(0));
    // The same pointers must come back: a new instance made after the load would also be non-null
    // but would have lost its state.
    EXPECT_EQ(BarePersistent::Instance(), bare);
    EXPECT_EQ(TemplatedPersistent::Instance(), fromTemplate);
}

TEST(GameSingletons, PersistentSingletonFoundInTheSceneIsKeptAcrossLoads) {
    vg::World world(FixtureData());
    auto* placed = world.CreateObject("placed").AddComponent<BarePersistent>();
    // The first request also moves the object it finds into the persistent scene. The name stays
    // "placed", since only created objects are named after the type.
    EXPECT_EQ(BarePersistent::Instance(), placed);
    EXPECT_EQ(placed->Object().Name(), "placed");
    EXPECT_EQ(placed->Object().GetScene(), &world.PersistentScene());
}

TEST(GameSingletons, AssetSingletonNeedsExactlyOneAsset) {
    vg::World world(FixtureData());
    ASSERT_NE(OneAsset::Instance(), nullptr);
    EXPECT_TRUE(OneAsset::Instance()->DisableIntro);
    vg::log::Capture capture;
    EXPECT_EQ(TwinAsset::Instance(), nullptr);
    // Asked twice on purpose: a failed lookup isn't remembered, so the error is logged again and
    // the count below is 2.
    EXPECT_EQ(TwinAsset::Instance(), nullptr);
    EXPECT_EQ(capture.Count("More than one instance of DataAsset (of type [TwinAsset]) found"), 2u)
        << "each request repeats the search and the error";
}

TEST(GameCooldown, RunsOnScaledTimeIgnoresTriggersWhileRunningAndNotifiesAtTheEnd) {
    vg::World world;
    auto& tuning = TuningOptions::Current();
    tuning.SetHighlightCooldownSeconds(1);
    auto* runner = world.CreateObject("runner").AddComponent<BarePersistent>();
    Cooldown cooldown(*runner);
    int calls = 0, ended = 0;
    cooldown.AfterCooldown().Add([&] { ++ended; });
    cooldown.Trigger([&] { ++calls; });
    // Ignored because the first trigger is still running: its action is neither called nor queued
    // for later, so calls stays 1.
    cooldown.Trigger([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cooldown.IsOnCooldown());
    for (int i = 0; i < 4; ++i)
        world.Step(0.2f);
    // Four steps of 0.2 s out of 1 s give 0.8. The value is a fraction that grows with elapsed
    // time, not a number up to 100.
    EXPECT_NEAR(cooldown.CooldownPercentage(), 0.8f, 1e-4);
    // With the time scale at 0, the ten steps below cover 2 s of real time, enough to end the
    // cooldown if it ran on real time.
    world.SetTimeScale(0);
    for (int i = 0; i < 10; ++i)
        world.Step(0.2f);
    EXPECT_TRUE(cooldown.IsOnCooldown()) << "paused: no progress";
    world.SetTimeScale(1);
    world.Step(0.2f);
    // Five float steps of 0.2 may sum to slightly less than 1, so one more step takes the total
    // clearly past the end.
    world.Step(0.2f);
    EXPECT_FALSE(cooldown.IsOnCooldown());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(cooldown.CurrentValue(), 0.0f);

    // The duration is taken from the options when the cooldown is triggered, so an existing
    // Cooldown picks up the change. With 0 it ends inside Trigger without a step, still notifies
    // its listeners, and a null action is accepted.
    tuning.SetHighlightCooldownSeconds(0);
    cooldown.Trigger(nullptr);
    EXPECT_FALSE(cooldown.IsOnCooldown()) << "a zero cooldown ends in the frame that started it";
    EXPECT_EQ(ended, 2);
    tuning = TuningOptions();
}

TEST(GameCooldown, TheRoutineOutlivesTheCooldownSafely) {
    vg::World world;
    TuningOptions::Current().SetHighlightCooldownSeconds(1);
    auto* runner = world.CreateObject("runner").AddComponent<BarePersistent>();
    {
        // Destroyed at the end of this block while its routine is still running on the runner,
        // which lives on.
        Cooldown cooldown(*runner);
        cooldown.Trigger(nullptr);
    }
    for (int i = 0; i < 10; ++i)
        world.Step(0.2f);  // asan would flag a dangling cooldown
    // Ten steps make 2 s, well past the 1 s cooldown, so by now the routine must have finished or
    // been stopped.
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
    TuningOptions::Current() = TuningOptions();
}

TEST(GameComponentExtensions, InvokeWaitsGameTimeRealTimeRunsWhilePausedAndDiesWithTheHost) {
    vg::World world;
    auto* host = world.CreateObject("host").AddComponent<BarePersistent>();
    int game = 0, real = 0, orphan = 0;
    // Both calls wait 0.5 s and the four steps pass 0.8 s. While time is stopped only the
    // real-time call may fire; the other fires after the scale returns to 1.
    world.SetTimeScale(0);
    ComponentExtensions::Invoke(
        *host, [&] { ++game; }, 0.5f);
    ComponentExtensions::InvokeRealTime(
        *host, [&] { ++real; }, 0.5f);
    for (int i = 0; i < 4; ++i)
        world.Step(0.2f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    world.SetTimeScale(1);
    for (int i = 0; i < 4; ++i)
        world.Step(0.2f);
    EXPECT_EQ(game, 1);

    ComponentExtensions::Invoke(
        *host, [&] { ++orphan; }, 0.5f);
    // Switching the host off drops its pending calls, and switching it on again does not bring
    // them back, so the 0.8 s that follow never run this one.
    host->Object().SetActive(false);
    host->Object().SetActive(true);
    for (int i = 0; i < 4; ++i)
        world.Step(0.2f);
    EXPECT_EQ(orphan, 0);
}

TEST(GameHelpers, IsBetweenIncludesBothEndsAndSubjectNotifiesEachObserverOnce) {
    EXPECT_TRUE(ExtensionMethods::IsBetween(1, 1, 2));
    EXPECT_TRUE(ExtensionMethods::IsBetween(2, 1, 2));
    EXPECT_FALSE(ExtensionMethods::IsBetween(2.0001f, 1, 2));
    // The bounds are not sorted: with the lower and upper ends swapped, no value lies between
    // them.
    EXPECT_FALSE(ExtensionMethods::IsBetween(1, 2, 1));

    struct Counter : IObserver {
        std::vector<int>* order;
        int id;
        void OnNotify() override { order->push_back(id); }
    };
    std::vector<int> order;
    Counter a, b;
    a.order = b.order = &order;
    a.id = 1;
    b.id = 2;
    Subject subject;
    subject.AddObserver(&b);
    subject.AddObserver(&a);
    // A second registration of the same observer has no effect. The first Notify runs in order of
    // registration and records 2, 1; one removal is then enough to silence b, so the second adds
    // only 1.
    subject.AddObserver(&b);
    subject.Notify();
    subject.RemoveObserver(&b);
    subject.Notify();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 1}));
}

TEST(GameTuningOptions, EntriesDefaultsAndSettingFromText) {
    TuningOptions t;
    // A fixed count, so adding or removing a tuning value needs a change here as well.
    ASSERT_EQ(TuningOptions::Entries().size(), 19u);
    const auto* cooldown = TuningOptions::FindEntry("HighlightCooldownSeconds");
    ASSERT_NE(cooldown, nullptr);
    EXPECT_EQ(cooldown->category, "Settings");
    EXPECT_EQ(cooldown->position, 6);
    EXPECT_EQ(cooldown->step, 1.0);
    EXPECT_EQ(cooldown->get(t), 60.0);
    EXPECT_EQ(TuningOptions::FindEntry("LineSpacing")->category, "Cutscene");
    // The step is optional, and an entry without one holds an empty optional instead of 0.
    EXPECT_FALSE(TuningOptions::FindEntry("RateUsPlayTime")->step.has_value());
    std::string error;
    EXPECT_TRUE(t.SetFromText("HighlightCooldownSeconds", "90", &error));
    EXPECT_EQ(t.HighlightCooldownSeconds(), 90);
    EXPECT_TRUE(t.SetFromText("ScrollSpeed", "6.5", &error));
    EXPECT_FLOAT_EQ(t.ScrollSpeed(), 6.5f);
    struct Bad {
        const char* name;
        const char* value;
        const char* message;
    };
    // Failed settings return false and explain why in error. Integer options refuse "1.5" instead
    // of rounding it, and empty text is not read as 0.
    for (const Bad& bad : {Bad{"Nope", "1", "unknown tuning value \"Nope\""},
                           Bad{"HighlightCooldownSeconds", "1.5", "takes an integer, got \"1.5\""},
                           Bad{"ScrollSpeed", "fast", "takes a number, got \"fast\""},
                           Bad{"ScrollSpeed", "", "takes a number"}}) {
        EXPECT_FALSE(t.SetFromText(bad.name, bad.value, &error)) << bad.name;
        EXPECT_NE(error.find(bad.message), std::string::npos) << error;
    }
    int raised = 0;
    // The handler gets the option's name and counts only ScrollSpeed, so a notification under
    // another name would not pass the last check.
    t.PropertyChanged.Add([&](const std::string& n) { raised += n == "ScrollSpeed"; });
    t.SetScrollSpeed(1);
    EXPECT_EQ(raised, 0) << "setters don't raise it";
    // Code that changes a value through its setter has to raise the event itself if listeners
    // should hear of it.
    t.OnPropertyChanged("ScrollSpeed");
    EXPECT_EQ(raised, 1);
}

}  // namespace
