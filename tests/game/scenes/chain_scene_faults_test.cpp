// Faults a player met in the shipped tower, crate room and river scenes, each played in-process
// on the real data: what must be seen stays on screen at every screen shape, a ledge item cannot
// be taken from the ground, and the river bank lies under the hero's walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scene_list.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

using test::ChapterRun;

constexpr int kTower = 3;
constexpr int kCrates = 4;
constexpr int kRiver = 5;

void LoadScene(ChapterRun& run, int index, glm::ivec2 screen = {1280, 720}) {
    run.World().App().SetScreenSize(screen);
    std::string error;
    ASSERT_TRUE(run.World().Scenes().LoadSceneNow(index, &error)) << error;
    run.Frames(2);
}

// Whether the whole of what the object draws lies inside the screen, seen through `camera`.
::testing::AssertionResult OnScreen(ChapterRun& run, const vg::Camera& camera,
                                    const std::string& path) {
    vg::SceneObject* object = path == "hero" ? run.Hero() : run.Find(path);
    if (!object) return ::testing::AssertionFailure() << "no " << path;
    const glm::ivec2 size = run.World().App().ScreenSize();
    vg::Bounds box{object->GetTransform().Position(), glm::vec3(0)};
    for (const vg::SpriteRenderer* sprite : object->GetComponentsInChildren<vg::SpriteRenderer>())
        if (sprite->Enabled()) box = sprite->GetBounds();
    for (const glm::vec3 corner : {box.Min(), box.Max()}) {
        const glm::vec3 at = camera.WorldToScreenPoint(corner);
        if (at.x < 0 || at.x > size.x || at.y < 0 || at.y > size.y)
            return ::testing::AssertionFailure()
                   << path << " reaches " << at.x << "," << at.y << " on a " << size.x << "x"
                   << size.y << " screen";
    }
    return ::testing::AssertionSuccess();
}

struct ShapeCase {
    int scene;
    std::vector<std::string> seen;
};

// On a screen narrower than the scenes were laid out for, the hero, the items and the way out
// used to fall off the sides; on any shape the whole designed view shows, barred if need be.
TEST(ChainSceneFaults, WhatThePlayerNeedsIsOnScreenAtEveryShape) {
    const std::vector<ShapeCase> cases = {
        {kTower, {"hero", "Tower", "Gate", "Herb 4"}},
        {kCrates, {"hero", "Crate West", "Crate East", "Key", "Door", "Herb 5"}},
        {kRiver, {"hero", "Halberd", "Oar", "Raft", "Herb 6"}},
    };
    const std::vector<glm::ivec2> screens = {{960, 720}, {1280, 720}, {1440, 720}, {960, 540}};
    for (const ShapeCase& c : cases) {
        for (const glm::ivec2 screen : screens) {
            SCOPED_TRACE("scene " + std::to_string(c.scene) + " at " + std::to_string(screen.x) +
                         "x" + std::to_string(screen.y));
            const test::ScratchDir dir("chain-faults");
            ChapterRun run(dir / "save");
            ASSERT_NO_FATAL_FAILURE(LoadScene(run, c.scene, screen));
            const vg::Camera* camera = vg::Camera::Main(run.World());
            ASSERT_NE(camera, nullptr);
            for (const std::string& path : c.seen)
                EXPECT_TRUE(OnScreen(run, *camera, path));
        }
    }
}

// The tower's close-up has a camera of its own: its three sticks and the way back out show on a
// 4:3 screen too.
TEST(ChainSceneFaults, TheTowerCloseUpFitsANarrowScreen) {
    const test::ScratchDir dir("chain-faults");
    ChapterRun run(dir / "save");
    ASSERT_NO_FATAL_FAILURE(LoadScene(run, kTower, {960, 720}));
    auto& close = run.Get<MiniSceneController>("MiniScene");
    run.TapWorld({-1, 2});
    ASSERT_TRUE(run.FramesUntil([&] { return close.Enabled(); }, 600));
    const auto& camera = run.Get<vg::Camera>("Tower Close Camera");
    for (const char* path : {"MiniScene/Stick 0", "MiniScene/Stick 2", "MiniScene/Leave"})
        EXPECT_TRUE(OnScreen(run, camera, path));
}

// The crates stacked the wrong way round (east on west) do not reach the ledge. A tap on the key
// up there used to walk the hero under it on the ground and hand him the key all the same.
TEST(ChainSceneFaults, TheLedgeKeyCannotBeTakenFromTheGround) {
    const test::ScratchDir dir("chain-faults");
    ChapterRun run(dir / "save");
    ASSERT_NO_FATAL_FAILURE(LoadScene(run, kCrates));
    auto& hero = *run.Hero()->GetComponent<PathMover>();
    auto& crate = run.Object("Crate East");
    run.TapWorld({3, 0.9f});
    ASSERT_TRUE(run.FramesUntil([&] { return hero.HeldItem.Get() != nullptr; }, 60 * 8));
    run.Seconds(2);  // the lift ends before the hero takes another tap
    run.TapWorld({-4, 2.4f});
    ASSERT_TRUE(run.FramesUntil([&] { return !hero.HeldItem.Get(); }, 60 * 8));
    run.Seconds(1);
    ASSERT_GT(crate.GetTransform().Position().y, 1.5f) << "the east crate sits on the west one";

    run.TapWorld({7.5f, 4.3f});
    run.Seconds(8);
    EXPECT_FALSE(run.Get<Inventory>("UI").InInventory("Key"));
    EXPECT_TRUE(run.Object("Key").ActiveInHierarchy()) << "the key still lies on the ledge";
    EXPECT_LT(hero.GetTransform().Position().y, 0.5f) << "the hero stayed on the ground";
}

// Standing on the stack, the hero lifts the top crate from the ground by the stack, then walks on;
// he used to stop halfway down the lower crate's side and hang there with the crate.
TEST(ChainSceneFaults, TheTopCrateIsLiftedFromTheGroundAndTheHeroWalksOn) {
    const test::ScratchDir dir("chain-faults");
    ChapterRun run(dir / "save");
    ASSERT_NO_FATAL_FAILURE(LoadScene(run, kCrates));
    auto& hero = *run.Hero()->GetComponent<PathMover>();
    auto& crate = run.Object("Crate West");
    run.TapWorld({-4, 0.9f});
    run.Seconds(6);
    run.TapWorld({3, 2.4f});
    run.Seconds(6);
    ASSERT_GT(crate.GetTransform().Position().y, 1.5f) << "the west crate sits on the east one";
    run.TapWorld({3, 4.5f});
    run.Seconds(4);
    ASSERT_GT(hero.GetTransform().Position().y, 1.5f) << "the hero climbed the stack";

    run.TapWorld({3, 2.9f});
    ASSERT_TRUE(run.FramesUntil([&] { return hero.HeldItem.Get() == &crate; }, 60 * 8));
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().y, 0.0f);
    run.Seconds(2);
    run.TapWorld({-2, 0.3f});
    run.Seconds(5);
    EXPECT_NEAR(hero.GetTransform().Position().x, -2.0f, 0.05f) << "the hero walked on";
}

// The hero walks the bank from one end of its edge to the other; the bank's ground used to stop
// well short of the raft, leaving him walking over the water.
TEST(ChainSceneFaults, TheRiverBankLiesUnderTheHerosWholeWalk) {
    const test::ScratchDir dir("chain-faults");
    ChapterRun run(dir / "save");
    ASSERT_NO_FATAL_FAILURE(LoadScene(run, kRiver));
    const vg::Bounds bank = run.Get<vg::SpriteRenderer>("Bank").GetBounds();
    for (const char* end : {"wp.a", "wp.b"}) {
        const float x = run.Object(end).GetTransform().Position().x;
        EXPECT_LE(bank.Min().x, x) << end;
        EXPECT_GE(bank.Max().x, x) << end;
    }
}

// The panel behind a placeholder's buttons frames all three; it used to be a small box peeking
// out between the first two.
TEST(ChainSceneFaults, ThePlaceholderPanelFramesItsButtons) {
    const test::ScratchDir dir("chain-faults");
    ChapterRun run(dir / "save");
    const int placeholder = test::FirstPlaceholderScene();
    if (placeholder < 0) GTEST_SKIP() << "no index of the scene list loads the placeholder now";
    ASSERT_NO_FATAL_FAILURE(LoadScene(run, placeholder, {960, 720}));
    const vg::Camera* camera = vg::Camera::Main(run.World());
    ASSERT_NE(camera, nullptr);
    const vg::Bounds panel = run.Get<vg::SpriteRenderer>("Not yet built").GetBounds();
    const glm::vec3 a = camera->WorldToScreenPoint(panel.Min());
    const glm::vec3 b = camera->WorldToScreenPoint(panel.Max());
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    for (const char* button : {"Next Scene Button", "Last Scene Button", "Main Menu Button"}) {
        SCOPED_TRACE(button);
        const vg::ScreenRectF r =
            run.Get<vg::RectTransform>(std::string("Placeholder Canvas/") + button).ScreenBounds();
        EXPECT_LT(lo.x, r.x);
        EXPECT_LT(lo.y, r.y);
        EXPECT_GT(hi.x, r.x + r.width);
        EXPECT_GT(hi.y, r.y + r.height);
    }
}

}  // namespace
}  // namespace veldgrim
