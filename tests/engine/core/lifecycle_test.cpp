/*
 * Checks the order in which a World calls its components, by having probe components write each
 * callback into one shared call log and comparing that log with what is expected. A test typically
 * builds its own World, clears the log, acts on objects or steps frames, then reads the log back
 * whole or filtered by a text fragment. The log is static and outlives every World, so it has to
 * be cleared right before the action being measured. The unload test compares counts of cleanup
 * work instead, and one test reads the type flags in the registry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "probe.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::ElementsAre;

namespace {

// Shorter than the 0.02 s fixed step, so the first step of a new World runs no FixedUpdate. The
// second step brings the sum to about 0.033 s and runs one.
constexpr float kDt = 1.0f / 60.0f;

TEST(EngineLifecycle, AddedToActiveObjectAwakesAndEnablesAtOnceThenStartsBeforeFirstUpdate) {
    World world;
    ClearCalls();
    SceneObject& o = world.CreateObject("A");
    auto* p = o.AddComponent<Probe>();
    p->Label = "a";
    // Awake and OnEnable ran with the default label: they are immediate.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    ClearCalls();
    world.Step(kDt);
    EXPECT_EQ(CallsMatching("a.")[0], "a.Start");
    // Update can be the second entry only because this first frame is too short for a fixed step.
    EXPECT_EQ(CallsMatching("a.")[1], "a.Update");
    ClearCalls();
    world.Step(kDt);
    EXPECT_TRUE(CallsMatching("Start").empty());
}

TEST(EngineLifecycle, FrameOrderRunsFixedThenUpdateThenLateUpdate) {
    World world;
    SceneObject& o = world.CreateObject("A");
    o.AddComponent<Probe>()->Label = "p";
    world.Step(0.01f);  // no fixed step yet
    ClearCalls();
    // The remaining 0.015 s is less than a fixed step and waits for the next frame.
    world.Step(0.045f);  // 0.055 s accumulated: two fixed steps of 0.02
    std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 3u);
    auto updateAt = std::find(calls.begin(), calls.end(), "p.Update") - calls.begin();
    auto lateAt = std::find(calls.begin(), calls.end(), "p.LateUpdate") - calls.begin();
    // base() of a reverse iterator points one past the element found, hence the extra minus one.
    // For FixedUpdate, FixedUpdate, Update, LateUpdate this gives 1, with updateAt 2 and lateAt 3.
    auto lastFixed =
        std::find(calls.rbegin(), calls.rend(), "p.FixedUpdate").base() - calls.begin() - 1;
    // With no FixedUpdate at all lastFixed would be -1 and still pass the comparison below, so the
    // count is checked as well.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.FixedUpdate"), 2);
    EXPECT_LT(lastFixed, updateAt);
    EXPECT_LT(updateAt, lateAt);
}

TEST(EngineLifecycle, ExecutionOrderPutsEarlyTypesFirstRegardlessOfCreation) {
    World world;
    world.CreateObject("late").AddComponent<Probe>()->Label = "late";
    // Created second on purpose: creation order alone would put late first. EarlyProbe is
    // registered with order -100.
    world.CreateObject("early").AddComponent<EarlyProbe>()->Label = "early";
    world.Step(kDt);
    ClearCalls();
    world.Step(kDt);
    // The dot in the fragment matters: LateUpdate and FixedUpdate also end in Update, but not in
    // .Update.
    auto updates = CallsMatching(".Update");
    EXPECT_THAT(updates, ElementsAre("early.Update", "late.Update"));
}

TEST(EngineLifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivatingDoesNotAwakeAgain) {
    World world;
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent);
    child.AddComponent<Probe>()->Label = "c";
    world.Step(kDt);
    ClearCalls();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_THAT(Calls(), ElementsAre("c.OnDisable"));
    world.Step(kDt);
    EXPECT_TRUE(CallsMatching("Update").empty() || CallsMatching("c.Update").empty());
    ClearCalls();
    parent.SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("c.OnEnable"));
}

TEST(EngineLifecycle, ComponentOnInactiveObjectAwakesOnlyWhenObjectFirstActivates) {
    World world;
    SceneObject& o = world.CreateObject("o");
    o.SetActive(false);
    ClearCalls();
    auto* p = o.AddComponent<Probe>();
    // Nothing has been called yet on the inactive object, so this label is already in place when
    // Awake runs. On an active object the first two entries would read "probe."
    p->Label = "x";
    EXPECT_TRUE(Calls().empty());
    o.SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("x.Awake", "x.OnEnable"));
}

TEST(EngineLifecycle, DisabledComponentAwakesButIsNotEnabledOrStartedUntilEnabled) {
    World world;
    SceneObject& o = world.CreateObject("o");
    o.SetActive(false);
    auto* p = o.AddComponent<Probe>();
    p->Label = "d";
    p->SetEnabled(false);
    ClearCalls();
    o.SetActive(true);
    world.Step(kDt);
    EXPECT_THAT(Calls(), ElementsAre("d.Awake"));
    ClearCalls();
    p->SetEnabled(true);
    world.Step(kDt);
    // FixedUpdate is in the list because the frame stepped while the component was disabled counts
    // too: twice 1/60 s passes 0.02 s once. Start still comes ahead of it.
    EXPECT_THAT(CallsMatching("d."),
                ElementsAre("d.OnEnable", "d.Start", "d.FixedUpdate", "d.Update", "d.LateUpdate"));
}

TEST(EngineLifecycle, DestroyIsDeferredToFrameEndAndRefsReadEmptyAfterwards) {
    World world;
    SceneObject& o = world.CreateObject("o");
    SceneObject& child = world.CreateObject("child", &o);
    auto* p = child.AddComponent<Probe>();
    p->Label = "k";
    Ref<Probe> ref(p);
    Ref<SceneObject> objRef(&o);
    world.Step(kDt);
    ClearCalls();
    // Only the parent is named here, but the child and its probe must go with it, which the k.
    // entries below show.
    world.Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(o.IsDestroyed());
    world.Step(kDt);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(ref.Get(), nullptr);
    auto calls = CallsMatching("k.");
    ASSERT_GE(calls.size(), 2u);
    // Only the last two entries are compared, so the test leaves open which frame callbacks the
    // probe still gets in its final frame.
    EXPECT_EQ(calls[calls.size() - 2], "k.OnDisable");
    EXPECT_EQ(calls.back(), "k.OnDestroy");
    EXPECT_EQ(world.Find("child"), nullptr);
}

TEST(EngineLifecycle, DestroyingOneComponentLeavesTheObject) {
    World world;
    SceneObject& o = world.CreateObject("o");
    auto* p = o.AddComponent<Probe>();
    o.AddComponent<Quiet>();
    Ref<Probe> ref(p);
    world.Destroy(*p);
    world.Step(kDt);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
    EXPECT_NE(o.GetComponent<Quiet>(), nullptr);
}

// The cleanup work of unloading a scene of `roots` waiting objects while another scene keeps
// many waiting components of its own.
size_t CleanupStepsToUnload(int roots) {
    World world;
    SceneObject& keeper = world.CreateObject("Keeper");
    world.DontDestroyOnLoad(keeper);
    std::vector<Waiter*> kept;
    for (int i = 0; i < 500; ++i)
        kept.push_back(keeper.AddComponent<Waiter>());
    Scene& scene = world.CreateScene("Many", "", -1);
    // Objects created from here on belong to Many, so unloading it takes the roots along and
    // leaves Keeper.
    world.SetActiveScene(scene);
    for (int i = 0; i < roots; ++i)
        world.CreateObject("Root").AddComponent<Waiter>();
    // Each Waiter starts one routine in Awake, so the count is the 500 kept ones plus one for each
    // root.
    EXPECT_EQ(world.RunningRoutineCount(), 500u + static_cast<size_t>(roots));
    const size_t before = world.CleanupSteps();
    world.UnloadScene(scene);
    const size_t steps = world.CleanupSteps() - before;
    EXPECT_EQ(world.ObjectCount(), 1u);
    EXPECT_EQ(world.RunningRoutineCount(), 500u) << "the survivors' routines go on";
    // The calls were set 100 s ahead and no frame is stepped here, so they could only be gone if
    // the unload had dropped them.
    EXPECT_TRUE(kept.front()->IsInvoking("Ring"));
    EXPECT_TRUE(kept.back()->IsInvoking("Ring"));
    return steps;
}

TEST(EngineLifecycle, UnloadingRootsCleansUpEachByWhatIsItsOwn) {
    // Four times the roots, four times the work: no root's cleanup searches the others' or the
    // survivors' routines and calls (the time it takes is in bench/core_bench.cpp).
    const size_t small = CleanupStepsToUnload(400);
    const size_t large = CleanupStepsToUnload(1600);
    // A counter that never moved would pass the bound below as 0 <= 4, so the small run must have
    // counted something.
    EXPECT_GT(small, 0u);
    // Work that grows with the roots alone gives at most four times the steps, with 4 to spare. If
    // each root searched all the other roots, the part spent searching would grow about
    // sixteenfold.
    EXPECT_LE(large, 4 * small + 4) << small << " steps for 400 roots";
}

TEST(EngineLifecycle, ComponentsWithoutFrameCallbacksStayOutOfTheUpdateLists) {
    const TypeInfo* quiet = Registry::Global().Find("Quiet");
    const TypeInfo* probe = Registry::Global().Find("Probe");
    ASSERT_TRUE(quiet && probe);
    EXPECT_FALSE(quiet->hasUpdate);
    EXPECT_TRUE(probe->hasUpdate);
    EXPECT_TRUE(Registry::Global().Find("EarlyProbe")->hasUpdate);  // inherited override counts
}

TEST(EngineLifecycle, PauseAndQuitNotificationsReachAwakenedComponents) {
    World world;
    SceneObject& o = world.CreateObject("o");
    o.AddComponent<PauseProbe>()->Label = "q";
    SceneObject& sleeping = world.CreateObject("s");
    // Must come before the component is added: this probe then never wakes, and none of the
    // notifications below may reach it.
    sleeping.SetActive(false);
    sleeping.AddComponent<PauseProbe>()->Label = "never";
    ClearCalls();
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(true);  // no repeat
    EXPECT_TRUE(world.App().IsPaused());
    world.SetApplicationPaused(false);
    world.NotifyQuit();
    EXPECT_THAT(Calls(), ElementsAre("q.Paused", "q.Resumed", "q.Quit"));
}

}  // namespace
