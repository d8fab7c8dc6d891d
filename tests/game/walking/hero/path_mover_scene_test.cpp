/*
 * Walks the hero over the graph in line.json, where edges AB, BC (the bridge) and CD (a steep
 * ramp) follow one another. A tap or a GoToPosition call becomes a list of points, frames move the
 * hero along it, and entering an edge applies that edge's settings. The tests then compare
 * position, facing, parent and animator bools with what the recorder was told. Standing, the hero
 * is a child of its edge; walking, it has no parent.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/walking/graph/edge.hpp"
#include "tests/game/walking/hero/walk_scene.hpp"

namespace veldgrim::test {

namespace {
using Dir = PathMover::DestinationDirection;

// Compares per axis with a tolerance of 0.001, since positions are summed up over many frames.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

Edge& EdgeNamed(WalkScene& scene, const std::string& name) {
    return *scene.Object(name).GetComponent<Edge>();
}
}  // namespace

TEST(PathMoverSceneTest, StandsOnItsClosestEdgeAtStart) {
    WalkScene scene("line.json");
    EXPECT_EQ(scene.Hero().EnteredEdge.Get(), &EdgeNamed(scene, "AB"));
    EXPECT_EQ(scene.Hero().GetTransform().Parent(), &scene.Object("AB"));
    EXPECT_TRUE(scene.Hero().Stopped());
}

TEST(PathMoverSceneTest, TapWalksToTheProjectionOnTheGraphAndStopsOnThatEdge) {
    WalkScene scene("line.json");
    // The tap lies 1.5 above the bridge, and the hero must end at its projection, y = 0.
    scene.Tap({6, 1.5f});
    // Index 0 is the first point of the new path, so the walk has been accepted and begun.
    EXPECT_EQ(scene.Hero().DestNodeIndex, 0);
    EXPECT_EQ(scene.Hero().GetTransform().Parent(), nullptr) << "walking, the mover has no parent";
    scene.WalkToEnd();
    ExpectNear(scene.HeroPosition(), {6, 0, 0});
    EXPECT_EQ(scene.Hero().GetTransform().Parent(), &scene.Object("BC"));
    EXPECT_EQ(scene.Recorder().stops, std::vector<std::string>{"Bridge"});
    EXPECT_EQ(scene.Recorder().completed, 1);
    EXPECT_FALSE(scene.Hero().MyAnimator()->GetBool("Move"));
    EXPECT_TRUE(scene.Hero().MyAnimator()->GetBool("BridgeOn"));
    // The bridge edge draws the walker above its initial order.
    EXPECT_EQ(scene.Object("Body").GetComponent<vg::SpriteRenderer>()->SortingOrder, 13);
}

TEST(PathMoverSceneTest, SecondTapWithinHalfASecondIsIgnored) {
    WalkScene scene("line.json");
    scene.Tap({6, 0});
    // The second tap needs a press and a release frame too, so its release comes 8 frames after
    // the first one: 8/60 s, or 0.13 s.
    scene.Frames(6);  // 0.13 s after the first release
    scene.Tap({0, 0});
    scene.WalkToEnd();
    ExpectNear(scene.HeroPosition(), {6, 0, 0});

    scene.Frames(30);  // past the cool-down
    scene.Tap({2, 0});
    scene.WalkToEnd();
    ExpectNear(scene.HeroPosition(), {2, 0, 0});
}

TEST(PathMoverSceneTest, NonInterruptibleWalkIgnoresTapsAndCallsUntilItEnds) {
    WalkScene scene("line.json");
    // The final false makes the walk non-interruptible, so both the direct call and the tap below
    // have to be refused.
    ASSERT_TRUE(scene.Hero().GoToPosition({7, 0, 0}, nullptr, Dir::Free, "", false));
    scene.Frames(2);
    EXPECT_FALSE(scene.Hero().GoToPosition({0, 0, 0}));
    scene.Tap({0, 0});
    scene.WalkToEnd();
    ExpectNear(scene.HeroPosition(), {7, 0, 0});
    // Arrival lifts the block by itself; nothing has to reset it before the next walk.
    EXPECT_TRUE(scene.Hero().CanInterruptMove());
    EXPECT_TRUE(scene.Hero().GoToPosition({5, 0, 0}));
}

TEST(PathMoverSceneTest, LongFramePassesSeveralNodesEnteringEachEdge) {
    WalkScene scene("line.json");
    scene.Hero().MovementSpeed = 60;
    ASSERT_TRUE(scene.Hero().GoToPosition({9, 4, 0}));
    // The route is about 11.1 units: 7 on the flat from x = 1 to 8, then the square root of 17,
    // about 4.1, up the ramp. One 15-unit step therefore has to cross every node and still run
    // each edge's entry.
    scene.Frames(1, 0.25f);  // 15 units in one update: the whole walk
    ExpectNear(scene.HeroPosition(), {9, 4, 0});
    EXPECT_TRUE(scene.Hero().Stopped());
    EXPECT_EQ(scene.Hero().EnteredEdge.Get(), &EdgeNamed(scene, "CD"));
    EXPECT_EQ(scene.Hero().MoveBoolName, "Climb") << "the ramp's walk bool was adopted on entry";
    EXPECT_TRUE(scene.Hero().MyAnimator()->GetBool("BridgeOff")) << "left the bridge on the way";
    EXPECT_EQ(scene.Recorder().completed, 1);
}

TEST(PathMoverSceneTest, SteepSegmentWithForcedRightOrientationKeepsFacingRight) {
    WalkScene scene("line.json");
    scene.Hero().MovementSpeed = 60;
    scene.Hero().GoToPosition({9, 4, 0});
    scene.Frames(1, 0.25f);
    // Facing is held in the sign of the local x scale: negative means left.
    ASSERT_GE(scene.Hero().GetTransform().LocalScale().x, 0);
    // At speed 60 a frame covers a whole unit and the ramp would be behind after about 5 frames.
    // At speed 2 the 30 frames below cover about 1 unit, so the hero is still on the ramp when its
    // facing is checked.
    scene.Hero().MovementSpeed = 2;
    scene.Frames(31);  // past the tap cool-down of nothing: direct calls only
    ASSERT_TRUE(scene.Hero().GoToPosition({8, 0, 0}));
    scene.Frames(30);
    EXPECT_GE(scene.Hero().GetTransform().LocalScale().x, 0)
        << "walking left down the ramp, but the ramp forces right";
    scene.WalkToEnd();
    ASSERT_TRUE(scene.Hero().GoToPosition({2, 0, 0}));
    scene.Frames(2);
    EXPECT_LT(scene.Hero().GetTransform().LocalScale().x, 0) << "flat ground: faces the walk";
    // A single entry shows that the forced facing on the ramp sent no turn message of its own.
    EXPECT_EQ(scene.Recorder().turns, std::vector<std::string>{"left"});
}

TEST(PathMoverSceneTest, EdgeClosedToTheWalkerMidPathStopsAtItsNodeWithoutArrival) {
    WalkScene scene("line.json");
    vg::SceneObject& item = scene.World().CreateObject("Crate");
    ASSERT_TRUE(scene.Hero().GoToPosition({9, 4, 0}, nullptr, Dir::Forceleft, "WhatToDo"));
    scene.Frames(5);
    // The edge is closed after the path was computed, so the check has to happen when the hero
    // reaches the edge, not just when the route is planned.
    EdgeNamed(scene, "CD").DisabledWithHeldItem = true;
    scene.Hero().HeldItem.Reset(&item);
    scene.WalkToEnd();
    ExpectNear(scene.HeroPosition(), {8, 0, 0});
    // A walk cut short is not an arrival: no completion is reported, and neither the requested
    // animator bool nor the turn to the left is applied.
    EXPECT_EQ(scene.Recorder().completed, 0);
    EXPECT_FALSE(scene.Hero().MyAnimator()->GetBool("WhatToDo"));
    EXPECT_GE(scene.Hero().GetTransform().LocalScale().x, 0) << "no arrival turn";
}

TEST(PathMoverSceneTest, CutLastNodeOnTheOwnEdgeUsesTheItemAtOnce) {
    WalkScene scene("line.json");
    vg::SceneObject& lever = scene.World().CreateObject("Lever");
    auto* counter = lever.AddComponent<UseCounter>();
    // The last argument drops the final point. The target lies on the hero's own edge, so no path
    // remains and the item is used inside the call, without a frame passing.
    EXPECT_TRUE(scene.Hero().GoToPosition({3, 0, 0}, &lever, Dir::Free, "", true, true));
    EXPECT_EQ(counter->uses, 1);
    EXPECT_TRUE(scene.Hero().Stopped());
    EXPECT_TRUE(scene.Hero().CurrentPath().empty());
    EXPECT_FALSE(scene.Hero().GoToPosition({3, 0, 0}, nullptr, Dir::Free, "", true, true))
        << "without an item nothing happens";
}

TEST(PathMoverSceneTest, ArrivalUsesTheItemOnceAndTurnsAsAsked) {
    WalkScene scene("line.json");
    vg::SceneObject& lever = scene.World().CreateObject("Lever");
    auto* counter = lever.AddComponent<UseCounter>();
    ASSERT_TRUE(scene.Hero().GoToPosition({5, 0, 0}, &lever, Dir::Forceleft, "WhatToDo"));
    scene.WalkToEnd();
    EXPECT_EQ(counter->uses, 1);
    EXPECT_TRUE(scene.Hero().Processing());
    EXPECT_LT(scene.Hero().GetTransform().LocalScale().x, 0);
    EXPECT_TRUE(scene.Hero().MyAnimator()->GetBool("WhatToDo"));
    // Processing ends about a second after arrival; 62 frames are 1.03 s.
    scene.Frames(62);
    EXPECT_FALSE(scene.Hero().Processing());
}

TEST(PathMoverSceneTest, RootMotionResumesOnTheNearestSegment) {
    WalkScene scene("line.json");
    ASSERT_TRUE(scene.Hero().GoToPosition({9, 4, 0}));
    scene.Frames(5);
    ASSERT_EQ(scene.Hero().DestNodeIndex, 0);
    scene.Hero().StartRootMotionOnMover();
    EXPECT_FALSE(scene.Hero().IsMovementEnabled());
    glm::vec3 held = scene.HeroPosition();
    scene.Frames(10);
    ExpectNear(scene.HeroPosition(), held);  // the animation moves the child, not the mover

    // The animation carried the body onto the bridge segment (B -> C).
    scene.Object("Body").GetTransform().SetPosition({6, 0.2f, 0});
    // The mover takes over the body's world position and the body's local offset returns to zero,
    // so nothing jumps on screen. The height of 0.2 is kept rather than snapped to the edge.
    scene.Hero().StopRootMotionOnMover();
    ExpectNear(scene.HeroPosition(), {6, 0.2f, 0});
    ExpectNear(scene.Object("Body").GetTransform().LocalPosition(), {0, 0, 0});
    EXPECT_TRUE(scene.Hero().IsMovementEnabled());
    ASSERT_EQ(scene.Hero().CurrentPath().size(), 3u);  // B, C, the point on the ramp
    // The index moves from 0 to 1 because the body is already past B; keeping 0 would send the
    // hero back.
    EXPECT_EQ(scene.Hero().DestNodeIndex, 1) << "heads for C, the end of the nearest segment";
    EXPECT_EQ(scene.Hero().EnteredEdge.Get(), &EdgeNamed(scene, "BC"));
    scene.WalkToEnd();
    ExpectNear(scene.HeroPosition(), {9, 4, 0});
}

TEST(PathMoverSceneTest, CalcDistanceSumsThePathWithoutWalking) {
    WalkScene scene("line.json");
    // The hero starts at x = 1, so the way to x = 6 is 5 units.
    EXPECT_NEAR(scene.Hero().CalcDistance({6, 0, 0}), 5.0f, 1e-4f);
    EXPECT_TRUE(scene.Hero().Stopped());
    EdgeNamed(scene, "BC").IsActive = false;
    // With the bridge inactive no route exists, and -1 marks that, as a real distance cannot be
    // negative.
    EXPECT_EQ(scene.Hero().CalcDistance({6, 0, 0}), -1.0f);
}

}  // namespace veldgrim::test
