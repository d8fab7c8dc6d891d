// The small companions of puzzle boards, on a fixture scene: the box that takes its item and
// opens its close-up, the object centred on a camera, and the water of a solved board.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/mini_scene_controller.hpp"
#include "game/puzzles/tiles/puzzle_box_script.hpp"
#include "game/puzzles/tiles/puzzle_completion.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// Each test starts from a freshly loaded fixture scene that has run two frames, then calls or
// moves one object and reads the effect on others, all found by name. Scene time passes only
// through the run's Frames and Seconds calls, so a check placed straight after a call shows what
// the call did by itself, while a check after a step shows what needed updates. No test taps the
// screen; the components are driven directly.
class TileCompanionsSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::PuzzleFixture("tile_companions.json"));
        run.Frames(2);
    }
    PuzzleWorld run;
};

TEST_F(TileCompanionsSceneTest, TheBoxTakesOnlyItsSelectedItemThenOpensItsCloseUpAfterTheDelay) {
    auto& box = run.Get<PuzzleBoxScript>("Puzzle Box");
    auto& inventory = *Inventory::Get();
    // The three checks add one condition at a time: no stick, a stick held, a stick held and
    // selected. Only the last may make the box usable.
    EXPECT_FALSE(box.IsActive()) << "without the stick";
    inventory.AddItem("BugStick");
    run.Frames(2);
    EXPECT_FALSE(box.IsActive()) << "held but not selected";
    for (ItemInstance& item : inventory.Items)
        if (item.Def.Name == "BugStick") item.InvInput->SetSelect(true);
    ASSERT_TRUE(box.IsActive());

    box.Use();
    EXPECT_FALSE(inventory.InInventory("BugStick"));
    // The delay is pinned from both sides: the close-up is still shut 0.9 s after the use and open
    // by 1.1 s, and the lid's renderer changes along with it.
    run.Seconds(0.9f);
    EXPECT_FALSE(run.Get<MiniSceneController>("MiniScene").miniscene);
    EXPECT_FALSE(run.Get<vg::SpriteRenderer>("Puzzle Box/Lid").Enabled());
    run.Seconds(0.2f);
    EXPECT_TRUE(run.Get<MiniSceneController>("MiniScene").miniscene);
    EXPECT_TRUE(run.Get<vg::SpriteRenderer>("Puzzle Box/Lid").Enabled());
}

TEST_F(TileCompanionsSceneTest, TheCentredObjectFollowsItsCameraAtItsOffset) {
    vg::SceneObject& camera = run.Object("Box Close Camera");
    // Two camera positions show that the object keeps following instead of being placed once. The
    // second, (104.5, 2, -10), must give (105.5, 0, 0).
    for (glm::vec3 at : {glm::vec3(100, 0, -10), glm::vec3(104.5f, 2, -10)}) {
        camera.GetTransform().SetPosition(at);
        run.Frames(1);
        const glm::vec3 frame = run.Object("Coin Frame").GetTransform().Position();
        EXPECT_FLOAT_EQ(frame.x, at.x + 1);
        EXPECT_FLOAT_EQ(frame.y, at.y - 2);
        EXPECT_FLOAT_EQ(frame.z, 0) << "its own depth stays";
    }
}

TEST_F(TileCompanionsSceneTest, TheWaterFlowsFlushesAndOnStoppingOpensThePlank) {
    auto& water = run.Get<PuzzleCompletion>("Water");
    auto& flow = run.Get<vg::Animator>("Water");
    water.WaterFall();
    EXPECT_TRUE(flow.GetBool("Flow"));
    EXPECT_TRUE(run.Get<vg::Animator>("Spout").GetBool("Flush"));
    EXPECT_FALSE(run.Get<ClickableItem>("Plank").IsActive);
    water.StopWaterFall();
    EXPECT_FALSE(flow.GetBool("Flow"));
    // No frame runs after the stop, so hiding the water and opening the plank must happen inside
    // the call.
    EXPECT_FALSE(run.Object("Water").ActiveSelf());
    EXPECT_TRUE(run.Get<ClickableItem>("Plank").IsActive);
}

}  // namespace
}  // namespace veldgrim
