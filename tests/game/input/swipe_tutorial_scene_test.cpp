/*
 * Plays the swipe tutorial frame by frame in a loaded scene and measures it from outside: how far
 * the camera went, how long it took, the alpha of the images, the time scale and the settings
 * flag. The fixture picks a screen and build index for which the tutorial is shown and marks it as
 * not yet played. Show then starts it, and RunFor steps it to its end or to a time limit. While it
 * runs the time scale is 0, and both finishing and being stopped must bring it back to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_controller.hpp"
#include "game/input/tutorial_swipe.hpp"
#include "tests/game/input/input_scene.hpp"
#include "tests/game/input/input_test_components.hpp"

namespace veldgrim {
namespace {

using test::InputScene;

// The tutorial advances by this step although the time scale is 0. The upper time bounds allow ten
// steps, half a second, for frames spent between its stages.
constexpr float kDt = 0.05f;
// tutorial.json on a 3:2 screen: the view is 12 units wide around x = 0, the limits at -16 and
// 26, so the slide goes 10 to the left, 30 to the right and 20 back.
constexpr glm::ivec2 kNarrowScreen{1200, 800};
constexpr glm::ivec2 kWideScreen{2100, 1000};
// Fades and pauses before the slide, and the pause after it.
constexpr float kBefore = 0.2f + 0.3f + 0.2f + 0.2f;
constexpr float kAfter = 0.2f;

// The extremes start at the opposite ends of the float range, so the first frame sets both; if no
// frame runs they keep these values.
struct Track {
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float seconds = 0;
};

class SwipeSceneTestTutorial : public ::testing::Test {
  protected:
    explicit SwipeSceneTestTutorial(glm::ivec2 screen = kNarrowScreen, int sceneIndex = 3)
        : scene_(screen) {
        scene_.Load("tutorial.json", sceneIndex);
        // Show sets this flag and refuses to start once it is set, so it has to be cleared before
        // each test.
        Settings().TutorialWasPlayed = false;
    }
    LocalSettings& Settings() {
        return GameController::Instance()->GetGameState().GetLocalSettings();
    }
    TutorialSwipe& Tutorial() { return *scene_.Object("UI").GetComponent<TutorialSwipe>(); }
    vg::SceneObject& Camera() { return scene_.Object("Main Camera"); }
    float CameraX() { return Camera().GetTransform().Position().x; }
    float Alpha(const char* image) {
        return scene_.Object(image).GetComponent<vg::Image>()->Color.a;
    }
    // Frames of kDt until the tutorial ends or `limit` seconds pass.
    Track RunFor(float limit) {
        Track track;
        // The limit keeps a tutorial that does not end from hanging the test. It is checked before
        // each frame, so a run may pass it by less than one step.
        while (Tutorial().IsRunning() && track.seconds < limit) {
            scene_.Frame(kDt);
            track.seconds += kDt;
            track.minX = std::min(track.minX, CameraX());
            track.maxX = std::max(track.maxX, CameraX());
        }
        return track;
    }

    InputScene scene_;
    vg::log::Capture log_;
};

TEST_F(SwipeSceneTestTutorial, SlidesToEachLimitAndBackWithTheGamePaused) {
    scene_.Frame(kDt);
    Tutorial().Show();
    ASSERT_TRUE(Tutorial().IsRunning());
    EXPECT_EQ(scene_.World().GetTime().timeScale, 0.0f);
    // The flag is set at the start and not at the end, so a tutorial cut short still counts as
    // played.
    EXPECT_TRUE(Settings().TutorialWasPlayed);
    EXPECT_NE(scene_.Prefs().GetString("gameSettingsData").find("\"TutorialWasPlayed\":true"),
              std::string::npos)
        << "saved at once";
    EXPECT_TRUE(scene_.Object("UI").GetComponent<vg::Canvas>()->Enabled());
    // The legs are 10, 30 and 20 of 60 units: 16.7, 50 and 33.3 percent, rounded.
    EXPECT_TRUE(log_.Contains(vg::log::Level::Info, "17% | 50% | 33%"));

    const Track track = RunFor(20);
    ASSERT_FALSE(Tutorial().IsRunning());
    // The view reaches 6 units to each side of the camera, which therefore stops at -16 + 6 = -10
    // and at 26 - 6 = 20.
    EXPECT_NEAR(track.minX, -10.0f, 1e-4f);
    EXPECT_NEAR(track.maxX, 20.0f, 1e-4f);
    EXPECT_NEAR(CameraX(), 0.0f, 1e-4f);
    // The slide itself takes the tuning value's 3 seconds; the frames waited on add a few steps.
    EXPECT_GE(track.seconds, kBefore + 3.0f + kAfter - 1e-3f);
    // With the bound above, the run has to take between 0.9 + 3 + 0.2 = 4.1 seconds and 4.6.
    EXPECT_LE(track.seconds, kBefore + 3.0f + kAfter + 10 * kDt);

    EXPECT_EQ(scene_.World().GetTime().timeScale, 1.0f);
    EXPECT_FALSE(scene_.Object("UI").GetComponent<vg::Canvas>()->Enabled());
    EXPECT_EQ(scene_.Object("UI").GetComponent<vg::CanvasGroup>()->Alpha, 1.0f);
    EXPECT_EQ(Alpha("UI/Finger"), 0.0f);
    EXPECT_EQ(Alpha("UI/Point"), 0.0f);

    Tutorial().Show();
    EXPECT_FALSE(Tutorial().IsRunning()) << "once per installation";
}

TEST_F(SwipeSceneTestTutorial, ThePausePanelFreezesItWhereItStands) {
    scene_.Frame(kDt);
    Tutorial().Show();
    // Stops 0.8 seconds into the slide. By the shares of the way, the left leg takes 0.5 of the 3
    // seconds and the right leg lasts until 2.0, so the camera is between the two limits.
    RunFor(kBefore + 0.8f);  // in the slide to the right
    ASSERT_TRUE(Tutorial().IsRunning());
    // The panel is still inactive, so it is reached as the last child of UI instead of by name;
    // the assertion on its name catches a changed child order.
    vg::SceneObject& panel = *scene_.World().Find("UI")->GetTransform().Children().back();
    ASSERT_EQ(panel.Name(), "PausePanel");
    panel.SetActive(true);
    const float frozenX = CameraX();
    const float frozenFinger = Alpha("UI/Finger");
    EXPECT_GT(frozenX, -10.0f);
    EXPECT_LT(frozenX, 20.0f);
    RunFor(1.0f);
    EXPECT_EQ(CameraX(), frozenX);
    EXPECT_EQ(Alpha("UI/Finger"), frozenFinger);
    EXPECT_TRUE(Tutorial().IsRunning());

    panel.SetActive(false);
    const Track rest = RunFor(20);
    EXPECT_FALSE(Tutorial().IsRunning());
    EXPECT_NEAR(rest.maxX, 20.0f, 1e-4f) << "resumed where it stopped";
    EXPECT_NEAR(CameraX(), 0.0f, 1e-4f);
    // What is left is 3 - 0.8 + 0.2 = 2.4 seconds, 2.9 with the slack. A tutorial that began again
    // would need 4.1 and fail here.
    EXPECT_LE(rest.seconds, 3.0f - 0.8f + kAfter + 10 * kDt);
}

TEST_F(SwipeSceneTestTutorial, WithoutLimitsThereIsNoSlide) {
    auto* limits = Camera().GetComponent<test::InputTestScrollLimits>();
    limits->LeftLimit = std::numeric_limits<float>::lowest();
    limits->RightLimit = std::numeric_limits<float>::max();
    Tutorial().Show();
    EXPECT_TRUE(log_.Contains(vg::log::Level::Info, "0% | 0% | 0%"));
    const Track track = RunFor(20);
    EXPECT_FALSE(Tutorial().IsRunning());
    EXPECT_EQ(track.minX, 0.0f);
    EXPECT_EQ(track.maxX, 0.0f);
    EXPECT_EQ(scene_.World().GetTime().timeScale, 1.0f);
}

TEST_F(SwipeSceneTestTutorial, StoppedMidwayItHandsTheGameBackUnpaused) {
    // Held by reference, so the check after the switch-off needs no lookup of an object that is
    // inactive by then.
    TutorialSwipe& tutorial = Tutorial();
    tutorial.Show();
    RunFor(1.0f);
    ASSERT_EQ(scene_.World().GetTime().timeScale, 0.0f);
    scene_.Object("UI").SetActive(false);
    // No frame runs between the switch-off and this check, so the time scale has to be restored by
    // the deactivation itself.
    EXPECT_EQ(scene_.World().GetTime().timeScale, 1.0f);
    EXPECT_FALSE(tutorial.IsRunning());
}

TEST_F(SwipeSceneTestTutorial, WithoutAScrollingCameraItDoesNotStart) {
    scene_.World().Destroy(*Camera().GetComponent<test::InputTestScrollLimits>());
    scene_.Frame(kDt);
    Tutorial().Show();
    EXPECT_FALSE(Tutorial().IsRunning());
    EXPECT_TRUE(log_.Contains(vg::log::Level::Warning, "no scroll limits"));
    EXPECT_FALSE(Settings().TutorialWasPlayed) << "still to be shown";
    EXPECT_EQ(scene_.World().GetTime().timeScale, 1.0f);
}

// Which scene, screen and settings show it.
TEST(SwipeSceneTestTutorialConditions, ShowsOnlyWhereTheSceneAndScreenCallForIt) {
    struct Case {
        const char* what;
        int scene;
        glm::ivec2 screen;
        bool played;
        bool shows;
    };
    // Scene 3 shows it at a ratio of 1.5 but not at 2 or 2.1, and scene 5 the other way round, so
    // exactly 2 already counts as wide. Scene 4 does not show it even at 1.5.
    const Case cases[] = {
        {"scene 3, 3:2", 3, kNarrowScreen, false, true},
        {"scene 3, 2.1:1", 3, kWideScreen, false, false},
        {"scene 5, 2.1:1", 5, kWideScreen, false, true},
        {"scene 5, 2:1", 5, {1600, 800}, false, true},
        {"scene 3, 2:1", 3, {1600, 800}, false, false},
        {"scene 5, 3:2", 5, kNarrowScreen, false, false},
        {"scene 4, 3:2", 4, kNarrowScreen, false, false},
        {"scene 3, 3:2, played", 3, kNarrowScreen, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, so no running tutorial is carried into the next.
        InputScene scene(c.screen);
        scene.Load("tutorial.json", c.scene);
        GameController::Instance()->GetGameState().GetLocalSettings().TutorialWasPlayed = c.played;
        TutorialSwipe& tutorial = *scene.Object("UI").GetComponent<TutorialSwipe>();
        tutorial.Show();
        EXPECT_EQ(tutorial.IsRunning(), c.shows);
    }
}

}  // namespace
}  // namespace veldgrim
