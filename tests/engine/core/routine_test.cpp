/*
 * Drives coroutines, delayed calls and messages by stepping a world in fixed 0.1 second frames. A
 * routine runs to its first wait inside StartRoutine and is resumed by later Step calls, so each
 * test counts frames or reads a log between steps. Routines belong to the component that starts
 * them, and what happens to that host or its object decides whether they go on.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "probe.hpp"

using namespace vg;
using namespace vg::test;

namespace {

constexpr float kDt = 0.1f;

// Counts before waiting, so n is 1 after the start and grows by one per resumed frame. The
// coroutine keeps a reference, so n must outlive every resume.
Routine CountFrames(int& n) {
    while (true) {
        ++n;
        co_await NextFrame{};
    }
}

// The second wait begins when the first one ends, so the two delays add up rather than overlap.
Routine Timeline(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await WaitSeconds{0.25f};
    log.push_back("after-game-0.25");
    co_await WaitRealSeconds{0.25f};
    log.push_back("after-real-0.25");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-begin");
    co_await NextFrame{};
    log.push_back("child-end");
}

// The child shares the caller's log, which makes the order of entry and return visible in one
// list.
Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent-begin");
    co_await Child(log);
    log.push_back("parent-end");
}

TEST(EngineRoutines, RunsToFirstWaitAtOnceThenOncePerFrame) {
    World world;
    auto* p = world.CreateObject("o").AddComponent<Quiet>();
    int n = 0;
    RoutineHandle h = p->StartRoutine(CountFrames(n));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(h.IsRunning());
    world.Step(kDt);  // started before this frame: resumes now
    world.Step(kDt);
    EXPECT_EQ(n, 3);
}

TEST(EngineRoutines, GameSecondsStopWhilePausedRealSecondsDoNot) {
    World world;
    auto* p = world.CreateObject("o").AddComponent<Quiet>();
    std::vector<std::string> log;
    p->StartRoutine(Timeline(log));
    world.Step(kDt);
    world.Step(kDt);
    // Only 0.2 seconds of game time have passed, short of the 0.25 wait, so the log still holds
    // just "begin".
    EXPECT_EQ(log.size(), 1u);
    world.Step(kDt);  // game time 0.3
    ASSERT_EQ(log.size(), 2u);
    // Game time now stands still. The real wait began at 0.3, so it is due at 0.55 and ends in the
    // third paused frame, at 0.6.
    world.SetTimeScale(0);
    world.Step(kDt);
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(log.size(), 3u) << "real-time waits run while the game is paused";
}

TEST(EngineRoutines, AwaitingAChildRunsItToTheEndFirst) {
    World world;
    auto* p = world.CreateObject("o").AddComponent<Quiet>();
    std::vector<std::string> log;
    p->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-begin", "child-begin"}));
    // One step finishes the child and carries on with the parent in the same frame; returning from
    // a child costs no extra frame.
    world.Step(kDt);
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST(EngineRoutines, StopRules) {
    // One way of trying to stop a routine, with the result expected from it; the name labels a
    // failed check.
    struct Case {
        const char* name;
        std::function<void(World&, SceneObject&, Quiet&, RoutineHandle&)> stop;
        bool stops;
    };
    std::vector<Case> cases = {
        {"object deactivated",
         [](World&, SceneObject& o, Quiet&, RoutineHandle&) { o.SetActive(false); }, true},
        {"parent deactivated",
         [](World&, SceneObject& o, Quiet&, RoutineHandle&) {
             o.GetTransform().Parent()->SetActive(false);
         },
         true},
        {"host destroyed", [](World& w, SceneObject&, Quiet& q, RoutineHandle&) { w.Destroy(q); },
         true},
        {"stop one", [](World&, SceneObject&, Quiet& q, RoutineHandle& h) { q.StopRoutine(h); },
         true},
        {"stop all", [](World&, SceneObject&, Quiet& q, RoutineHandle&) { q.StopAllRoutines(); },
         true},
        {"component disabled",
         [](World&, SceneObject&, Quiet& q, RoutineHandle&) { q.SetEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        World world;
        SceneObject& parent = world.CreateObject("parent");
        SceneObject& o = world.CreateObject("o", &parent);
        auto* q = o.AddComponent<Quiet>();
        int n = 0;
        RoutineHandle h = q->StartRoutine(CountFrames(n));
        world.Step(kDt);
        c.stop(world, o, *q, h);
        world.Step(kDt);  // a destroyed host still runs this frame: destruction waits for its end
        // Taken after the extra frame so that a host awaiting destruction is not mistaken for a
        // running one. In the disabled case n goes 1, 2, 3 here, then 4; in the others it no
        // longer changes.
        int afterStop = n;
        world.Step(kDt);
        EXPECT_EQ(n > afterStop, !c.stops) << c.name;
        EXPECT_EQ(h.IsRunning(), !c.stops) << c.name;
    }
}

TEST(EngineRoutines, StartingOnAnInactiveObjectLogsAnErrorAndDoesNothing) {
    World world;
    SceneObject& o = world.CreateObject("sleeper");
    auto* q = o.AddComponent<Quiet>();
    o.SetActive(false);
    log::Capture capture;
    int n = 0;
    RoutineHandle h = q->StartRoutine(CountFrames(n));
    // Calling CountFrames builds the coroutine without running its body, so a refused start leaves
    // n at zero.
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "'sleeper' is inactive"));
}

// Reaches 1 at the start and 2 on the first resume. The stop lets the code run on to its next
// wait, so the last increment is not reached.
Routine StopsItself(Quiet& host, int& n) {
    ++n;
    co_await NextFrame{};
    host.StopAllRoutines();  // from inside: the frame is freed once it suspends
    ++n;
    co_await NextFrame{};
    ++n;
}

TEST(EngineRoutines, ARoutineCanStopItselfAndEndOfFrameWaitsRunAfterLateUpdate) {
    World world;
    auto* q = world.CreateObject("o").AddComponent<Quiet>();
    int n = 0;
    q->StartRoutine(StopsItself(*q, n));
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(n, 2);

    auto* p = world.CreateObject("p").AddComponent<Probe>();
    p->Label = "eof";
    // Lets the new probe's first frame pass, so that the list cleared below holds the calls of one
    // ordinary frame.
    world.Step(kDt);
    ClearCalls();
    // The probe is passed as a parameter, which the coroutine frame keeps. A capture would live in
    // the temporary lambda, which is gone before the routine resumes.
    p->StartRoutine([](Probe& probe) -> Routine {
        co_await WaitEndOfFrame{};
        probe.Record("EndOfFrame");
    }(*p));
    world.Step(kDt);
    auto calls = CallsMatching("eof.");
    ASSERT_FALSE(calls.empty());
    // Being last in the list puts the wait's end after Update and LateUpdate of the same frame.
    EXPECT_EQ(calls.back(), "eof.EndOfFrame");
}

TEST(EngineDelayedCalls, InvokeByNameAfterGameTimeAndCancel) {
    World world;
    auto* p = world.CreateObject("o").AddComponent<Probe>();
    p->Label = "inv";
    p->Invoke("Ping", 0.25f);
    p->Invoke("Ping", 0.15f, 0.1f);  // repeating
    EXPECT_TRUE(p->IsInvoking("Ping"));
    ClearCalls();
    for (int i = 0; i < 3; ++i)
        world.Step(kDt);  // t=0.3: repeating at .15,.25; single at .25
    EXPECT_EQ(CallsMatching("inv.Ping").size(), 3u);
    p->CancelInvoke("Ping");
    // The repeating call would be due at 0.35 and this frame reaches 0.4, so an unchanged count
    // shows that the cancel worked.
    world.Step(kDt);
    EXPECT_EQ(CallsMatching("inv.Ping").size(), 3u);
    EXPECT_FALSE(p->IsInvoking("Ping"));
}

TEST(EngineMessages, SendUpwardsAndBroadcastWithArgumentsAndMissingReceivers) {
    World world;
    SceneObject& root = world.CreateObject("root");
    SceneObject& mid = world.CreateObject("mid", &root);
    SceneObject& leaf = world.CreateObject("leaf", &mid);
    auto* a = root.AddComponent<Probe>();
    auto* b = leaf.AddComponent<Probe>();
    leaf.AddComponent<Probe>()->SetEnabled(false);  // disabled components still receive
    a->Label = "a";
    b->Label = "b";
    root.BroadcastMessage("Add", 2);
    EXPECT_EQ(a->Counter, 2);
    EXPECT_EQ(b->Counter, 2);
    // Index 1 is the disabled probe, as components come back in the order they were added.
    EXPECT_EQ(leaf.GetComponents<Probe>()[1]->Counter, 2);
    leaf.SendMessageUpwards("Add", 1.0f);  // int method given a float: kinds must fit
    ClearCalls();
    leaf.SendMessage("Named", std::string("StopOnEdge"));
    // Both probes on the leaf receive the message; the "b." prefix picks out one, since the other
    // records as "probe".
    EXPECT_EQ(CallsMatching("b.Named:StopOnEdge").size(), 1u);

    log::Capture capture;
    // The middle object has no components, so nothing can take the message, and sending does not
    // go on to the leaf below it.
    mid.SendMessage("Ping");
    EXPECT_TRUE(capture.Contains(log::Level::Error, "has no receiver"));
    capture.Clear();
    mid.SendMessage("Ping", {}, MessageOptions::DontRequireReceiver);
    EXPECT_TRUE(capture.Lines().empty());
    leaf.SendMessage("Add", std::string("x"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "takes int"));
}

}  // namespace
