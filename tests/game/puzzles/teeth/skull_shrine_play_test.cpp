// The skull shrine played as a player would, by taps and drags alone, from its start to the next
// scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/miniscene_starter.hpp"
#include "game/puzzles/skulls/skull_slots_container.hpp"
#include "game/puzzles/teeth/tooth_script.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/game/puzzles/scene_taps.hpp"

namespace veldgrim {
namespace {

// Plays one continuous run in which each stage hands over what the next one needs: the teeth open
// the way to a key, the key used on the chest brings one skull, another is picked up from the
// scene, and with both on the rack the organ ends the scene. The asserts stop the run at the stage
// that failed, since the later ones build on it. The shrine is loaded at index 1 of this list, so
// an active index of 2 at the end means the next scene has come.
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/skull_shrine.json",
                                             "scenes/placeholder.json"};

TEST(SkullShrinePlayTest, TheShrineIsWonByTapsAndDragsFromItsStartToTheNextScene) {
    test::PuzzleWorld run;
    run.Load(test::GameScene("skull_shrine.json"), kSceneList, 1);
    run.Frames(2);
    auto& starter = run.Get<MinisceneStarter>("SnakeHead");

    run.TapWorld({-6.2f, 3.2f});
    ASSERT_TRUE(run.StepUntil([&] { return starter.IsActivated; }, 900));
    run.Seconds(0.5f);
    // Colour by colour, as the jaw's plaque groups them: red, blue, yellow.
    for (const std::vector<int>& colour :
         {std::vector<int>{0, 4, 7, 11}, std::vector<int>{1, 3, 8, 10},
          std::vector<int>{2, 5, 6, 9}})
        for (int i : colour) {
            auto& tooth = run.Get<ToothScript>("Tooth " + std::to_string(i));
            run.TapWorld(glm::vec2(tooth.GetTransform().Position()) + glm::vec2(0, -0.6f));
            run.Frames(2);
            // Checked tooth by tooth, so a missed tap is named here instead of showing up later as
            // a jaw that does not close.
            ASSERT_TRUE(tooth.Hidden) << "tooth " << i;
        }
    ASSERT_TRUE(run.StepUntil([&] { return !starter.IsActivated; }, 300));
    run.Seconds(0.5f);

    ASSERT_TRUE(test::TakeItem(run, {-6.2f, 0.25f}, "SnakeKey"));
    ASSERT_TRUE(test::DragItemTo(run, "SnakeKey", {-3.6f, 0.8f}));
    // This skull arrives in the inventory by itself once the key has been used, while Skull2 has
    // to be taken by a tap.
    ASSERT_TRUE(run.StepUntil([] { return Inventory::Get()->InInventory("Skull3"); }, 900));
    EXPECT_TRUE(run.Get<BasicPickupItemScript>("Chest").WasUsed);
    run.Seconds(1.5f);
    ASSERT_TRUE(test::TakeItem(run, {-0.6f, 0.3f}, "Skull2"));

    ASSERT_TRUE(test::DragItemTo(run, "Skull2", {3.48f, 3.0f}));
    // The drag may return before the skull is placed, so the run waits until it has left the
    // inventory before the next one is dragged.
    ASSERT_TRUE(run.StepUntil([] { return !Inventory::Get()->InInventory("Skull2"); }, 900));
    run.Seconds(1.5f);
    ASSERT_TRUE(test::DragItemTo(run, "Skull3", {5.32f, 3.0f}));
    auto& rack = run.Get<SkullSlotsContainer>("Skull Rack");
    ASSERT_TRUE(run.StepUntil([&] { return rack.Tuned; }, 900));
    run.Seconds(1.5f);

    run.TapWorld({6.2f, 0.8f});
    ASSERT_TRUE(run.StepUntil([&] { return run.Get<FinishScript>("Bone Organ").Finished; }, 900));
    ASSERT_TRUE(run.StepUntil([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 900));
}

}  // namespace
}  // namespace veldgrim
