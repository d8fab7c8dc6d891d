/*
 * Checks the screens around the start of the game one by one: the splash intro, the typed quote,
 * the menu camera, the scene list and the menu's actions. Each test starts a world at index 0,
 * swaps in a small fixture scene with LoadFixture, adjusts its components and then steps frames.
 * Settings are changed between the load and the next frame, so that the screen plays with them
 * from its beginning. Times are checked by counting frames, 60 to the second unless a test passes
 * its own step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/main_menu_helpers.hpp"
#include "game/flow/quote_screen.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/flow/splash_screen.hpp"
#include "tests/game/flow/flow_world.hpp"

namespace veldgrim {
namespace {

using test::FlowWorld;

void LoadFixture(FlowWorld& run, const std::string& name) {
    // Lets the scene from Start run a frame before the fixture takes its place.
    run.Frames(1);
    std::string error;
    ASSERT_TRUE(
        run.World().Scenes().LoadSceneFile(test::FlowFixtures() / "scenes" / name, -1, &error))
        << error;
}

// The unscaled time from the splash's load to OnIntroComplete; -1 when it never came.
double IntroLength(FlowWorld& run, int* raised) {
    auto& splash = run.Get<SplashScreen>("Splash");
    const double start = run.World().GetTime().unscaledTime;
    // Negative means not raised yet.
    double end = -1;
    splash.AddOnIntroComplete([&run, &end, raised] {
        end = run.World().GetTime().unscaledTime;
        // Added to rather than set, so a caller that starts at 0 can tell one raise from several.
        ++*raised;
    });
    run.FramesUntil([&] { return end >= 0; }, 60 * 20);
    return end < 0 ? -1 : end - start;
}

// By the formula below, one splash with a zero duration takes 0.5 + (2 + 3 + 1.75) + 3 + 1.25 =
// 11.5 seconds, and two splashes of 1 second take 0.5 + 2 × 4.75 + 1 + 1.25 = 12.25.
TEST(StartupScreensSceneTest, TheIntroLastsAsLongAsItsSplashesAndHolds) {
    struct Case {
        int splashes;
        float duration;
        double seconds;
    };
    // 0.5 + n × (2 + duration + 1.75) + duration + 1.25; a zero duration holds 3 seconds.
    for (const Case& c : {Case{1, 0, 11.5}, Case{2, 1, 12.25}, Case{1, 2, 9.5}}) {
        SCOPED_TRACE(std::to_string(c.splashes) + " splashes, duration " +
                     std::to_string(c.duration));
        FlowWorld run;
        run.Start(0);
        LoadFixture(run, "splash.json");
        auto& splash = run.Get<SplashScreen>("Splash");
        // The fixture lists one splash; the second has to join before the first frame plays the
        // intro.
        if (c.splashes == 2)
            splash.SplashScreenList.emplace_back(
                run.World().Find("Splash Canvas/Logo 2")->GetComponent<vg::CanvasGroup>());
        if (c.duration != 0) splash.duration = c.duration;
        int raised = 0;
        run.Frames(1);
        EXPECT_FALSE(run.World().App().CursorVisible());
        EXPECT_FLOAT_EQ(run.Get<vg::CanvasGroup>("Splash Canvas/Logo 1").Alpha, 0.0f);
        // IntroLength reads its start time when called, one frame after the load, so that frame is
        // added back.
        const double length = IntroLength(run, &raised) + 1.0 / 60.0;
        // Steps can end only on a frame, so the sum may be off by up to two and a half frames,
        // about 0.04 seconds.
        EXPECT_NEAR(length, c.seconds, 2.5 / 60.0);
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(run.World().App().CursorVisible());
        EXPECT_EQ(run.World().Find("Splash"), nullptr);
        EXPECT_EQ(run.World().Find("Splash Canvas/Background"), nullptr)
            << "the faded background no longer catches taps";
    }
}

TEST(StartupScreensSceneTest, AZeroDurationReadsAsThreeSeconds) {
    FlowWorld run;
    run.Start(0);
    LoadFixture(run, "splash.json");
    // No frame runs between the load and this read, so the 3 is in place before the intro plays.
    EXPECT_FLOAT_EQ(run.Get<SplashScreen>("Splash").duration, 3.0f);
}

TEST(StartupScreensSceneTest, TheIntroPlaysOncePerRun) {
    FlowWorld run;
    run.Start(0);
    LoadFixture(run, "splash.json");
    int raised = 0;
    ASSERT_GT(IntroLength(run, &raised), 0);
    LoadFixture(run, "splash.json");  // the menu reached again
    run.Frames(2);
    EXPECT_EQ(run.World().Find("Splash"), nullptr);
    EXPECT_TRUE(run.World().App().CursorVisible());
    // Twelve seconds outlast the 11.5 of this fixture's intro.
    run.Frames(60 * 12);
    EXPECT_EQ(raised, 1);
}

TEST(StartupScreensSceneTest, TheQuoteTypesAtMostOneCharacterAFrame) {
    struct Case {
        float dt;
        float timePerCharacter;
        int frames;
        size_t typed;
    };
    const Case cases[] = {
        {1.0f / 60.0f, 0.05f, 30, 11},  // one at once, then one each 0.05 s
        {0.1f, 0.02f, 5, 5},            // a slow frame types one, not five
        {0.1f, 0.02f, 40, 17},          // and stops at the end of the quote
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt) + ", " + std::to_string(c.frames) + " frames");
        FlowWorld run;
        run.Start(0);
        LoadFixture(run, "quote.json");
        run.Get<QuoteScreen>("Quote").TimePerCharacter = c.timePerCharacter;
        run.Frames(c.frames, c.dt);
        const std::string typed = run.Get<vg::Text>("Quote Canvas/Typed").Content;
        // Counted in characters, not bytes: the whole quote is 17 characters in 20 bytes, and its
        // first five, up to the space, take 8 bytes. A cut by bytes could split a letter.
        EXPECT_EQ(Utf8Length(typed), c.typed);
        EXPECT_EQ(typed, Utf8Prefix("Żółw idzie powoli", c.typed)) << "whole characters only";
    }
}

TEST(StartupScreensSceneTest, TheQuoteClosesToBlackAfterItsTime) {
    FlowWorld run;
    run.Start(0);
    LoadFixture(run, "quote.json");
    auto& quote = run.Get<QuoteScreen>("Quote");
    auto& overlay = run.Get<vg::RawImage>("Quote Canvas/Overlay");
    run.Frames(70);
    EXPECT_FLOAT_EQ(overlay.Color.a, 0.0f) << "opens from black over a second";
    // Brings the total to 655 frames, 10.9 seconds, just short of the 11 at which the quote may
    // close. The next 70 frames pass that point, and 60 more leave time for the overlay to turn
    // fully black.
    run.Frames(60 * 11 - 70 - 5);
    EXPECT_FALSE(quote.IsReadyToEnableInput());
    run.Frames(70);
    EXPECT_TRUE(quote.IsReadyToEnableInput());
    run.Frames(60);
    EXPECT_FLOAT_EQ(overlay.Color.a, 1.0f);
}

TEST(StartupScreensSceneTest, TheMenuCamerasRightEdgeSitsAtMaxOffsetOnAnyScreen) {
    for (glm::ivec2 screen :
         {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        FlowWorld run;
        // Set before the start, so the camera is placed for this screen shape.
        run.World().App().SetScreenSize(screen);
        run.Start(0);
        LoadFixture(run, "menu_camera.json");
        run.Frames(1);
        vg::Camera& camera = *vg::Camera::Main(run.World());
        // Viewport x 1 at y 0.5 is the middle of the right edge. A wider screen shows more of the
        // world, so the camera itself must stand further left: with a view 16 units wide its
        // centre would be at 2.5.
        EXPECT_NEAR(camera.ViewportToWorldPoint({1, 0.5f, 0}).x, 10.5f, 1e-4f);
        EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, 0.0f);
        const auto& border = run.Get<MoveCameraMenu>("Main Camera").Border();
        EXPECT_LT(border.BottomLeftPoint.x, border.BottomRightPoint.x);
        EXPECT_LT(border.BottomLeftPoint.y, border.TopLeftPoint.y);
    }
}

TEST(StartupScreensSceneTest, TheSceneListMakesOneWorkingButtonPerScene) {
    FlowWorld run;
    run.UseShippedTexts();
    run.Start(0);
    LoadFixture(run, "scene_list.json");
    run.Frames(2);
    vg::SceneObject* grid = run.World().Find("Menu/Grid");
    ASSERT_NE(grid, nullptr);
    const int scenes = run.World().Scenes().SceneCount();
    const auto& buttons = grid->GetTransform().Children();
    // Scene 0 gets no button, so the child at i - 1 belongs to scene i. The check is fatal because
    // the children are indexed below.
    ASSERT_EQ(static_cast<int>(buttons.size()), scenes - 1) << "template and old entries removed";
    for (int i = 1; i < scenes; ++i)
        EXPECT_EQ(buttons[static_cast<size_t>(i - 1)]->GetComponentInChildren<vg::Text>()->Content,
                  "Scene " + std::to_string(i));
    // The third button, for scene 3.
    buttons[2]->GetComponent<vg::Button>()->Press();
    EXPECT_EQ(SceneLoader::Instance()->LoadingScene(), 3);
    run.FramesUntil([] { return !SceneLoader::Instance()->IsLoading(); });
    EXPECT_EQ(run.ActiveIndex(), 3);
}

TEST(StartupScreensSceneTest, MenuActionsLoadThroughTheLoader) {
    struct Case {
        const char* action;
        int lastScene;
        int expected;
        int lastSceneAfter;
    };
    // A new game leaves a further progress in place.
    for (const Case& c : {Case{"OnNewGame", 7, 1, 7}, Case{"OnContinue", 4, 5, 5}}) {
        SCOPED_TRACE(c.action);
        FlowWorld run;
        run.Start(0);
        LoadFixture(run, "scene_list.json");
        run.Controller().GetGameState().SetLastScene(c.lastScene);
        // Calls the action by its name, so renaming the method would show up only when this runs.
        run.Get<MainMenuController>("Scene List").CallMethod(c.action);
        EXPECT_EQ(SceneLoader::Instance()->LoadingScene(), c.expected);
        // No frame has run since the call: continuing from 4 has already stored 5, before scene 5
        // is reached.
        EXPECT_EQ(run.Controller().GetGameState().GetLastScene(), c.lastSceneAfter);
    }
}

}  // namespace
}  // namespace veldgrim
