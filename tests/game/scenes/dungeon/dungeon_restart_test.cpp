// The dungeon left in the middle and the game started again: Continue brings the player back to
// the dungeon as it was authored, with every tongue, the locked crate and the torturer's booze in
// place, so nothing he did before the restart can block the way on.
#include <gtest/gtest.h>

#include "game/flow/scene_loader.hpp"
#include "game/inventory/inventory.hpp"
#include "game/scenes/dungeon/crate_script.hpp"
#include "game/scenes/dungeon/lochy_scene_logic.hpp"
#include "game/scenes/dungeon/torturer_script.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

using test::ChapterRun;

constexpr int kDungeon = 12;

void TakeTongue(ChapterRun& run, glm::vec2 at, int held) {
    run.TapWorld(at);
    ASSERT_TRUE(run.FramesUntil(
        [&] { return test::Items(run).GetItemsQuantity(LochySceneLogic::kTongue) == held; },
        60 * 8));
    run.Seconds(1.2f);
}

TEST(DungeonRestart, ContinueAfterARestartMidwayGivesTheDungeonBackWhole) {
    const test::ScratchDir dir("dungeon-restart");
    {
        ChapterRun first(dir / "save");
        first.Launch();
        first.Seconds(1);
        SceneLoader::LoadLevel(kDungeon);
        ASSERT_TRUE(first.WaitForSceneAfter(0));
        first.TapWorld({-5.0f, 1.0f});  // the hanged man's tongue falls
        first.Seconds(3);
        ASSERT_NO_FATAL_FAILURE(TakeTongue(first, {-5.0f, -2.25f}, 1));
        ASSERT_NO_FATAL_FAILURE(TakeTongue(first, {-2.0f, -0.85f}, 2));
        ASSERT_NO_FATAL_FAILURE(test::ExpectSaved(first, kDungeon, test::NoAchievements()));
    }
    ChapterRun restarted(dir / "save");
    restarted.Launch();
    restarted.Seconds(15);
    vg::SceneObject* button = restarted.Find("Continue");
    ASSERT_TRUE(button && button->ActiveInHierarchy()) << "a saved game offers Continue";
    restarted.TapWidget("Continue");
    ASSERT_TRUE(restarted.WaitForSceneAfter(0));
    ASSERT_EQ(restarted.ActiveIndex(), kDungeon);
    restarted.Frames(2);

    EXPECT_EQ(test::Items(restarted).GetItemsQuantity(LochySceneLogic::kTongue), 0)
        << "inventories are not saved";
    EXPECT_FALSE(restarted.Get<CrateScript>("Crate").IsOpen);
    EXPECT_TRUE(restarted.Get<TorturerScript>("Torturer").BoozeThere());
    EXPECT_EQ(LochySceneLogic::Instance.Get(), &restarted.Get<LochySceneLogic>("Dungeon Logic"));
    // Every tongue can be had again, the hanged man's too.
    restarted.TapWorld({-5.0f, 1.0f});
    restarted.Seconds(3);
    ASSERT_NO_FATAL_FAILURE(TakeTongue(restarted, {-5.0f, -2.25f}, 1));
    ASSERT_NO_FATAL_FAILURE(TakeTongue(restarted, {-2.0f, -0.85f}, 2));
    ASSERT_NO_FATAL_FAILURE(TakeTongue(restarted, {2.0f, -2.3f}, 3));
}

}  // namespace
}  // namespace veldgrim
