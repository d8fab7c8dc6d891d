/*
 * Checks when an Animator leaves a state and what it shows on the way: triggers, exit times,
 * cross-fades, Play and conditions. Each test sets parameters on a controller from the fixtures,
 * steps whole frames of 0.125 s and reads the state back, so the frame counts are part of what is
 * tested. A transition is taken during a frame, and the frame that enters a state leaves its time
 * at 0; Play acts at once, without a frame.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_test_support.hpp"
#include "engine/core/log.hpp"

namespace vg::test {
namespace {

class AnimatorTransitions : public AnimatorTest {};

TEST_F(AnimatorTransitions, TriggerTakesTheAnyStateTransitionIsConsumedAndExitTimeReturns) {
    Animator& a = Animate("hero");
    Frames(1);
    EXPECT_TRUE(a.GetCurrentState().IsName("Idle"));
    EXPECT_TRUE(a.GetCurrentState().IsTag("Calm"));

    a.SetTrigger("PickLow");
    EXPECT_TRUE(a.GetBool("PickLow"));
    Frames(1);
    EXPECT_TRUE(a.GetCurrentState().IsName("PickLow"));
    EXPECT_EQ(a.CurrentClipName(), "PickLow");
    EXPECT_FALSE(a.GetBool("PickLow")) << "the transition consumes its trigger";

    Frames(7);  // 0.875 of the one-second clip
    EXPECT_TRUE(a.GetCurrentState().IsName("PickLow"));
    Frames(1);  // exit time 1 reached
    EXPECT_TRUE(a.GetCurrentState().IsName("Idle"));
    Frames(8);
    EXPECT_TRUE(a.GetCurrentState().IsName("Idle")) << "a consumed trigger does not fire again";
    // The log holds the events of the whole run, so one "pick" also shows that the clip was not
    // entered twice.
    EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "pick"), 1);
}

TEST_F(AnimatorTransitions, TriggerWaitsForAStateThatUsesItAndResetTriggerDropsIt) {
    Animator& a = Animate("hero");
    a.SetTrigger("Jump");  // only Walk leaves on it
    Frames(3);
    EXPECT_TRUE(a.GetBool("Jump"));

    a.SetBool("Move", true);
    Frames(1);
    ASSERT_TRUE(a.IsInTransition());
    EXPECT_TRUE(a.GetCurrentState().IsName("Idle"));
    EXPECT_TRUE(a.GetNextState().IsName("Walk"));
    Frames(4);  // the half-second cross-fade ends
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.GetCurrentState().IsName("Walk"));
    // Jump has stayed set through Idle and the fade. It is taken only on the frame after the fade
    // ends, when Walk is the current state.
    Frames(1);
    EXPECT_TRUE(a.GetCurrentState().IsName("Jump"));
    EXPECT_FALSE(a.GetBool("Jump"));

    SceneObject& other = Character("Other");
    Animator& b = Animate("hero", &other);
    b.SetTrigger("Jump");
    b.ResetTrigger("Jump");
    b.SetBool("Move", true);
    // One frame starts the fade, four finish it and three are left in Walk; a Jump still set would
    // have been taken on the sixth.
    Frames(8);
    EXPECT_TRUE(b.GetCurrentState().IsName("Walk"));
}

TEST_F(AnimatorTransitions, CrossFadeBlendsCurvesByItsProgressAndZeroDurationSwitchesAtOnce) {
    Animator& a = Animate("hero");
    Frames(1);
    a.SetBool("Move", true);
    Frames(1);  // the fade starts: all Idle
    EXPECT_FLOAT_EQ(body.GetTransform().LocalPosition().x, 2.0f);
    // Each frame is a quarter of the half-second fade. With Idle at 2 and Walk at 10, progress
    // 0.25 gives 2 + 0.25 x 8 = 4, and the next frame gives 6.
    Frames(1);
    EXPECT_FLOAT_EQ(body.GetTransform().LocalPosition().x, 4.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(body.GetTransform().LocalPosition().x, 6.0f);
    Frames(2);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_FLOAT_EQ(body.GetTransform().LocalPosition().x, 10.0f);

    a.SetBool("Move", false);  // a transition of duration 0
    Frames(1);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.GetCurrentState().IsName("Idle"));
    EXPECT_FLOAT_EQ(body.GetTransform().LocalPosition().x, 2.0f);
}

TEST_F(AnimatorTransitions, AnyStateLeavesEveryStateButDoesNotRestartItsOwnTarget) {
    Animator& a = Animate("hero");
    a.SetBool("Move", true);
    // One frame starts the fade to Walk, four complete it and one runs in Walk alone.
    Frames(6);
    ASSERT_TRUE(a.GetCurrentState().IsName("Walk"));
    a.SetTrigger("Hit");
    Frames(1);
    EXPECT_TRUE(a.GetCurrentState().IsTag("Pain"));
    Frames(2);
    a.SetTrigger("Hit");
    // Entry left Hurt at 0 and three frames have passed since, so 3 x 0.125 = 0.375; a restart on
    // this frame would read 0.
    Frames(1);
    EXPECT_TRUE(a.GetCurrentState().IsName("Hurt"));
    EXPECT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 0.375f) << "not restarted";
}

TEST_F(AnimatorTransitions, ExitTimeBelowOneRecursOnEveryPassAndOnlyWhenCrossed) {
    Animator& a = Animate("exit");
    Frames(4);  // passes 0.5 with Go still false
    // 2.25 s is 18 frames; with the 4 before, 22 x 0.125 = 2.75. The exit points lie at 0.5, 1.5,
    // 2.5 and 3.5, so Go comes too late for the third.
    Seconds(2.25f);
    ASSERT_FLOAT_EQ(a.GetCurrentState().normalizedTime, 2.75f);
    a.SetBool("Go", true);
    Frames(5);  // 3.375: the third pass's exit point lies behind, the fourth's ahead
    EXPECT_TRUE(a.GetCurrentState().IsName("Wait"));
    Frames(1);
    EXPECT_TRUE(a.GetCurrentState().IsName("Done"));
}

TEST_F(AnimatorTransitions, ExitTimeOfOneOrMoreStaysOpenOnceReached) {
    Animator& early = Animate("exit");
    // With Go set from the start, the exit time alone holds the state back: 11 frames reach 1.375,
    // the twelfth 1.5.
    early.SetBool("Go", true);
    early.Play("Hold");
    Frames(11);
    EXPECT_TRUE(early.GetCurrentState().IsName("Hold")) << "1.375 is short of the exit time";
    Frames(1);
    EXPECT_TRUE(early.GetCurrentState().IsName("Done"));

    SceneObject& other = Character("Other");
    Animator& late = Animate("exit", &other);
    late.Play("Hold");
    // 20 frames take Hold well past its exit time before Go is set. It leaves on the next frame,
    // where an exit time below one would wait for the next pass.
    Seconds(2.5f);
    EXPECT_TRUE(late.GetCurrentState().IsName("Hold"));
    late.SetBool("Go", true);
    Frames(1);
    EXPECT_TRUE(late.GetCurrentState().IsName("Done"));
}

TEST_F(AnimatorTransitions, PlayJumpsToAStateAtANormalisedTimeDroppingAnyCrossFade) {
    Animator& a = Animate("hero");
    a.SetBool("Move", true);
    Frames(2);
    ASSERT_TRUE(a.IsInTransition());

    a.Play("PickLow", 0, 0.5f);
    EXPECT_FALSE(a.IsInTransition());
    AnimatorStateInfo s = a.GetCurrentState();
    EXPECT_TRUE(s.IsName("PickLow"));
    EXPECT_FLOAT_EQ(s.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(s.length, 1.0f);
    EXPECT_FALSE(s.loop);
    log->calls.clear();
    Frames(1);
    EXPECT_THAT(log->calls, ::testing::ElementsAre("pick"))
        << "an event at the start point fires, earlier ones do not";
    // Play started at 0.5 and one frame has run, so three more reach 0.625 + 0.375 = 1.
    Frames(3);
    EXPECT_TRUE(a.GetCurrentState().IsName("Idle")) << "exit time 1";
}

TEST_F(AnimatorTransitions, PlayOfAnUnknownStateWarnsOnceAndChangesNothing) {
    Animator& a = Animate("hero");
    log::Capture capture;
    a.Play("Dance");
    a.Play("Dance");
    a.Play("Dance", -1);
    Frames(1);
    EXPECT_TRUE(a.GetCurrentState().IsName("Idle"));
    EXPECT_EQ(capture.Count("no state \"Dance\""), 2u) << "once for layer 0, once for any layer";
    // Layer -1 looks for the state in any layer, and the jump shows without a frame in between.
    a.Play("Hurt", -1);
    EXPECT_TRUE(a.GetCurrentState().IsName("Hurt"));
}

// One set of parameter values and the name of the state they must lead to; "Start" means that no
// transition was taken.
struct ConditionCase {
    const char* name;
    float level;
    int count;
    bool flag;
    const char* expected;
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class AnimatorConditions : public AnimatorTest,
                           public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, PickTheFirstTransitionWhoseConditionsAllHold) {
    const ConditionCase& c = GetParam();
    Animator& a = Animate("conditions");
    a.SetFloat("Level", c.level);
    a.SetInteger("Count", c.count);
    a.SetBool("Flag", c.flag);
    Frames(1);
    EXPECT_EQ(a.GetCurrentState().name, c.expected);
}

// The values sit on the edges: 0.5 is not greater than the threshold while 0.6 is, and Flag alone
// turns a Count of 1 from "NotZero" to "Start". In the last case Level 0.6 and Count 3 each have a
// transition, and the one listed first is taken.
INSTANTIATE_TEST_SUITE_P(
    AnimatorTable, AnimatorConditions,
    ::testing::Values(ConditionCase{"FloatGreater", 0.6f, 0, false, "Above"},
                      ConditionCase{"FloatAtThresholdIsNotGreater", 0.5f, 0, false, "Start"},
                      ConditionCase{"FloatLess", -0.6f, 0, false, "Below"},
                      ConditionCase{"IntEquals", 0, 3, false, "Three"},
                      ConditionCase{"IntNotEqualsAndBoolFalse", 0, 1, false, "NotZero"},
                      ConditionCase{"OneConditionFailing", 0, 1, true, "Start"},
                      ConditionCase{"NoneHolds", 0, 0, false, "Start"},
                      ConditionCase{"FirstListedWins", 0.6f, 3, false, "Above"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vg::test
