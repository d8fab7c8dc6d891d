// The end of a rod walk in a small fixture scene: the hero, walked there without his controls,
// steps into the enabler's area and gets them back, the spout there opens for digging and the
// walked edges take the rod-carrying walk; a second pass changes nothing.
#include <gtest/gtest.h>

#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/water/water_spout_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

TEST(InputEnablerTest, TheRodWalkEndsOnceInTheEnablersArea) {
    test::PuzzleWorld run;
    run.Load(test::FixturePath("village", "rod_walk.json"));
    run.Frames(2);
    PathMover& hero = run.Get<PathMover>("Player");
    auto& spoutArea = run.Get<vg::Collider2D>("WaterSpout");
    const auto& spout = run.Get<WaterSpoutScript>("WaterSpout");
    const auto& rodEdge = run.Get<Edge>("edge.Rod Walk");
    const auto& otherEdge = run.Get<Edge>("edge.Beyond");
    const auto& ownArea = run.Get<vg::Collider2D>("Water Found");

    hero.DisableInput = true;
    hero.MovementSpeed = 3;
    hero.GoToPosition({-2, -2.5f, 0});
    ASSERT_TRUE(run.StepUntil([&] { return hero.Stopped(); }, 300));
    EXPECT_TRUE(hero.DisableInput) << "short of the area nothing changes";
    EXPECT_FALSE(spoutArea.Enabled());

    hero.GoToPosition({1, -2.5f, 0});
    ASSERT_TRUE(run.StepUntil([&] { return hero.Stopped(); }, 300));
    EXPECT_FALSE(hero.DisableInput);
    EXPECT_FLOAT_EQ(hero.MovementSpeed, 2);
    EXPECT_TRUE(spoutArea.Enabled());
    EXPECT_TRUE(spout.Watery);
    EXPECT_FALSE(ownArea.Enabled()) << "it fires once";
    EXPECT_EQ(rodEdge.P1toP2WalkAnimationBoolName, "WandWalk");
    EXPECT_EQ(rodEdge.P2toP1WalkAnimationBoolName, "WandWalk");
    EXPECT_EQ(otherEdge.P1toP2WalkAnimationBoolName, "Move") << "only the rod's edges";

    hero.DisableInput = true;
    hero.GoToPosition({-3, -2.5f, 0});
    ASSERT_TRUE(run.StepUntil([&] { return hero.Stopped(); }, 300));
    EXPECT_TRUE(hero.DisableInput) << "walking back through it gives nothing back";
}

}  // namespace
}  // namespace veldgrim
