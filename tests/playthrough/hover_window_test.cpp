// The cursor, the hover names and the game's dialogs in a real window (a virtual display in the
// test runs), with mouse events pushed through the window system's queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_controller.hpp"
#include "game/input/hardware_pointer.hpp"
#include "game/input/hover_name_label.hpp"
#include "game/inventory/inventory.hpp"
#include "game/ui/alert_dialog_view.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/playthrough/window_events.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

// Runs the walking demo in a real window and checks the hover label, the cursor and the alert
// dialogs there. The fixture opens the window, attaches the world, turns headless mode off and
// then loads the scene; without a display its tests are skipped. Mouse input is pushed as window
// events and takes effect in the frames run afterwards, while the back key is fed straight into
// the world's input. Dialogs are checked from two sides, the platform's list of pending alerts and
// the view that draws them.
constexpr glm::vec2 kWalkKey{-5.5f, 0.25f};
constexpr glm::vec2 kWalkGround{-1.0f, -1.0f};

// The middle of a widget's screen bounds, used as a pointer target; the object must have a
// RectTransform. Bounds at x 100 with width 40 give x 120.
glm::vec2 Centre(const vg::SceneObject& o) {
    const vg::ScreenRectF b = o.GetComponent<vg::RectTransform>()->ScreenBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

class WindowWalkingDemo : public testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp returns from it at once and keeps the test body from running, so no test
        // touches the backend that was never opened.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display (run under Xvfb to open the window)";
        backend = test::OpenTestWindow();
        ASSERT_TRUE(backend);
        test::ShowInWindow(*backend, run.World());
        run.World().App().SetHeadless(false);  // as the program runs in a window
        std::string error;
        ASSERT_TRUE(run.World().Scenes().LoadSceneNow(1, &error)) << error;
        Frames(2);
    }
    void Frames(int count) { ASSERT_TRUE(test::WindowFrames(*backend, run.World(), count)); }
    void Shot(const std::string& name) {
        // The window paints on the GPU; the shot rasterizes the same list.
        const vg::Surface& frame = vg::Renderer::Of(run.World()).Render();
        // The save result is checked too, so a picture that cannot be written fails the test.
        EXPECT_TRUE(frame.SavePng(std::filesystem::temp_directory_path() /
                                  "veldgrim-playthrough-shots" / (name + ".png")));
    }
    HoverNameLabel& Label() { return *run.World().FindObjectOfType<HoverNameLabel>(); }
    HardwarePointer& Pointer() { return *run.World().FindObjectOfType<HardwarePointer>(); }

    // Declared first and so destroyed last, after the run whose world is shown in its window.
    std::unique_ptr<vg::SdlBackend> backend;
    test::ScratchDir dir{"hover-window"};
    test::ChapterRun run{dir / "save"};
};

TEST_F(WindowWalkingDemo, HoverShowsTheNameAndChangesTheCursor) {
    test::PushMotion(run.ScreenOf(kWalkGround), false);
    Frames(3);
    EXPECT_FALSE(Label().Showing());
    EXPECT_EQ(Pointer().CurrentCursor(), CursorType::Default);

    test::PushMotion(run.ScreenOf(kWalkKey), false);
    Frames(3);
    EXPECT_TRUE(Label().Showing());
    EXPECT_EQ(Label().ShownKey(), "name.key");
    EXPECT_NE(Pointer().CurrentCursor(), CursorType::Default);
    Shot("window_hover_name");

    // Over the bar's widgets nothing of the scene is named.
    test::PushMotion(Centre(run.Object("UI/InventoryBar")), false);
    Frames(3);
    EXPECT_FALSE(Label().Showing());
}

// The move, press and release are all queued before another frame runs, while the last frame still
// had the pointer on the ground. The click must therefore be resolved at its own position, not at
// what was hovered a frame earlier.
TEST_F(WindowWalkingDemo, AClickWithAJumpOntoAnObjectActsOnThatObject) {
    test::PushMotion(run.ScreenOf(kWalkGround), false);
    Frames(3);
    const glm::vec2 key = run.ScreenOf(kWalkKey);
    test::PushMotion(key, false);
    test::PushButton(SDL_MOUSEBUTTONDOWN, key);
    test::PushButton(SDL_MOUSEBUTTONUP, key);
    Frames(1);
    EXPECT_EQ(Label().ShownKey(), "name.key") << "the name of where the click landed";
    bool taken = false;
    // The walk to the key takes a while, so up to 600 frames are allowed, ending early once the
    // key is held.
    for (int i = 0; i < 60 * 10 && !taken; ++i) {
        Frames(1);
        taken = Inventory::Get() && Inventory::Get()->InInventory("Key");
    }
    EXPECT_TRUE(taken) << "the click went to the key, where it landed";
}

TEST_F(WindowWalkingDemo, ADialogIsDrawnByTheGameAndTheFramesGoOn) {
    GameController* controller = GameController::Instance();
    ASSERT_TRUE(controller);
    controller->DisplayRatingPopUp();
    Frames(3);  // a modal box would hold the loop here
    const AlertDialogView* view = run.World().FindObjectOfType<AlertDialogView>();
    ASSERT_TRUE(view && view->Showing());
    // Exactly one alert is waiting, so the dialog on screen belongs to this request and was not
    // asked for twice.
    ASSERT_EQ(run.World().App().GetPlatform().PendingAlerts().size(), 1u);
    Shot("window_rating_dialog");

    const glm::vec2 yes =
        Centre(run.Object("SceneSingleton<AlertDialogView>/Dialog/Frame/Parchment/Positive"));
    test::PushMotion(yes, false);
    // Press and release fall in separate frames here, unlike the click that jumps onto the key.
    test::PushButton(SDL_MOUSEBUTTONDOWN, yes);
    Frames(1);
    test::PushButton(SDL_MOUSEBUTTONUP, yes);
    Frames(2);
    // The answer has to arrive everywhere: the alert leaves the platform's list, the game state
    // records the rating, and the view hides.
    EXPECT_TRUE(run.World().App().GetPlatform().PendingAlerts().empty());
    EXPECT_TRUE(controller->GetGameState().GetIsRated());
    EXPECT_FALSE(view->Showing());
}

TEST_F(WindowWalkingDemo, TheBackKeyClosesTheExitQuestionWithoutQuitting) {
    // One full press of the back key, down and up before the next frame, then three frames for the
    // game to react. Each call counts as a single step back.
    const auto back = [&] {
        run.World().GetInput().KeyDown("Escape");
        run.World().GetInput().KeyUp("Escape");
        Frames(3);
    };
    // The pointer is left resting on the door, so there is a name and a changed cursor for the
    // dialog to take away later.
    const glm::vec2 door = run.ScreenOf({7.3f, 4.0f});
    test::PushMotion(door, false);
    Frames(3);
    EXPECT_EQ(Label().ShownKey(), "name.door");
    EXPECT_NE(Pointer().CurrentCursor(), CursorType::Default);
    back();  // the pause
    back();  // the exit question
    // Kept as a reference and read again after the last press, so the final check relies on it
    // following the platform's current list.
    const auto& pending = run.World().App().GetPlatform().PendingAlerts();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(run.World().FindObjectOfType<AlertDialogView>()->Showing());
    EXPECT_FALSE(Label().Showing()) << "the dialog covers the door";
    EXPECT_EQ(Pointer().CurrentCursor(), CursorType::Default) << "a click goes to the dialog";
    Shot("window_exit_question");
    // The third press answers the question by closing it: no alert stays pending, the view hides,
    // and no quit is requested.
    back();
    EXPECT_TRUE(pending.empty());
    EXPECT_FALSE(run.World().App().QuitRequested());
    EXPECT_FALSE(run.World().FindObjectOfType<AlertDialogView>()->Showing());
}

}  // namespace
}  // namespace veldgrim
