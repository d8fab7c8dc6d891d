// The coffin hall on the game's own scene: the coffin only shudders while the press is anywhere
// short of its top notch, and slides aside, opening the stairway, once the lift is completed; a
// wheel without turns left is turned in vain; the wheels' lamps go out when they lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_controller.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_wheel.hpp"
#include "game/scenes/coffin_hall/coffin_contraption.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_use_item_with_animation.hpp"
#include "game/walking/hero/player_character.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

TEST(CoffinHallSceneTest, TheCoffinRefusesToMoveUntilTheLiftIsCompleted) {
    PuzzleWorld run;
    run.Load(test::GameScene("coffin_hall.json"),
             {"scenes/placeholder.json", "scenes/coffin_hall.json", "scenes/placeholder.json"}, 1);
    run.Frames(2);
    auto& lift = run.Get<DrawBridgeController>("Press");
    auto& coffin = run.Get<CoffinContraption>("Coffin");
    auto& stone = run.Get<vg::Animator>("Coffin/Stone");
    auto& stairway = run.Get<Edge>("edge.Stairway");
    auto lampsLit = [&] {
        int lit = 0;
        for (const char* wheel : {"Wheel Plus Four", "Wheel Plus Three", "Wheel Minus One"})
            for (int k = 0; k < 2; ++k)
                lit += run.Get<vg::SpriteRenderer>(std::string(wheel) + " Marks/Lamps/Lamp " +
                                                   std::to_string(k) + "/Lit")
                           .Enabled();
        return lit;
    };
    EXPECT_EQ(lampsLit(), 6);

    for (int position : {0, 9}) {
        SCOPED_TRACE(position);
        lift.SetPosition(position);
        ASSERT_TRUE(run.StepUntil([&] { return !lift.IsMoving(); }, 60 * 5));
        coffin.Use();
        run.Frames(2);
        EXPECT_EQ(stone.CurrentClipName(), "Shudder") << "MoveImpossible";
        EXPECT_FALSE(coffin.Moved());
        EXPECT_FALSE(stairway.IsActive);
        EXPECT_FALSE(run.Object("Way Down").ActiveSelf());
        run.Seconds(1);
    }

    // The wheel's two turns spent, a third makes the hero turn it in vain.
    auto& wheel = run.Get<DrawBridgeWheel>("Wheel Minus One");
    for (int turn = 0; turn < 2; ++turn) {
        wheel.Use();
        ASSERT_TRUE(run.StepUntil([&] { return !lift.IsMoving(); }, 60 * 5));
    }
    ASSERT_EQ(lift.LastPosition(), 7);
    auto& usage = *PlayerCharacter::Find(run.World())->UseItemWithAnimation();
    usage.ItemToUse.Reset();
    wheel.Use();
    run.Frames(2);
    EXPECT_EQ(usage.ItemToUse.Get(), &wheel.Object()) << "the hero acts";
    EXPECT_FALSE(lift.IsMoving());
    EXPECT_EQ(lift._CurrentPosition, 7);
    EXPECT_EQ(lampsLit(), 4);

    lift.SetPosition(10);
    ASSERT_TRUE(run.StepUntil([&] { return lift.IsCompleted(); }, 60 * 5));
    run.Frames(2);
    EXPECT_EQ(lampsLit(), 0) << "the locked wheels show no turns";
    coffin.Use();
    run.Frames(2);
    EXPECT_TRUE(coffin.Moved());
    EXPECT_EQ(stone.CurrentClipName(), "Slide");
    EXPECT_TRUE(stairway.IsActive);
    EXPECT_TRUE(run.Object("Way Down").ActiveSelf());
}

}  // namespace
}  // namespace veldgrim
