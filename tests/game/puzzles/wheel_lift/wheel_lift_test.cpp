// The wheel lift on a small fixture: three wheels (+4 twice, -3 once, +3 three times), eleven
// stops half a unit apart and a decorative cog. Overshooting 10 sends the lift back to 0 and gives
// every wheel its turns back; below 0 it bounces; 10 exactly locks the wheels for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics2d/collider2d.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_controller.hpp"
#include "game/puzzles/wheel_lift/draw_bridge_wheel.hpp"
#include "game/puzzles/wheel_lift/wheels_controller.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// The tests turn wheels by name and follow the lift through its target position, its last reached
// position and its height. A turn changes the target at once, while the travel takes many frames,
// so tests either wait until the lift stops or look at it on the way. Other tests set the position
// directly, which moves the lift without spending a wheel's turns.
class WheelLiftTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::PuzzleFixture("wheel_lift.json"));
        run.Frames(2);
    }
    DrawBridgeController& Lift() { return run.Get<DrawBridgeController>("Lift"); }
    DrawBridgeWheel& Wheel(const std::string& name) { return run.Get<DrawBridgeWheel>(name); }
    float Height() { return run.Object("Lift").GetTransform().Position().y; }
    // A turn and the lift's whole travel after it (and its way back after an overshoot).
    void Turn(const std::string& name) {
        Wheel(name).Use();
        ASSERT_TRUE(run.StepUntil([&] { return !Lift().IsMoving(); }, 60 * 8));
        // Another half second shows that the lift really stays at rest once it has stopped.
        run.Frames(30);
    }

    PuzzleWorld run;
};

TEST_F(WheelLiftTest, TurnsMoveTheLiftByTheirStepsAndItRestsAtEachStop) {
    struct Step {
        const char* wheel;
        int position;
        std::vector<int> chargesLeft;  // Up4, Down3, Up3
    };
    // The steps run on from one another: 0 + 3 = 3, 3 - 3 = 0, 0 + 4 = 4, then the spent Down3
    // leaves it at 4, and 4 + 3 = 7. The charges carry over too, so the order of the rows matters.
    const Step steps[] = {
        {"Up3", 3, {2, 1, 2}}, {"Down3", 0, {2, 0, 2}},  // an arrival at 0 gives no turns back
        {"Up4", 4, {1, 0, 2}}, {"Down3", 4, {1, 0, 2}},  // no turns left: the lift stays
        {"Up3", 7, {1, 0, 1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.wheel) + " to " + std::to_string(s.position));
        Turn(s.wheel);
        EXPECT_EQ(Lift()._CurrentPosition, s.position);
        EXPECT_EQ(Lift().LastPosition(), s.position);
        // Stops lie half a unit apart, so position 7 rests at height 3.5.
        EXPECT_NEAR(Height(), s.position * 0.5f, 1e-4f);
        EXPECT_EQ(Wheel("Up4").ChargeLeft(), s.chargesLeft[0]);
        EXPECT_EQ(Wheel("Down3").ChargeLeft(), s.chargesLeft[1]);
        EXPECT_EQ(Wheel("Up3").ChargeLeft(), s.chargesLeft[2]);
        EXPECT_FALSE(Lift().IsCompleted());
    }
}

TEST_F(WheelLiftTest, BelowZeroBouncesAndBeyondTenGoesToTenThenBackToZeroWithAllTurns) {
    Lift().SetPosition(1);
    ASSERT_TRUE(run.StepUntil([&] { return !Lift().IsMoving(); }, 60 * 5));
    Turn("Down3");
    // The target is mirrored at 0, so -2 becomes 2 instead of being held at 0.
    EXPECT_EQ(Lift()._CurrentPosition, 2) << "1 - 3 bounces off 0";
    EXPECT_NEAR(Height(), 1.0f, 1e-4f);

    Lift().SetPosition(8);
    ASSERT_TRUE(run.StepUntil([&] { return !Lift().IsMoving(); }, 60 * 5));
    // Turn would wait out the whole trip, the way back included, and hide the stop at 10. Here 8 +
    // 4 = 12 must be cut to 10 and flagged as a reset.
    Wheel("Up4").Use();
    run.Frames(1);
    EXPECT_EQ(Lift()._CurrentPosition, 10);
    EXPECT_TRUE(Lift().IsResetting());
    // The target reads 10 from the start of the trip, while LastPosition changes on arrival, so
    // this is what tells that the lift got there.
    ASSERT_TRUE(run.StepUntil([&] { return Lift().LastPosition() == 10; }, 60 * 5));
    EXPECT_NEAR(Height(), 5.0f, 1e-3f) << "it goes up to 10 first";
    EXPECT_TRUE(Lift().IsMoving()) << "and on back down";
    ASSERT_TRUE(run.StepUntil([&] { return !Lift().IsMoving(); }, 60 * 5));
    EXPECT_EQ(Lift()._CurrentPosition, 0);
    EXPECT_NEAR(Height(), 0.0f, 1e-4f);
    EXPECT_FALSE(Lift().IsResetting());
    EXPECT_FALSE(Lift().IsCompleted());
    // Up4 and Down3 have each spent a turn by now, so full charges here prove the refill.
    for (const char* name : {"Up4", "Down3", "Up3"})
        EXPECT_EQ(Wheel(name).ChargeLeft(), Wheel(name).Charges) << name;
}

TEST_F(WheelLiftTest, AWheelTurnedWhileTheLiftTravelsDoesNothing) {
    Wheel("Up3").Use();
    run.Seconds(1);
    ASSERT_TRUE(Lift().IsMoving());
    Wheel("Up4").Use();
    // The refused turn must leave both the target and the charge alone: 3 rather than 7, and 2
    // turns still left.
    EXPECT_EQ(Lift()._CurrentPosition, 3);
    EXPECT_EQ(Wheel("Up4").ChargeLeft(), 2);
    ASSERT_TRUE(run.StepUntil([&] { return !Lift().IsMoving(); }, 60 * 5));
    EXPECT_NEAR(Height(), 1.5f, 1e-4f);
}

TEST_F(WheelLiftTest, TenExactlyCompletesTheLiftAndLocksTheWheels) {
    // 3 + 3 + 4 lands on 10 exactly, without the overshoot that would start a reset.
    Turn("Up3");
    Turn("Up3");
    Turn("Up4");
    ASSERT_EQ(Lift()._CurrentPosition, 10);
    EXPECT_TRUE(Lift().IsCompleted());
    EXPECT_FALSE(Lift().IsMoving());
    EXPECT_NEAR(Height(), 5.0f, 1e-4f);
    for (const char* name : {"Up4", "Down3", "Up3"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(run.Get<vg::Collider2D>(name).Enabled());
        // The turns come back on completion too; what locks a wheel is its disabled collider, not
        // an empty charge.
        EXPECT_EQ(Wheel(name).ChargeLeft(), Wheel(name).Charges);
    }
}

TEST_F(WheelLiftTest, TheHerosActionFollowsTheHighestRecordAtOrBelowTheLift) {
    struct Case {
        int position;
        const char* trigger;
    };
    // The positions sit on both sides of each change: 2 and 3 around the first, 5 and 6 around the
    // second, with 0 and 10 as the ends.
    const Case cases[] = {{0, "PushLow"}, {2, "PushLow"},  {3, "PushMed"},
                          {5, "PushMed"}, {6, "PushHigh"}, {10, "PushHigh"}};
    for (const Case& c : cases) {
        Lift()._CurrentPosition = c.position;
        EXPECT_EQ(Lift().FindTriggerName(), c.trigger) << c.position;
    }
    Lift()._AnimationTriggers.clear();
    EXPECT_EQ(Lift().FindTriggerName(), "");
}

TEST_F(WheelLiftTest, TheCogTurnsATenthOfATurnAPositionAndAWholeTurnBackFromTen) {
    auto& wheels = run.Get<WheelsController>("Wheels");
    auto shown = [&] { return run.Object("Cog").GetTransform().LocalEulerAngles().z; };
    struct Leg {
        int to;
        float from, end;
    };
    // A position is worth 36 degrees, so 9 gives 324 and 10 gives 360. The last leg must unwind
    // from 360 to 0, although both look the same on screen.
    const Leg legs[] = {{9, 0, 324}, {10, 324, 360}, {0, 360, 0}};
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.to);
        Lift().SetPosition(leg.to);
        run.Seconds(1.5f);
        // Halfway through a leg the angle must lie at least a degree inside its two ends, so a cog
        // that jumps, or never turns, fails.
        const float mid = wheels.AdditionalAngle(0);
        EXPECT_GT(mid, std::min(leg.from, leg.end) + 1);
        EXPECT_LT(mid, std::max(leg.from, leg.end) - 1);
        ASSERT_TRUE(run.StepUntil([&] { return !Lift().IsMoving(); }, 60 * 5));
        EXPECT_FLOAT_EQ(wheels.AdditionalAngle(0), leg.end);
        // The tracked angle may be 360 where the drawn one reads 0; the remainder folds whole
        // turns away before comparing.
        EXPECT_NEAR(std::remainder(shown() - leg.end, 360.0f), 0, 0.1f) << "drawn as tracked";
    }
}

}  // namespace
}  // namespace veldgrim
