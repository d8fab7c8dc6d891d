// The pentagram close-up closes on a press through the stick slot that opened it: the close-up
// hides, the hero walks again and the slot is gone.
#include <gtest/gtest.h>

#include "game/puzzles/pentagram/pentagram_scene.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

TEST(PentagramCloseUp, APressHidesItGivesTheHeroHisWalkBackAndRemovesTheSlot) {
    test::PuzzleWorld run;
    run.Load(test::PuzzleFixture("ritual_boards.json"));
    run.Frames(2);
    PathMover* mover = PlayerCharacter::Find(run.World())->PathMover();
    mover->SetEnabled(false);  // as the slot leaves him while the close-up shows
    run.Get<PentagramScene>("Pentagram CloseUp").OnPointerDown();
    run.Frames(1);
    EXPECT_FALSE(run.Object("Pentagram CloseUp").ActiveSelf());
    EXPECT_TRUE(mover->Enabled());
    EXPECT_FALSE(run.Object("Stick Slot").ActiveSelf());
}

}  // namespace
}  // namespace veldgrim
