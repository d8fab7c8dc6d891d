// Opening and closing the octagram board: the hero keeps only item use while it is open, the
// holes and the closing area take taps, the opening hotspot does not; closing undoes all of it.
// The fish board's starter looks up only its hotspot and closes through the area its data gives.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/octagram/octagram_controller.hpp"
#include "game/puzzles/octagram/octagram_hole.hpp"
#include "game/puzzles/octagram/octagram_start.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

class OctagramStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::PuzzleFixture("ritual_boards.json"));
        run.Frames(2);
    }
    bool On(const std::string& object) { return run.Get<vg::Collider2D>(object).Enabled(); }
    bool HoleOn(int i) {
        return run.Get<OctagramHole>("Board/Hole" + std::to_string(i)).Area()->Enabled();
    }
    bool ItemOnly() {
        return PlayerCharacter::Find(run.World())->PathMover()->DisableInputWithItemUsage;
    }

    test::PuzzleWorld run;
};

TEST_F(OctagramStartTest, OpeningAndClosingSwitchTheHeroTheHolesAndBothAreas) {
    run.Get<OctagramStart>("Opener").Use();
    EXPECT_TRUE(ItemOnly());
    EXPECT_TRUE(On("EndOctagram"));
    EXPECT_FALSE(On("StartOctagram"));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(HoleOn(i)) << "hole " << i;

    run.Get<OctagramStart>("Closer").Use();
    EXPECT_FALSE(ItemOnly());
    EXPECT_FALSE(On("EndOctagram"));
    EXPECT_TRUE(On("StartOctagram"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(HoleOn(i)) << "hole " << i;
}

TEST_F(OctagramStartTest, ABoardThatKeepsItsCollidersLeavesTheHolesAlone) {
    run.Get<OctagramStart>("Closer").Use();
    ASSERT_FALSE(HoleOn(0));
    run.Get<OctagramController>("Board").EnablesColliders = false;
    run.Get<OctagramStart>("Opener").Use();
    EXPECT_FALSE(HoleOn(0));
    EXPECT_TRUE(On("EndOctagram"));
}

TEST_F(OctagramStartTest, TheFishStarterClosesThroughTheAreaItsDataGives) {
    auto& fish = run.Get<OctagramStart>("Fish Opener");
    fish.StartOctagram(true);
    EXPECT_FALSE(On("StartOctagramFish")) << "its hotspot is found by name";
    EXPECT_TRUE(On("Fish Close Area"));
    EXPECT_FALSE(On("EndOctagramFish")) << "the area named like the others is not looked up";
    fish.StartOctagram(false);
    EXPECT_TRUE(On("StartOctagramFish"));
    EXPECT_FALSE(On("Fish Close Area"));
}

}  // namespace
}  // namespace veldgrim
