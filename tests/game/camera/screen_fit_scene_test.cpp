#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/camera/aspect_ratio_helper.hpp"
#include "game/camera/background_scrolling.hpp"
#include "game/camera/ortho_size_calculator.hpp"
#include "game/camera/snap_to_screen_edge.hpp"
#include "game/camera/ui_scale.hpp"
#include "game/debug/tuning_options.hpp"
#include "tests/game/camera/camera_test_world.hpp"
#include "tests/support/param_names.hpp"

namespace veldgrim {
namespace {

using test::CameraTestWorld;

struct ScreenCase {
    glm::ivec2 screen;
    glm::vec4 viewport;
    float orthographicSize;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y; }

class ScreenFitSceneTest : public ::testing::TestWithParam<ScreenCase> {};

// The main camera's bars and size are those of the case, and 15 units either side stay visible.
void ExpectFitted(CameraTestWorld& w, const ScreenCase& c) {
    const vg::Camera& camera = w.MainCamera();
    EXPECT_NEAR(camera.ViewportRect.x, c.viewport.x, 1e-5f);
    EXPECT_NEAR(camera.ViewportRect.y, c.viewport.y, 1e-5f);
    EXPECT_NEAR(camera.ViewportRect.z, c.viewport.z, 1e-5f);
    EXPECT_NEAR(camera.ViewportRect.w, c.viewport.w, 1e-5f);
    EXPECT_NEAR(camera.OrthographicSize, c.orthographicSize, 1e-4f);
    EXPECT_NEAR(w.HalfViewWidth(), 15.0f, 1e-3f);
}

// Bars keep the design shape, and the calculator keeps 15 units either side of the camera visible.
TEST_P(ScreenFitSceneTest, BarsAndVisibleWidthFollowTheScreenShape) {
    const ScreenCase& c = GetParam();
    CameraTestWorld w(c.screen);
    ASSERT_TRUE(w.Load("screen_fit.json"));
    ExpectFitted(w, c);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitSceneTest,
                         ::testing::Values(
                             // 4:3: letterbox of height 0.75, centred vertically.
                             ScreenCase{{1024, 768}, {0.0f, 0.125f, 1.0f, 0.75f}, 8.4375f},
                             ScreenCase{{1280, 720}, {0.0f, 0.0f, 1.0f, 1.0f}, 8.4375f},
                             // 2:1: pillarbox of width 8/9, centred horizontally.
                             ScreenCase{
                                 {1600, 800}, {1.0f / 18.0f, 0.0f, 8.0f / 9.0f, 1.0f}, 8.4375f}),
                         test::PrintedName{});

// A window resized or switched to full screen mid-scene: in the very next frame the bars and the
// visible width are those a scene started on the new screen gets.
TEST(ScreenFitComponents, ARunningSceneFitsAgainInTheFrameTheScreenChanges) {
    CameraTestWorld w({1280, 720});
    ASSERT_TRUE(w.Load("screen_fit.json"));
    w.Frame();
    for (const ScreenCase& c :
         {ScreenCase{{1024, 768}, {0.0f, 0.125f, 1.0f, 0.75f}, 8.4375f},
          ScreenCase{{1600, 800}, {1.0f / 18.0f, 0.0f, 8.0f / 9.0f, 1.0f}, 8.4375f},
          ScreenCase{{1280, 720}, {0.0f, 0.0f, 1.0f, 1.0f}, 8.4375f}}) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        w.World().App().SetScreenSize(c.screen);
        w.Frame();
        ExpectFitted(w, c);
    }
}

TEST(ScreenFitComponents, OrthographicSizeOnAFullViewportOfATwoToOneScreen) {
    CameraTestWorld w({1600, 800});
    vg::SceneObject& o = w.World().CreateObject("Camera");
    o.AddComponent<vg::Camera>();
    o.AddComponent<OrthoSizeCalculator>();
    // Without the bars the calculator sees the full 2:1 shape, and 15 / 2 = 7.5. The size is there
    // as soon as the component is added; no frame has run.
    EXPECT_FLOAT_EQ(o.GetComponent<vg::Camera>()->OrthographicSize, 7.5f);
}

TEST(ScreenFitComponents, HelperSwitchesAndManualCalls) {
    CameraTestWorld w({1024, 768});
    vg::SceneObject& o = w.World().CreateObject("Camera");
    auto* camera = o.AddComponent<vg::Camera>();
    auto* helper = o.AddComponent<AspectRatioHelper>();
    EXPECT_FLOAT_EQ(helper->DesignAspect(), 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(helper->ScaleHeight(), 0.75f);
    EXPECT_FLOAT_EQ(camera->ViewportRect.w, 0.75f);
    helper->ResetRect();
    EXPECT_EQ(camera->ViewportRect, glm::vec4(0, 0, 1, 1));
    // The screen turns wide: the same helper now makes pillars.
    w.World().App().SetScreenSize({1600, 800});
    // Called by hand, since no frame runs after the size change. The ratio of screen to design is
    // now 2 / (16/9) = 1.125, above 1, so the width becomes 1 / 1.125 = 8/9 and the height returns
    // to 1.
    helper->ForceDesignAspectRatio();
    EXPECT_NEAR(camera->ViewportRect.z, 8.0f / 9.0f, 1e-6f);
    EXPECT_FLOAT_EQ(camera->ViewportRect.w, 1.0f);
}

// The sprites (0.25 units square) sit against each edge of a view centred on (4, 1) that is 30
// units wide and 16.875 high.
TEST(ScreenFitSnapSceneTest, SpritesSnapToTheEdgesOfTheView) {
    CameraTestWorld w({1280, 720});
    ASSERT_TRUE(w.Load("screen_fit.json"));
    w.Frames(1);
    const float half = 8.4375f;
    struct Expected {
        const char* name;
        glm::vec2 position;
    };
    // Half the sprite, 0.125, keeps it wholly inside the view: Top is at 1 + 8.4375 - 0.125 =
    // 9.3125. Left stands a further 0.5 inward, at x -10.375.
    for (const Expected& e : {Expected{"Top", {4.0f, 1.0f + half - 0.125f}},
                              Expected{"Left", {4.0f - 15.0f + 0.125f + 0.5f, 1.0f}},
                              Expected{"Right", {19.0f - 0.125f, 1.0f}},
                              Expected{"Bottom", {4.0f, 1.0f - half + 0.125f}}}) {
        const glm::vec3 p = w.Object(e.name).GetTransform().Position();
        EXPECT_NEAR(p.x, e.position.x, 1e-4f) << e.name;
        EXPECT_NEAR(p.y, e.position.y, 1e-4f) << e.name;
        EXPECT_EQ(p.z, 0.0f) << e.name;
    }
    // They follow the camera after it moved in the frame.
    w.MainCamera().GetTransform().SetPosition({10.0f, 1.0f, -10.0f});
    w.Frames(1);
    EXPECT_NEAR(w.Object("Top").GetTransform().Position().x, 10.0f, 1e-4f);
}

TEST(ScreenFitSnapSceneTest, AnEdgeValueOutOfRangeIsAnErrorAndLeavesTheSprite) {
    CameraTestWorld w;
    ASSERT_TRUE(w.Load("screen_fit.json"));
    vg::SceneObject& stray = w.World().CreateObject("Stray");
    stray.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    auto* snap = stray.AddComponent<SnapToScreenEdge>();
    const vg::Registry& registry = vg::Registry::Global();
    const vg::FieldInfo* camera = registry.Find<SnapToScreenEdge>()->FindField("_ScreenCamera");
    const vg::FieldInfo* edge = registry.Find<SnapToScreenEdge>()->FindField("_SnapEdge");
    ASSERT_TRUE(camera && edge);
    vg::LoadContext ctx("test", &w.World());
    // The fields are set by name through the registry. The camera goes in as an id, so ResolveAll
    // must run before UpdatePosition can use it.
    ctx.Declare("camera", &w.Object("Main Camera"), nullptr, "");
    camera->read(static_cast<vg::Component*>(snap), "camera", ctx, "/camera");
    edge->read(static_cast<vg::Component*>(snap), 7, ctx, "/edge");
    ctx.ResolveAll();
    vg::log::Capture capture;
    snap->UpdatePosition();
    EXPECT_TRUE(capture.Contains(vg::log::Level::Error, "edge value 7 is out of range"));
    EXPECT_EQ(stray.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(ScreenFitComponents, InventoryBarFollowsTheTuningValues) {
    CameraTestWorld w;
    vg::SceneObject& bar = w.World().CreateObject("Inventory");
    auto* rect = bar.AddComponent<vg::RectTransform>();
    bar.AddComponent<UIScale>();
    TuningOptions& tuning = TuningOptions::Current();
    // A copy, while tuning refers to the shared options. The test changes those and must put them
    // back, or later tests in the process would start from -90, -25 and 1.5.
    const TuningOptions saved = tuning;
    w.Frames(1);
    EXPECT_EQ(rect->AnchoredPosition, glm::vec2(-70.0f, -10.0f));
    EXPECT_EQ(rect->LocalScale(), glm::vec3(1.1f, 1.1f, 1.0f));
    tuning.SetRightOffset(-90);
    tuning.SetTopOffset(-25);
    tuning.SetInventoryScale(1.5f);
    w.Frames(1);
    EXPECT_EQ(rect->AnchoredPosition, glm::vec2(-90.0f, -25.0f));
    EXPECT_EQ(rect->LocalScale(), glm::vec3(1.5f, 1.5f, 1.0f));
    tuning.SetRightOffset(saved.RightOffset());
    tuning.SetTopOffset(saved.TopOffset());
    tuning.SetInventoryScale(saved.InventoryScale());
}

// One run of the escape background: a scene of the given stage, run for some frames at 0.1 s.
float RunBackground(CameraTestWorld& w, int stage, int frames, bool saveFinal, bool save) {
    vg::SceneObject& o = w.World().CreateObject("Background");
    auto* scroll = o.AddComponent<BackgroundScrolling>();
    scroll->ScrollSpeed = 2.0f;
    // Set before the first frame, because the stage decides at which time the scroll begins.
    scroll->Stage = stage;
    w.Frames(frames, 0.1f);
    if (save) scroll->SaveTime(saveFinal);
    // Read while the object is still alive; the frame of length 0 after Destroy lets the removal
    // finish without scroll time passing.
    const float y = o.GetTransform().Position().y;
    w.World().Destroy(o);
    w.Frames(1, 0.0f);
    return y;
}

TEST(ScreenFitComponents, BackgroundResumesAtTheSavedCheckpointTimes) {
    CameraTestWorld w;
    // Stage 1 runs 1 s, saving the second-stage time.
    RunBackground(w, 1, 10, false, true);
    EXPECT_NEAR(BackgroundScrolling::SecondStageCheckpoint(), 1.0f, 1e-4f);
    // A restart at stage 2 goes on from 1 s and saves the third-stage time.
    RunBackground(w, 2, 5, true, true);
    // Five frames of 0.1 s on top of the saved 1 s give 1.5. The stage 3 run adds one more frame,
    // so the background has moved for 1.6 s: 2 * 1.6 = 3.2 units down.
    EXPECT_NEAR(BackgroundScrolling::ThirdStageCheckpoint(), 1.5f, 1e-4f);
    // Stage 3 resumes at 1.5 s and runs one frame: 2 units per second downwards.
    EXPECT_NEAR(RunBackground(w, 3, 1, false, false), -2.0f * 1.6f, 1e-4f);
    // Restarting at stage 2 clears the later checkpoint; stage 1 clears both.
    RunBackground(w, 2, 1, false, false);
    EXPECT_EQ(BackgroundScrolling::ThirdStageCheckpoint(), 0.0f);
    EXPECT_NEAR(BackgroundScrolling::SecondStageCheckpoint(), 1.0f, 1e-4f);
    RunBackground(w, 1, 1, false, false);
    EXPECT_EQ(BackgroundScrolling::SecondStageCheckpoint(), 0.0f);
}

TEST(ScreenFitComponents, BackgroundIsHiddenWhileThePausePanelIsOpen) {
    CameraTestWorld w;
    vg::SceneObject& panel = w.World().CreateObject("Pause");
    vg::SceneObject& o = w.World().CreateObject("Background");
    auto* renderer = o.AddComponent<vg::SpriteRenderer>();
    auto* scroll = o.AddComponent<BackgroundScrolling>();
    scroll->PausePanel.Reset(&panel);
    w.Frames(1);
    // The renderer is switched off, not the object, so the script goes on running and can show the
    // background again once the panel closes.
    EXPECT_FALSE(renderer->Enabled());
    panel.SetActive(false);
    w.Frames(1);
    EXPECT_TRUE(renderer->Enabled());
}

}  // namespace
}  // namespace veldgrim
