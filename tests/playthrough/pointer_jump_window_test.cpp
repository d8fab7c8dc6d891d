// Clicks that arrive in one frame with a jump of the pointer, through the window system's event
// queue (a virtual display in the test runs), as every touch tap arrives: each goes by where it
// happened, not by where the pointer rested before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/playthrough/window_events.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

// A jump to `at` and a click there, all before the next frame.
void JumpAndClick(glm::vec2 at) {
    test::PushMotion(at, false);
    test::PushButton(SDL_MOUSEBUTTONDOWN, at);
    test::PushButton(SDL_MOUSEBUTTONUP, at);
}

glm::vec2 Centre(const vg::SceneObject& o) {
    const vg::ScreenRectF b = o.GetComponent<vg::RectTransform>()->ScreenBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

TEST(PointerJumpWindow, AClickWithAJumpGoesWhereItHappened) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb to open the window)";
    auto backend = test::OpenTestWindow();
    ASSERT_TRUE(backend);

    const test::ScratchDir dir("pointer-jump-window");
    test::ChapterRun run(dir / "save");
    vg::World& world = run.World();
    test::ShowInWindow(*backend, world);
    std::string loadError;
    ASSERT_TRUE(world.Scenes().LoadSceneNow(1, &loadError)) << loadError;
    auto frames = [&](int count) { ASSERT_TRUE(test::WindowFrames(*backend, world, count)); };
    frames(2);
    const vg::Transform& hero = run.Object("Player").GetTransform();

    // Resting on the hint button, then a click on the ground: the hero walks there.
    test::PushMotion(Centre(run.Object("UI/HintCorner/InteractionButton")), false);
    frames(2);
    const float start = hero.Position().x;
    JumpAndClick(run.ScreenOf({1.0f, 0.0f}));
    frames(60);
    EXPECT_GT(hero.Position().x, start + 1.0f) << "the tap on the ground was lost";
    for (int i = 0; i < 60 * 5 && !run.Get<PathMover>("Player").Stopped(); ++i)
        frames(1);

    // Resting on the ground, then a click on the empty end of the inventory bar: the bar has it,
    // the hero stays.
    test::PushMotion(run.ScreenOf({-2.0f, 0.0f}), false);
    frames(40);  // past the pause between two taps
    const vg::ScreenRectF bar =
        run.Object("UI/InventoryBar").GetComponent<vg::RectTransform>()->ScreenBounds();
    const glm::vec3 standing = hero.Position();
    JumpAndClick({bar.x + 20, bar.y + bar.height / 2});
    frames(60);
    EXPECT_EQ(hero.Position(), standing) << "the click on the bar walked the hero";
}

}  // namespace
}  // namespace veldgrim
