/*
 * Moves, disables, switches and destroys overlapping colliders and checks the enter, stay and exit
 * callbacks that follow. Components log their callbacks into one list shared by the whole test
 * program, so a test clears it before it looks at events. A changed position or flag shows in the
 * contacts at the next fixed step, which RunFixedSteps provides; destruction is settled at the end
 * of a frame, for which a short Step is enough. The last test walks sixty colliders about and
 * compares the announced pairs with a direct overlap check.
 */
#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_test_support.hpp"

using namespace vg;
using namespace vg::test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A trigger zone and a solid walker, both logging, the walker away from the zone.
struct ZoneAndWalker {
    // The members are built in this order and need it: the objects come from the world, and the
    // logs are attached to the objects. The zone covers -1 to 1 and the walker 4.5 to 5.5 on x, so
    // they start apart.
    World world;
    SceneObject& zone = AddBoxObject(world, "Zone", {0, 0}, {2, 2}, true);
    SceneObject& walker = AddBoxObject(world, "Walker", {5, 0}, {1, 1});
    ContactLog* zoneLog = Log(zone, "zone");
    ContactLog* walkerLog = Log(walker, "walker");

    // Runs after the members are built and drops what earlier tests left in the shared list.
    ZoneAndWalker() { PhysicsEvents().clear(); }
    static ContactLog* Log(SceneObject& o, const char* label) {
        auto* log = o.AddComponent<ContactLog>();
        log->Label = label;
        return log;
    }
    void MoveWalker(glm::vec2 p) { walker.GetTransform().SetLocalPosition({p, 0}); }
    Collider2D& WalkerCollider() { return *walker.GetComponent<Collider2D>(); }
};

TEST(Physics2DContacts, TriggerEntersOnceStaysEachStepAndExitsOnSeparation) {
    ZoneAndWalker s;
    auto* second = ZoneAndWalker::Log(s.zone, "zone2");
    RunFixedSteps(s.world, 1);
    EXPECT_THAT(PhysicsEvents(), IsEmpty());

    s.MoveWalker({0.5f, 0});
    RunFixedSteps(s.world, 1);
    EXPECT_THAT(EventsOf("zone"), ElementsAre("TriggerEnter(Walker)"));
    EXPECT_THAT(EventsOf("walker"), ElementsAre("TriggerEnter(Zone)"));
    EXPECT_THAT(EventsOf("zone2"), ElementsAre("TriggerEnter(Walker)"))
        << "every component of the object hears it";

    s.MoveWalker({0.6f, 0});  // still inside
    RunFixedSteps(s.world, 1);
    RunFixedSteps(s.world, 1);  // not moving at all
    EXPECT_THAT(EventsOf("zone"),
                ElementsAre("TriggerEnter(Walker)", "TriggerStay(Walker)", "TriggerStay(Walker)"));

    s.MoveWalker({5, 0});
    // Two steps, to show that the exit comes once and no stay follows it.
    RunFixedSteps(s.world, 2);
    EXPECT_THAT(EventsOf("walker"), ElementsAre("TriggerEnter(Zone)", "TriggerStay(Zone)",
                                                "TriggerStay(Zone)", "TriggerExit(Zone)"));
    EXPECT_EQ(EventsOf("zone2").size(), 4u);
    EXPECT_EQ(PhysicsWorld2D::Of(s.world).ContactCount(), 0u);
    second->SetEnabled(false);
    s.MoveWalker({0, 0});
    RunFixedSteps(s.world, 1);
    EXPECT_EQ(EventsOf("zone2").back(), "TriggerEnter(Walker)") << "disabled components too";
}

TEST(Physics2DContacts, CollidersPlacedOverlappingEnterOnTheFirstStep) {
    World world;
    PhysicsEvents().clear();
    AddBoxObject(world, "A", {0, 0}, {1, 1}, true);
    AddBoxObject(world, "B", {0.5f, 0.5f}, {1, 1});
    world.Find("A")->AddComponent<ContactLog>()->Label = "a";
    RunFixedSteps(world, 3);
    EXPECT_THAT(EventsOf("a"), ElementsAre("TriggerEnter(B)", "TriggerStay(B)", "TriggerStay(B)"));
}

TEST(Physics2DContacts, SolidsGetCollisionCallbacksNamingBothCollidersAndTheWayOut) {
    World world;
    PhysicsEvents().clear();
    SceneObject& a = AddBoxObject(world, "A", {0, 0}, {2, 2});
    SceneObject& b = AddBoxObject(world, "B", {5, 0}, {2, 2});
    auto* logA = a.AddComponent<ContactLog>();
    logA->Label = "a";
    auto* logB = b.AddComponent<ContactLog>();
    logB->Label = "b";
    // B now covers 0.5 to 2.5 on x and A covers -1 to 1, so the shared strip runs from 0.5 to 1;
    // the contact points are checked against it below.
    b.GetTransform().SetLocalPosition({1.5f, 0, 0});
    RunFixedSteps(world, 1);
    EXPECT_THAT(EventsOf("a"), ElementsAre("CollisionEnter(B)"));
    EXPECT_THAT(EventsOf("b"), ElementsAre("CollisionEnter(A)"));
    // From the receiver's side, collider is the other one and ownCollider its own; the normal
    // gives the direction in which the receiver would be pushed out, so the two logs see opposite
    // signs.
    EXPECT_EQ(logA->LastCollision.collider, b.GetComponent<Collider2D>());
    EXPECT_EQ(logA->LastCollision.ownCollider, a.GetComponent<Collider2D>());
    ASSERT_GE(logA->LastCollision.contactCount, 1);
    EXPECT_NEAR(logA->LastCollision.normal.x, -1.0f, 1e-5f) << "A is pushed out to the left";
    EXPECT_NEAR(logB->LastCollision.normal.x, 1.0f, 1e-5f);
    for (int i = 0; i < logA->LastCollision.contactCount; ++i) {
        EXPECT_GE(logA->LastCollision.points[i].x, 0.5f - 1e-4f);
        EXPECT_LE(logA->LastCollision.points[i].x, 1.0f + 1e-4f);
    }

    RunFixedSteps(world, 1);
    b.GetTransform().SetLocalPosition({5, 0, 0});
    RunFixedSteps(world, 1);
    EXPECT_THAT(EventsOf("a"),
                ElementsAre("CollisionEnter(B)", "CollisionStay(B)", "CollisionExit(B)"));
    EXPECT_EQ(logA->LastCollision.contactCount, 0);
}

TEST(Physics2DContacts, DisablingOrDeactivatingExitsBothAtTheNextFixedStep) {
    ZoneAndWalker s;
    s.MoveWalker({0, 0});
    RunFixedSteps(s.world, 1);
    PhysicsEvents().clear();

    s.WalkerCollider().SetEnabled(false);
    EXPECT_THAT(PhysicsEvents(), IsEmpty()) << "nothing is called from inside SetEnabled";
    RunFixedSteps(s.world, 2);
    EXPECT_THAT(EventsOf("zone"), ElementsAre("TriggerExit(Walker)"));
    EXPECT_THAT(EventsOf("walker"), ElementsAre("TriggerExit(Zone)"));

    s.WalkerCollider().SetEnabled(true);
    RunFixedSteps(s.world, 1);
    // The pair was forgotten on exit, so enabling the collider again begins with an enter, not a
    // stay.
    EXPECT_EQ(EventsOf("zone").back(), "TriggerEnter(Walker)");

    PhysicsEvents().clear();
    s.walker.SetActive(false);
    RunFixedSteps(s.world, 2);
    EXPECT_THAT(EventsOf("zone"), ElementsAre("TriggerExit(Walker)"));
    EXPECT_THAT(EventsOf("walker"), ElementsAre("TriggerExit(Zone)"))
        << "the deactivated object hears its exit too";
}

TEST(Physics2DContacts, DestroyedColliderExitsToTheSurvivorOnlyWhileItStillExists) {
    ZoneAndWalker s;
    s.MoveWalker({0, 0});
    RunFixedSteps(s.world, 1);
    PhysicsEvents().clear();
    std::string heardName;
    // Reads the name through the dying collider: its object has to be intact while the exit is
    // delivered.
    s.zoneLog->React = [&](const std::string& event, Collider2D& other) {
        if (event == "TriggerExit") heardName = other.Object().Name();
    };
    s.world.Destroy(s.walker);
    s.world.Step(0.001f);  // the object goes at the end of this frame, no fixed step in it
    EXPECT_THAT(EventsOf("zone"), ElementsAre("TriggerExit(Walker)"));
    EXPECT_EQ(heardName, "Walker");
    EXPECT_THAT(EventsOf("walker"), IsEmpty()) << "the dying object is not called";
    RunFixedSteps(s.world, 2);
    EXPECT_EQ(EventsOf("zone").size(), 1u);
}

TEST(Physics2DContacts, ExitWaitingForTheNextStepGoesOutWhenTheColliderIsDestroyedFirst) {
    ZoneAndWalker s;
    s.MoveWalker({0, 0});
    RunFixedSteps(s.world, 1);
    PhysicsEvents().clear();
    s.walker.SetActive(false);  // exit queued for the next fixed step
    // The destruction overtakes the queued exit. It has to be sent before the collider goes, while
    // there is still something to pass to the callback, and then be taken off the queue so the
    // steps below don't send it again.
    s.world.Destroy(s.walker);
    s.world.Step(0.001f);
    EXPECT_THAT(EventsOf("zone"), ElementsAre("TriggerExit(Walker)"));
    RunFixedSteps(s.world, 2);
    EXPECT_THAT(EventsOf("zone"), ElementsAre("TriggerExit(Walker)"));
}

TEST(Physics2DContacts, DestroyingOnlyTheColliderTellsBothObjects) {
    ZoneAndWalker s;
    s.MoveWalker({0, 0});
    RunFixedSteps(s.world, 1);
    PhysicsEvents().clear();
    // The walker's object outlives its collider here, so it hears the exit, unlike when the whole
    // object is destroyed.
    s.world.Destroy(s.WalkerCollider());
    s.world.Step(0.001f);
    EXPECT_THAT(EventsOf("zone"), ElementsAre("TriggerExit(Walker)"));
    EXPECT_THAT(EventsOf("walker"), ElementsAre("TriggerExit(Zone)"));
}

TEST(Physics2DContacts, ObjectsDestroyedTogetherAreNotToldAboutEachOther) {
    ZoneAndWalker s;
    s.MoveWalker({0, 0});
    RunFixedSteps(s.world, 1);
    PhysicsEvents().clear();
    s.world.Destroy(s.walker);
    s.world.Destroy(s.zone);
    s.world.Step(0.001f);
    RunFixedSteps(s.world, 1);
    EXPECT_THAT(PhysicsEvents(), IsEmpty());
}

TEST(Physics2DContacts, CallbackThatDeactivatesTheOtherSeesItsExitInTheSameStep) {
    ZoneAndWalker s;
    s.zoneLog->React = [&](const std::string& event, Collider2D& other) {
        // Switches the walker off in the middle of the step's callbacks. The walker still gets its
        // enter, so enter and exit stay paired on both sides, and the exit doesn't wait for
        // another step.
        if (event == "TriggerEnter") other.Object().SetActive(false);
    };
    s.MoveWalker({0, 0});
    RunFixedSteps(s.world, 1);
    EXPECT_THAT(EventsOf("zone"), ElementsAre("TriggerEnter(Walker)", "TriggerExit(Walker)"));
    EXPECT_THAT(EventsOf("walker"), ElementsAre("TriggerEnter(Zone)", "TriggerExit(Zone)"));
    RunFixedSteps(s.world, 2);
    EXPECT_EQ(EventsOf("zone").size(), 2u);
}

TEST(Physics2DContacts, SwitchingIsTriggerEndsOneKindOfContactAndStartsTheOther) {
    ZoneAndWalker s;
    s.zone.GetComponent<Collider2D>()->IsTrigger = false;
    s.MoveWalker({0, 0});
    RunFixedSteps(s.world, 1);
    // The overlap does not change, but a contact is either a collision or a trigger. One step
    // therefore ends the old kind and begins the new one, in that order.
    s.zone.GetComponent<Collider2D>()->IsTrigger = true;
    RunFixedSteps(s.world, 1);
    EXPECT_THAT(EventsOf("zone"), ElementsAre("CollisionEnter(Walker)", "CollisionExit(Walker)",
                                              "TriggerEnter(Walker)"));
}

TEST(Physics2DContacts, PartsOfOneHierarchyDoNotTouchEachOther) {
    World world;
    PhysicsEvents().clear();
    // Three colliders overlap here: the hero's trigger box, its solid circle and the child's
    // trigger circle. Being in one hierarchy, they make no pairs.
    SceneObject& hero = AddBoxObject(world, "Hero", {0, 0}, {2, 2}, true);
    SceneObject& feet = world.CreateObject("Feet", &hero);
    feet.AddComponent<CircleCollider2D>()->IsTrigger = true;
    hero.AddComponent<CircleCollider2D>();  // a second collider on the same object
    hero.AddComponent<ContactLog>()->Label = "hero";
    feet.AddComponent<ContactLog>()->Label = "feet";
    RunFixedSteps(world, 2);
    EXPECT_THAT(PhysicsEvents(), IsEmpty());

    AddBoxObject(world, "Stone", {0, 0}, {1, 1});
    RunFixedSteps(world, 1);
    // The feet's contact is reported to the feet and not passed up to the parent.
    EXPECT_THAT(EventsOf("feet"), ElementsAre("TriggerEnter(Stone)"));
    EXPECT_THAT(EventsOf("hero"), ElementsAre("TriggerEnter(Stone)", "CollisionEnter(Stone)"))
        << "one contact per pair of colliders: the hero's trigger box and its solid circle";
}

// Many movers on a random walk: the contacts announced must always be exactly the overlapping
// pairs that a brute-force check finds.
TEST(Physics2DContacts, AnnouncedContactsMatchABruteForceCheckWhileManyMove) {
    // Declared before the world: tearing the world down still sends exits to the survivors.
    std::set<std::pair<std::string, std::string>> announced;
    World world;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> place(-12, 12), step(-0.6f, 0.6f), size(0.5f, 2.5f);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 60; ++i) {
        SceneObject& o = world.CreateObject("O" + std::to_string(i));
        o.GetTransform().SetLocalPosition({place(rng), place(rng), 0});
        o.GetTransform().SetLocalEulerAngles({0, 0, place(rng) * 15});
        Collider2D* c;
        if (i % 3 == 0)
            c = o.AddComponent<CircleCollider2D>();
        else
            c = o.AddComponent<BoxCollider2D>();
        // Together with the choice by three above, this gives both shapes in both kinds: 0 is a
        // trigger circle, 1 a solid box, 2 a trigger box and 3 a solid circle.
        c->IsTrigger = i % 2 == 0;
        o.GetTransform().SetLocalScale({size(rng), size(rng), 1});
        auto* log = o.AddComponent<ContactLog>();
        log->Label = o.Name();
        // Both sides log, so a contact enters the set as (own, other) and again the other way
        // round. Matching on Enter and Exit takes triggers and collisions alike. Stays change
        // nothing.
        log->React = [&announced, &o](const std::string& event, Collider2D& other) {
            auto pair = std::make_pair(o.Name(), other.Object().Name());
            if (event.find("Enter") != std::string::npos) announced.insert(pair);
            if (event.find("Exit") != std::string::npos) announced.erase(pair);
        };
        objects.push_back(&o);
    }
    for (int frame = 0; frame < 40; ++frame) {
        // Even frames move every second object and odd frames every third, so 30 or 20 of the 60
        // move and the rest stand still; contacts between resting objects must persist in the set.
        for (size_t i = 0; i < objects.size(); i += (frame % 2 ? 3 : 2)) {
            Transform& t = objects[i]->GetTransform();
            t.SetLocalPosition(t.LocalPosition() + glm::vec3(step(rng), step(rng), 0));
        }
        RunFixedSteps(world, 1);
        std::set<std::pair<std::string, std::string>> expected;
        // The loops visit a pair in both orders, as the callbacks do, and skip an object paired
        // with itself.
        for (SceneObject* a : objects)
            for (SceneObject* b : objects)
                if (a != b && a->GetComponent<Collider2D>()->Shape().Overlaps(
                                  b->GetComponent<Collider2D>()->Shape()))
                    expected.insert({a->Name(), b->Name()});
        ASSERT_EQ(announced, expected) << "after step " << frame;
    }
}

}  // namespace
