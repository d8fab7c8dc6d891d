// The swipe tutorial in the shipped chapter: which scene shows it at which screen shape, and that
// it slides the camera to both ends of a scene that scrolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "game/core/game_controller.hpp"
#include "game/input/tutorial_swipe.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

// A new game clears the tutorial's flag; the scene is loaded after a first one that never shows it.
void LoadAsInANewGame(test::ChapterRun& run, int scene) {
    ASSERT_EQ(test::LoadNow(run, 4), "");
    GameController::Instance()->GetGameState().GetLocalSettings().TutorialWasPlayed = false;
    ASSERT_EQ(test::LoadNow(run, scene), "");
}

struct Placement {
    int scene;
    glm::ivec2 screen;
    bool shows;
};

const std::vector<Placement> kPlacements = {
    {2, {1280, 720}, true},  // the camera demo teaches its swipe on any screen
    {2, {1512, 720}, true},  {3, {1024, 768}, true},  // the tower below 2:1
    {3, {1280, 720}, true},  {3, {1440, 720}, false}, {3, {1512, 720}, false},  // 2.1:1
    {5, {1280, 720}, false},  // the river from 2:1
    {5, {1440, 720}, true},  {5, {1512, 720}, true},  {4, {1280, 720}, false},  // nowhere else
    {4, {1440, 720}, false},
};

TEST(ShippedSwipeTutorial, ShowsInTheScenesAndAtTheScreenShapesItIsMeantFor) {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE("scene " + std::to_string(p.scene) + " at " + std::to_string(p.screen.x) +
                     "x" + std::to_string(p.screen.y));
        const test::ScratchDir dir("swipe-tutorial");
        test::ChapterRun run(dir / "save");
        run.World().App().SetScreenSize(p.screen);
        ASSERT_NO_FATAL_FAILURE(LoadAsInANewGame(run, p.scene));
        run.Frames(1);
        TutorialSwipe& tutorial = run.Get<TutorialSwipe>("UI");
        EXPECT_EQ(tutorial.IsRunning(), p.shows);
        if (!p.shows) continue;

        // The slide goes to each end of the scene and back, with the finger on screen.
        vg::SceneObject& camera = run.Object("Main Camera");
        const float x0 = camera.GetTransform().Position().x;
        float left = x0, right = x0;
        float shownFor = 0;
        for (int frame = 0; frame < 60 * 10 && tutorial.IsRunning(); ++frame) {
            run.Frames(1);
            left = std::min(left, camera.GetTransform().Position().x);
            right = std::max(right, camera.GetTransform().Position().x);
            if (run.Get<vg::CanvasGroup>("UI/Swipe Tutorial").Alpha > 0.99f) shownFor += 1;
        }
        EXPECT_FALSE(tutorial.IsRunning()) << "it ends";
        EXPECT_LT(left, x0 - 1.0f) << "it slides to the left end";
        EXPECT_GT(right, x0 + 1.0f) << "and to the right end";
        EXPECT_NEAR(camera.GetTransform().Position().x, x0, 0.01f) << "and back";
        EXPECT_GT(shownFor, 60) << "the finger and its caption show through the slide";
        EXPECT_FLOAT_EQ(run.World().GetTime().timeScale, 1.0f);
    }
}

// Played once in the camera demo, the tutorial does not come back in the tower.
TEST(ShippedSwipeTutorial, PlaysOncePerInstallationAlongTheChapter) {
    const test::ScratchDir dir("swipe-tutorial-once");
    test::ChapterRun run(dir / "save");
    ASSERT_NO_FATAL_FAILURE(LoadAsInANewGame(run, 2));
    run.Frames(1);
    ASSERT_TRUE(run.Get<TutorialSwipe>("UI").IsRunning());
    run.Seconds(1.5f);
    test::ExpectRecognisable(run, "swipe_tutorial", {"UI/Swipe Tutorial/Finger"});
    ASSERT_TRUE(run.FramesUntil([&] { return !run.Get<TutorialSwipe>("UI").IsRunning(); }, 600));
    EXPECT_TRUE(GameController::Instance()->GetGameState().GetLocalSettings().TutorialWasPlayed);
    ASSERT_EQ(test::LoadNow(run, 3), "");
    run.Frames(3);
    EXPECT_FALSE(run.Get<TutorialSwipe>("UI").IsRunning());
}

}  // namespace
}  // namespace veldgrim
