// The pentagram rings: a push turns a ring (and its linked friend) on by one setting, wrapping
// from 4 to 0; when all four agree the altar's flag is set, the skull fades away while the red
// pentagram fades in, and the rings stop taking taps.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzles/pentagram/left_pentagram_controller.hpp"
#include "game/puzzles/pentagram/pentagram_circle_controller.hpp"
#include "game/puzzles/pentagram/skull_deactivator.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

class PentagramCirclesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::PuzzleFixture("ritual_boards.json"));
        run.Frames(2);
    }
    PentagramCircleController& Circle(int i) {
        return run.Get<PentagramCircleController>("LeftPentagram/Circle" + std::to_string(i));
    }
    LeftPentagramController& Board() { return run.Get<LeftPentagramController>("LeftPentagram"); }
    // A push as the hero's animation delivers it: the use marks the turn, the event makes it.
    void Push(int i) {
        Circle(i).Use();
        Circle(i).ChangePosition();
        run.Frames(1);
    }
    bool AltarReady() { return run.Get<vg::Animator>("PoisonAltar").GetBool("PentagramOneReady"); }

    test::PuzzleWorld run;
};

TEST_F(PentagramCirclesTest, APushTurnsTheRingAndItsFriendOneSettingOnAndWraps) {
    // Circle 0 starts at 2 and drags circle 1 (at 1) along.
    Push(0);
    EXPECT_EQ(Circle(0).MySettingNumber, 3);
    EXPECT_EQ(Circle(1).MySettingNumber, 2);
    Push(0);
    Push(0);
    EXPECT_EQ(Circle(0).MySettingNumber, 0) << "4 wraps to 0";
    EXPECT_EQ(Circle(1).MySettingNumber, 4);
    Push(2);
    EXPECT_EQ(Circle(2).MySettingNumber, 4);
    EXPECT_EQ(Circle(3).MySettingNumber, 3) << "an unlinked ring turns alone";
    EXPECT_EQ(run.Get<vg::Animator>("LeftPentagram/Circle2").GetInteger("MySettingNumber"), 4);

    Circle(3).ChangePosition();
    EXPECT_EQ(Circle(3).MySettingNumber, 3) << "no turn without a push";
}

TEST_F(PentagramCirclesTest, AllFourAgreeingSetsTheAltarAndTheSkullLeaves) {
    // From 2,1,3,3 the rings line up on 3.
    Push(0);  // 3,2,3,3
    EXPECT_FALSE(AltarReady());
    EXPECT_FALSE(Board().GoodPosition);
    Push(1);  // 3,3,3,3
    EXPECT_TRUE(Board().GoodPosition);
    EXPECT_TRUE(AltarReady());
    EXPECT_EQ(Board().CircleNum, (std::vector<int>{3, 3, 3, 3}));
    for (int i = 0; i < 4; ++i) {
        const auto* area =
            run.Get<PentagramCircleController>("LeftPentagram/Circle" + std::to_string(i))
                .GetComponent<vg::Collider2D>();
        EXPECT_FALSE(area->Enabled()) << "ring " << i << " stops taking taps";
    }
    ASSERT_TRUE(run.Get<SkullDeactivator>("Skull").Fading());
    run.Seconds(2.0f);
    EXPECT_FALSE(run.Object("Skull").ActiveSelf()) << "the skull's fade ends by deactivating it";
    EXPECT_FLOAT_EQ(run.Get<vg::SpriteRenderer>("RedPentagram").Color.a, 0.8f)
        << "the red pentagram fades in and stops at its maximum";
}

TEST_F(PentagramCirclesTest, LeavingTheGoodPositionClearsTheAltarFlag) {
    Push(0);
    Push(1);
    ASSERT_TRUE(AltarReady());
    Circle(2).SetMe(false);
    EXPECT_FALSE(Board().GoodPosition);
    EXPECT_FALSE(AltarReady());
}

}  // namespace
}  // namespace veldgrim
