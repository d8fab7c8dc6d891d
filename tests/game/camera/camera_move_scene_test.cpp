/*
 * Plays camera glides in the side-view fixture and reads where the camera stands and what is
 * blocked meanwhile. A glide starts with MoveCameraTo, which takes an index into the camera's
 * points, moves on frame by frame and is followed by a half-second delay before the scroller and
 * item use come back. The scroller's right limit cuts a glide short, so tests that aim at point 1
 * expect the limit rather than x 40 as long as the markers are active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/camera/lever_camera_trigger.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/camera/camera_test_world.hpp"

namespace veldgrim {
namespace {

using test::CameraTestWorld;

// About 8.889. With the right edge at x 12, the camera's centre can go to about 3.111, so point 0
// at x 3 is just within reach and point 1 is not.
constexpr float kHalfView = 80.0f / 9.0f;
constexpr float kRightLimit = 12.0f - kHalfView;

// The fixture camera's points: 0 at x 3, 1 at x 40 (beyond the right marker), 2 at x -2.
class CameraMoveSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(w_.Load("side_camera.json"));
        w_.Frames(1);
    }
    CameraForcedMovement& Glide() { return w_.Get<CameraForcedMovement>("Room/Main Camera"); }
    SideScrollerCameraBehaviour& Scroller() {
        return w_.Get<SideScrollerCameraBehaviour>("Room/Main Camera");
    }
    PathMover& Mover() { return w_.Get<PathMover>("Player"); }
    float CameraX() { return w_.MainCamera().GetTransform().Position().x; }
    // Frames until the glide has arrived; the count, or -1 when it never does.
    int FramesToArrival(float dt = test::kFrame, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            w_.Frames(1, dt);
            if (!Glide().IsMoving()) return i;
        }
        return -1;
    }

    CameraTestWorld w_;
};

TEST_F(CameraMoveSceneTest, ATargetBeyondTheRightLimitEndsAtTheLimit) {
    vg::log::Capture capture;
    Glide().MoveCameraTo(1);
    EXPECT_TRUE(capture.Contains(vg::log::Level::Info, "Cam Moving"));
    EXPECT_TRUE(capture.Contains(vg::log::Level::Info, "actualSpeed: "));
    const int frames = FramesToArrival();
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(capture.Contains(vg::log::Level::Info, "Cam Stopped Moving"));
    // Placed on the target for the frame, clamped back after it.
    EXPECT_NEAR(CameraX(), kRightLimit, 1e-4f);
    EXPECT_TRUE(Scroller().RightBoundsReached());
    // It stopped at the limit, long before a glide all the way to x 40 could have ended: the
    // same glide with the limit out of the way takes longer.
    w_.Object("Room/Right Bound").SetActive(false);
    w_.Object("Room/Far Right Bound").SetActive(false);
    w_.MainCamera().GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    w_.Frames(40);
    Glide().MoveCameraTo(1);
    const int unlimited = FramesToArrival();
    EXPECT_GT(unlimited, frames + 10);
    EXPECT_NEAR(CameraX(), 40.0f, 1e-4f);
}

TEST_F(CameraMoveSceneTest, TheGlideAcceleratesTowardsItsTarget) {
    Glide().MoveCameraTo(0);
    std::vector<float> xs{CameraX()};
    for (int i = 0; i < 6; ++i) {
        w_.Frames(1);
        xs.push_back(CameraX());
    }
    EXPECT_EQ(xs[1], xs[0]) << "the first step has length 0";
    // Seven samples give four comparisons, i from 2 to 5. At i = 2 the step from sample 2 to 3
    // must be longer than the one from 1 to 2.
    for (size_t i = 2; i + 1 < xs.size(); ++i)
        EXPECT_GT(xs[i + 1] - xs[i], xs[i] - xs[i - 1]);
}

TEST_F(CameraMoveSceneTest, SwipingAndItemUseStayBlockedForHalfASecondAfterArrival) {
    const float dt = 0.125f;
    Glide().MoveCameraTo(0);
    EXPECT_FALSE(Scroller().IsEnabled());
    EXPECT_TRUE(Mover().DisableInputWithItemUsage);
    ASSERT_GT(FramesToArrival(dt), 0);
    EXPECT_NEAR(CameraX(), 3.0f, 1e-5f);
    // Blocked at 0.125, 0.25 and 0.375 s after arrival; the fourth frame reaches 0.5 and frees
    // both. An eighth is exact in binary, so no rounding blurs the boundary.
    for (int i = 0; i < 3; ++i) {
        w_.Frames(1, dt);
        EXPECT_FALSE(Scroller().IsEnabled()) << "after " << (i + 1) * dt << " s";
        EXPECT_TRUE(Mover().DisableInputWithItemUsage);
    }
    w_.Frames(1, dt);
    EXPECT_TRUE(Scroller().IsEnabled());
    EXPECT_FALSE(Mover().DisableInputWithItemUsage);
}

TEST_F(CameraMoveSceneTest, AQueueZeroTwoOnePlaysInOrderEachAfterItsDelay) {
    CameraForcedMovement& glide = Glide();
    glide.QueueMovement = true;
    // The two lists pair by index: arriving at 0 leads to 2, arriving at 2 leads to 1. Point 1 is
    // not in the first list, so the queue ends there.
    glide.TriggerNextMovementAt = {0, 2};
    glide.TriggerMovemementTowards = {2, 1};
    // Nothing starts the queue but a first move.
    w_.Frames(30);
    EXPECT_FALSE(glide.IsMoving());
    EXPECT_EQ(glide.LastTarget(), -1);

    glide.MoveCameraTo(0);
    std::vector<int> targets{glide.LastTarget()};
    double arrival = -1;
    bool wasMoving = true;
    for (int i = 0; i < 3000; ++i) {
        w_.Frames(1);
        const double now = w_.World().GetTime().time;
        // Keeps the time of the latest arrival, so that when LastTarget changes, the difference is
        // the wait between two moves. The small allowance covers rounding in the summed time.
        if (wasMoving && !glide.IsMoving()) arrival = now;
        if (glide.LastTarget() != targets.back()) {
            targets.push_back(glide.LastTarget());
            EXPECT_GE(now - arrival, 0.5 - 1e-6) << "move to " << targets.back();
        }
        wasMoving = glide.IsMoving();
    }
    EXPECT_EQ(targets, (std::vector<int>{0, 2, 1}));
    EXPECT_FALSE(glide.IsMoving());
    EXPECT_NEAR(CameraX(), kRightLimit, 1e-4f);
}

TEST_F(CameraMoveSceneTest, AMoveToWhereTheCameraStandsEndsOnTheNextFrame) {
    w_.MainCamera().GetTransform().SetPosition({3.0f, 0.0f, -10.0f});
    Glide().MoveCameraTo(0);
    EXPECT_TRUE(Glide().IsMoving());
    w_.Frames(1);
    EXPECT_FALSE(Glide().IsMoving());
    EXPECT_TRUE(Glide().IsDelaying());
}

TEST_F(CameraMoveSceneTest, AnUnknownPointIsAnErrorAndNoMove) {
    vg::log::Capture capture;
    // The points are 0 to 2, so 3 is the first index past the end. A refused move must also leave
    // the scroller enabled, since no arrival would follow to free it.
    Glide().MoveCameraTo(3);
    Glide().MoveCameraTo(-1);
    EXPECT_TRUE(capture.Contains(vg::log::Level::Error, "no camera point 3"));
    EXPECT_FALSE(Glide().IsMoving());
    EXPECT_TRUE(Scroller().IsEnabled());
}

TEST_F(CameraMoveSceneTest, ALeverShowsItsPointOnceItsHookHasPassed) {
    vg::SceneObject& hook = w_.World().CreateObject("Hook");
    vg::SceneObject& lever = w_.World().CreateObject("Lever");
    auto* trigger = lever.AddComponent<LeverCameraTrigger>();
    trigger->Hook.Reset(&hook);
    trigger->HookPosX = 1.0f;
    trigger->CamMover.Reset(&Glide());
    trigger->MoveCameraToPos = 2;
    // A hook standing exactly at HookPosX has not passed yet; it must be beyond, as at 1.5.
    hook.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    trigger->TriggerCamera();
    EXPECT_FALSE(Glide().IsMoving());
    hook.GetTransform().SetPosition({1.5f, 0.0f, 0.0f});
    trigger->TriggerCamera();
    EXPECT_TRUE(Glide().IsMoving());
    EXPECT_EQ(Glide().LastTarget(), 2);
}

}  // namespace
}  // namespace veldgrim
