// The first scene of the chapter in a real window (a virtual display in the test runs): mouse
// events from the window system reach the game. A click takes the key, a drag of its icon onto
// the door opens it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/inventory/inventory.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/playthrough/window_events.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;

// Plays scene 1 inside a real window, loading it by index instead of passing through the main
// menu. Pushed button and motion events are the only input, and frames run between them so that
// the world can respond. The inventory shows when the key is taken and which widget is its icon,
// and that widget's bounds give the start of the drag. Both long waits have a limit, so input that
// has no effect ends in a failed check and not in a hang.
TEST(ChapterWindowPlaythrough, TheFirstSceneAnswersAClickAndADrag) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb to open the window)";
    auto backend = test::OpenTestWindow();
    ASSERT_TRUE(backend);

    const test::ScratchDir dir("playthrough-window");
    const fs::path save = dir / "save";
    {
        // Declared after the backend and the scratch directory, so the run and its world are
        // destroyed before either of them.
        test::ChapterRun run(save);
        vg::World& world = run.World();
        test::ShowInWindow(*backend, world);
        std::string loadError;
        ASSERT_TRUE(world.Scenes().LoadSceneNow(1, &loadError)) << loadError;
        auto frames = [&](int count) { ASSERT_TRUE(test::WindowFrames(*backend, world, count)); };
        frames(2);
        auto& items = run.Get<Inventory>("UI");

        const glm::vec2 key = run.ScreenOf({-5.5f, 0.25f});
        test::PushButton(SDL_MOUSEBUTTONDOWN, key);
        frames(1);
        test::PushButton(SDL_MOUSEBUTTONUP, key);
        // Runs at most 600 frames, and stops as soon as the key is held.
        for (int i = 0; i < 60 * 10 && !items.InInventory("Key"); ++i)
            frames(1);
        ASSERT_TRUE(items.InInventory("Key")) << "the click walked the hero to the key";
        frames(90);  // the icon settles in the bar

        glm::vec2 icon{};
        for (const ItemInstance& held : items.Items)
            if (held.Def.Name == "Key" && held.GUIObject) {
                const vg::ScreenRectF b =
                    held.GUIObject->GetComponent<vg::RectTransform>()->ScreenBounds();
                icon = {b.x + b.width / 2, b.y + b.height / 2};
            }
        const glm::vec2 door = run.ScreenOf({7.3f, 4});
        test::PushButton(SDL_MOUSEBUTTONDOWN, icon);
        frames(1);
        // Twenty moves, one per frame: the first lies 5% of the way from icon to door, the tenth
        // halfway, and the last on the door, where the button is then released.
        for (int step = 1; step <= 20; ++step) {
            test::PushMotion(icon + (door - icon) * (static_cast<float>(step) / 20), true);
            frames(1);
        }
        test::PushButton(SDL_MOUSEBUTTONUP, door);
        for (int i = 0; i < 60 * 10 && items.InInventory("Key"); ++i)
            frames(1);
        frames(30);
        EXPECT_FALSE(items.InInventory("Key")) << "the key dragged onto the door was used";
        EXPECT_TRUE(run.Object("Door/DoorOpen").GetComponent<vg::SpriteRenderer>()->Enabled())
            << "the door stands open";
    }
}

}  // namespace
}  // namespace veldgrim
