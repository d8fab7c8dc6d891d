/*
 * Runs tweens on scene objects through World::Step, so that frame order, time scale and object
 * lifetime all take part. Each step's length is passed by hand, which lets the expected positions
 * follow from the number of steps.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"

using namespace vg;

namespace {

TEST(TweenObjects, MoveRunsInTheFrameOnScaledTimeAndKillByObjectStopsIt) {
    World world;
    SceneObject& o = world.CreateObject("o");
    bool done = false;
    Tweens::Move(o, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    EXPECT_TRUE(Tweens::IsTweening(o));
    for (int i = 0; i < 5; ++i)
        world.Step(0.1f);
    // Five steps of 0.1 s are half of the one-second move, so x is half of 10.
    EXPECT_NEAR(o.GetTransform().Position().x, 5.0f, 1e-3);
    world.SetTimeScale(0);
    world.Step(0.1f);
    EXPECT_NEAR(o.GetTransform().Position().x, 5.0f, 1e-3) << "scaled time stops while paused";
    world.SetTimeScale(1);
    for (int i = 0; i < 5; ++i)
        world.Step(0.1f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(o.GetTransform().Position().x, 10.0f, 1e-4);

    Tweens::Scale(o, 2.0f, 1.0f).SetUpdate(UpdateMode::Unscaled);
    world.SetTimeScale(0);
    world.Step(0.5f);
    EXPECT_GT(o.GetTransform().LocalScale().x, 1.0f) << "unscaled tweens run during a pause";
    // Only the scale tween is counted, as the finished move is already gone.
    EXPECT_EQ(Tweens::Kill(o), 1);
    EXPECT_FALSE(Tweens::IsTweening(o));
}

TEST(TweenObjects, ATweenWhoseObjectIsDestroyedEndsQuietly) {
    World world;
    SceneObject& o = world.CreateObject("o");
    int updates = 0;
    TweenHandle h = Tweens::LocalMoveY(o, 3.0f, 1.0f).OnUpdate([&] { ++updates; });
    world.Step(0.1f);
    world.Destroy(o);
    world.Step(0.1f);  // destroyed at the end of this frame
    // Read after the frame that destroys the object, since the tween may still update during that
    // frame.
    int before = updates;
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(updates, before);
    EXPECT_FALSE(h.IsActive());
}

TEST(TweenObjects, ShakeReturnsToRest) {
    World world;
    SceneObject& o = world.CreateObject("o");
    o.GetTransform().SetLocalPosition({1, 2, 0});
    Tweens::ShakePosition(o, 0.5f, {1, 1, 0});
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        world.Step(0.05f);
        moved |= o.GetTransform().LocalPosition() != glm::vec3(1, 2, 0);
    }
    // Ten steps of 0.05 s fill the 0.5 s shake; one more absorbs rounding before the exact
    // comparison.
    world.Step(0.05f);
    EXPECT_TRUE(moved);
    EXPECT_EQ(o.GetTransform().LocalPosition(), glm::vec3(1, 2, 0));
}

}  // namespace
