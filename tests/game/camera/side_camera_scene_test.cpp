/*
 * Checks the camera that scrolls sideways: how a room's markers hold the view, how swipes and
 * scripted moves share the camera, and how it finds the hero when it is created. Tests on the
 * fixture load one room, place the camera or a marker by hand and step frames, since clamping
 * happens as a frame runs. The focus tests mostly build a small world of their own and read the
 * camera without a further frame. Expected limits are a marker's x plus or minus half the view,
 * 80/9 or about 8.889 units.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "game/camera/camera_follow_horizontally.hpp"
#include "game/camera/camera_forced_movement.hpp"
#include "game/camera/camera_side_boundary.hpp"
#include "game/camera/reset_camera_trigger.hpp"
#include "game/camera/side_scroller_camera_behaviour.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/camera/camera_test_world.hpp"
#include "tests/game/camera/swipe_drag.hpp"

namespace veldgrim {
namespace {

using test::CameraTestWorld;
using test::SwipeDrag;
using test::SwipeShift;

// Camera of orthographic size 5 on 16:9: the view is 160/9 units wide.
constexpr float kHalfView = 80.0f / 9.0f;

// GoogleTest makes a new instance, and so a newly loaded room, for each test: moved or
// switched-off markers do not carry over.
class SideCameraSceneTest : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test looks up objects in a
    // room that did not load.
    void SetUp() override { ASSERT_TRUE(w_.Load("side_camera.json")); }
    vg::Transform& Camera() { return w_.MainCamera().GetTransform(); }
    float CameraX() { return Camera().Position().x; }
    void PlaceCamera(float x) { Camera().SetPosition({x, 0.0f, -10.0f}); }
    SideScrollerCameraBehaviour& Scroller() {
        return w_.Get<SideScrollerCameraBehaviour>("Room/Main Camera");
    }

    CameraTestWorld w_;
};

TEST_F(SideCameraSceneTest, WithoutMarkersTheCameraIsNeverClamped) {
    for (const char* marker : {"Room/Left Bound", "Room/Right Bound", "Room/Far Right Bound"})
        w_.Object(marker).SetActive(false);
    EXPECT_TRUE(Scroller().Boundaries().empty());
    // Both values lie far outside the fixture's markers at -10, 12 and 30, so a leftover limit
    // would pull the camera back.
    for (float x : {500.0f, -500.0f}) {
        PlaceCamera(x);
        w_.Frames(2);
        EXPECT_EQ(CameraX(), x);
        EXPECT_FALSE(Scroller().LeftBoundsReached());
        EXPECT_FALSE(Scroller().RightBoundsReached());
    }
}

TEST_F(SideCameraSceneTest, TheViewStaysBetweenTheInnermostMarkers) {
    w_.Frames(1);
    EXPECT_EQ(Scroller().Boundaries().size(), 3u);
    EXPECT_FLOAT_EQ(Scroller().LeftBound(), -10.0f);
    // Two markers stand on the right, at 12 and 30; the nearer one sets the limit.
    EXPECT_FLOAT_EQ(Scroller().RightBound(), 12.0f);
    EXPECT_NEAR(Scroller().CameraWidth(), 2.0f * kHalfView, 1e-4f);
    PlaceCamera(50.0f);
    w_.Frames(1);
    // 12 - 8.889 = 3.111: the marker holds the edge of the view, not its centre.
    EXPECT_NEAR(CameraX(), 12.0f - kHalfView, 1e-4f);
    EXPECT_TRUE(Scroller().RightBoundsReached());
    PlaceCamera(-50.0f);
    w_.Frames(1);
    EXPECT_NEAR(CameraX(), -10.0f + kHalfView, 1e-4f);
    EXPECT_TRUE(Scroller().LeftBoundsReached());
    EXPECT_FALSE(Scroller().RightBoundsReached());
}

// Markers closer together than one view: the camera rests midway between them, from either
// side, frame after frame.
TEST_F(SideCameraSceneTest, MarkersCloserThanOneViewHoldTheCameraMidway) {
    w_.Object("Room/Right Bound").GetTransform().SetPosition({-4.0f, 0.0f, 0.0f});
    const float middle = -7.0f;  // between the markers at -10 and -4
    // Taken alone, the left marker asks for x = -10 + 8.889 = -1.111 and the right one for -4 -
    // 8.889 = -12.889. Their mean is -7, and three frames show that the camera does not jump
    // between the two.
    for (float start : {-50.0f, middle, 50.0f}) {
        PlaceCamera(start);
        for (int frame = 0; frame < 3; ++frame) {
            w_.Frames(1);
            EXPECT_NEAR(CameraX(), middle, 1e-4f) << "from " << start << ", frame " << frame;
        }
        EXPECT_TRUE(Scroller().LeftBoundsReached());
        EXPECT_TRUE(Scroller().RightBoundsReached());
    }
}

TEST_F(SideCameraSceneTest, SwipesScrollAndSwitchingTheRightMarkerOffOpensTheNextOne) {
    w_.Frames(1);
    const float before = CameraX();
    SwipeDrag(w_.World(), 900.0f, 800.0f, test::kFrame);
    // The swipe counts from 870, after the 30-pixel first move, so the shift is 70 / 1280 * 25 =
    // 1.367 units. The result has to lie short of 3.111, or the marker would cut it.
    EXPECT_NEAR(CameraX(), before + SwipeShift(900.0f, 800.0f), 1e-4f);
    // Far past the right marker: held at it.
    for (int i = 0; i < 3; ++i)
        SwipeDrag(w_.World(), 1200.0f, 100.0f, test::kFrame);
    EXPECT_NEAR(CameraX(), 12.0f - kHalfView, 1e-4f);
    vg::SceneObject& right = w_.Object("Room/Right Bound");
    right.SetActive(false);
    // No frame has run since the switch: the list of boundaries changes at once.
    EXPECT_EQ(Scroller().Boundaries().size(), 2u);
    // Each drag asks for 1070 / 1280 * 25 = 20.9 units, so three are enough to pass the far limit
    // of 30 - 8.889 = 21.111.
    for (int i = 0; i < 3; ++i)
        SwipeDrag(w_.World(), 1200.0f, 100.0f, test::kFrame);
    EXPECT_NEAR(CameraX(), 30.0f - kHalfView, 1e-4f);
    // And back on: the camera is pulled back in after the frame.
    right.SetActive(true);
    w_.Frames(1);
    EXPECT_NEAR(CameraX(), 12.0f - kHalfView, 1e-4f);
}

TEST_F(SideCameraSceneTest, AFrameWithZeroFrameTimeIgnoresSwipes) {
    w_.Frames(1);
    const float before = CameraX();
    // The whole drag, press to release, runs on zero-length frames. The repeat with a normal frame
    // time shows that such a drag does otherwise move the camera.
    SwipeDrag(w_.World(), 900.0f, 700.0f, 0.0f);
    EXPECT_EQ(CameraX(), before);
    SwipeDrag(w_.World(), 900.0f, 700.0f, test::kFrame);
    EXPECT_NE(CameraX(), before);
}

TEST_F(SideCameraSceneTest, ASwipeDuringAScriptedMoveDoesNotMoveTheCamera) {
    w_.Frames(1);
    // The far point: the glide starts slowly, far less than a swipe would move the camera.
    w_.Get<CameraForcedMovement>("Room/Main Camera").MoveCameraTo(1);
    EXPECT_FALSE(Scroller().IsEnabled());
    const float before = CameraX();
    // This drag asks for a shift of 770 / 1280 * 25 = 15.04 units, so the 0.01 allowed below
    // leaves room for the glide alone.
    SwipeDrag(w_.World(), 900.0f, 100.0f, test::kFrame);
    EXPECT_GE(CameraX(), before);
    EXPECT_LT(CameraX() - before, 0.01f);
}

TEST_F(SideCameraSceneTest, MarkersStayLevelWithTheCamera) {
    Camera().SetPosition({0.0f, 3.0f, -10.0f});
    w_.Frames(1);
    // Only y comes from the camera; the marker keeps its own x, which sets the limit, and its z.
    EXPECT_EQ(w_.Object("Room/Left Bound").GetTransform().Position(),
              glm::vec3(-10.0f, 3.0f, 0.0f));
}

TEST(SideCameraMarkers, AMarkerWithoutACameraSaysSo) {
    CameraTestWorld w;
    vg::log::Capture capture;
    vg::SceneObject& o = w.World().CreateObject("Stray Bound");
    o.AddComponent<CameraSideBoundary>();
    w.Frames(2);
    EXPECT_TRUE(capture.Contains(vg::log::Level::Error,
                                 "There is no camera behaviour assigned to this script!"));
}

// The hero is placed first, then the camera made: the focus runs as the camera is created.
struct Focus {
    CameraTestWorld w;
    // Points into the world held by `w`, so it must not be used after this object is gone.
    vg::Camera* camera = nullptr;
    Focus(float heroX, bool withFrameTime) {
        // A world that has run no frame has a zero frame time, and that is what the focus would
        // then use.
        if (withFrameTime) w.Frames(1);
        vg::SceneObject& hero = w.World().CreateObject("Player");
        hero.GetTransform().SetPosition({heroX, -2.0f, 0.0f});
        hero.AddComponent<PlayerCharacter>();
        vg::SceneObject& room = w.World().CreateObject("Room");
        vg::SceneObject& o = w.World().CreateObject("Main Camera", &room);
        o.SetTag("MainCamera");
        o.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = o.AddComponent<vg::Camera>();
        // Added last: the focus is over when this returns, so the tests read its result without
        // stepping a frame.
        o.AddComponent<SideScrollerCameraBehaviour>();
    }
    float CameraX() const { return camera->GetTransform().Position().x; }
    float HeroViewportX() {
        return camera->WorldToViewportPoint(w.Object("Player").GetTransform().Position()).x;
    }
};

TEST(SideCameraFocusSceneTest, AHeroInsideTheViewStillGetsOneSmallStep) {
    Focus f(3.0f, true);
    // One step covers the gap times the frame time: 3 / 60 = 0.05 units.
    EXPECT_NEAR(f.CameraX(), 3.0f * test::kFrame, 1e-6f);
}

TEST(SideCameraFocusSceneTest, AHeroJustLeftOfTheViewIsBroughtFivePercentIn) {
    Focus f(-kHalfView - 0.5f, true);
    const float v = f.HeroViewportX();
    // Near the 5 percent line the gap is 0.45 of the 17.78-unit view, or 8 units, so a step is 8 /
    // 60 = 0.133 units, 0.0075 of the view. Two steps past 0.05 give the upper limit of 0.065.
    EXPECT_GE(v, 0.05f);
    // Small steps: the one that finds him in view and one more.
    EXPECT_LT(v, 0.065f);
}

TEST(SideCameraFocusSceneTest, AHeroRightOfTheViewEndsAtMostAt95Percent) {
    Focus f(kHalfView + 4.0f, true);
    const float v = f.HeroViewportX();
    EXPECT_LE(v, 0.95f);
    EXPECT_GT(v, 0.935f);
}

TEST(SideCameraFocusSceneTest, WithoutFrameTimeTheFocusMakesNoStepAndEnds) {
    // The hero at 40 is far out of view. With steps of zero length he can never come into it, so
    // the focus has to give up for this constructor to return.
    Focus f(40.0f, false);
    EXPECT_EQ(f.CameraX(), 0.0f);
}

TEST(SideCameraFocusSceneTest, ACameraListedBeforeTheHeroStillFocusesOnHimWhenTheSceneLoads) {
    CameraTestWorld w;
    ASSERT_TRUE(w.Load("camera_listed_first.json"));
    vg::Camera& camera = w.MainCamera();
    const float v = camera.WorldToViewportPoint(w.Object("Player").GetTransform().Position()).x;
    EXPECT_GT(v, 0.0f);
    EXPECT_LE(v, 0.95f);
    EXPECT_GT(camera.GetTransform().Position().x, 20.0f) << "brought to the hero, far right";
}

TEST(SideCameraFollowSceneTest, FollowerTrailsItsTargetAndTheResetTriggerEndsIt) {
    CameraTestWorld w;
    ASSERT_TRUE(w.Load("side_camera.json"));
    vg::SceneObject& camera = w.Object("Room/Main Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* follower = camera.AddComponent<CameraFollowHorizontally>();
    const vg::TypeInfo* type = vg::Registry::Global().Find<CameraFollowHorizontally>();
    vg::LoadContext ctx("test", &w.World());
    ctx.Declare("hero", &w.Object("Player"), nullptr, "");
    type->FindField("_Target")->read(follower, "hero", ctx, "/t");
    type->FindField("_SmoothSpeed")->read(follower, 0.5, ctx, "/s");
    type->FindField("_Offset")->read(follower, 1.0, ctx, "/o");
    // Until this call the hero is only a name in the field data; it has to be resolved before the
    // frame that follows him.
    ctx.ResolveAll();
    w.Object("Player").GetTransform().SetPosition({2.0f, -2.0f, 0.0f});
    // The first frame gives 0 + (3 - 0) / 2 = 1.5 and the second 1.5 + (3 - 1.5) / 2 = 2.25. Both
    // lie within the markers' range of -1.111 to 3.111, so clamping does not alter them.
    w.Frames(1);
    // Half the gap to hero x + 1 per frame, whatever the frame time.
    EXPECT_NEAR(camera.GetTransform().Position().x, 1.5f, 1e-5f);
    w.Frames(1, 0.2f);
    EXPECT_NEAR(camera.GetTransform().Position().x, 2.25f, 1e-5f);

    auto& scroller = *camera.GetComponent<SideScrollerCameraBehaviour>();
    // Switched off by hand so that the reset has something to switch back on.
    scroller.SetIsEnabled(false);
    vg::SceneObject& trigger = w.World().CreateObject("Reset");
    trigger.AddComponent<ResetCameraTrigger>()->ResetCamera();
    EXPECT_FALSE(follower->IsEnabled());
    EXPECT_TRUE(scroller.IsEnabled());
}

}  // namespace
}  // namespace veldgrim
