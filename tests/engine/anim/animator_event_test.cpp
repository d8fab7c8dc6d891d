/*
 * Checks which animation events fire, in what order and how often, by reading the names that
 * AnimEventLog records. Cases cover looping, frames longer than a pass, reverse play, arguments,
 * an unknown method and a handler that changes the state.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "anim_test_support.hpp"
#include "engine/core/log.hpp"

namespace vg::test {
namespace {

using ::testing::ElementsAre;

class AnimatorEvents : public AnimatorTest {};

TEST_F(AnimatorEvents, FireInOrderOncePerPassIncludingTheStartOfEachLoop) {
    Animate("events");
    Seconds(2.125f);
    EXPECT_THAT(log->calls, ElementsAre("start", "a", "b", "start", "a", "b", "start"));
}

TEST_F(AnimatorEvents, BigFramesFireEveryEventPassedInOrderAcrossLoopWraps) {
    Animator& a = Animate("events");
    a.Speed = 10;
    world.Step(0.25f);  // 2.5 s of the one-second loop in one frame
    EXPECT_THAT(log->calls, ElementsAre("start", "a", "b", "start", "a", "b", "start", "a"));
    log->calls.clear();
    // The frame before ended at 2.5 and had fired "a", so this one begins with "b". It ends
    // exactly on 5.0 and includes that pass's "start": a frame covers its end point but does not
    // repeat the point it began from.
    world.Step(0.25f);  // 2.5 to 5.0
    EXPECT_THAT(log->calls, ElementsAre("b", "start", "a", "b", "start", "a", "b", "start"));
}

TEST_F(AnimatorEvents, PlayingBackwardsFiresThemInReverseAcrossTheWrap) {
    Animator& a = Animate("events");
    a.Play("Loop", 0, 0.5f);
    a.Speed = -1;
    // Time goes below zero here, where the pass is entered from its end, so "b" follows "start".
    Seconds(1);  // 0.5 back to -0.5
    EXPECT_THAT(log->calls, ElementsAre("a", "start", "b"));
}

TEST_F(AnimatorEvents, PassTheirArgumentToTheNamedMethod) {
    Animator& a = Animate("events");
    a.Play("Args");
    Seconds(0.5f);
    // Each event reaches a method with a different parameter list: none, int, float and string.
    // The six decimals come from std::to_string.
    EXPECT_THAT(log->calls, ElementsAre("ping", "int:7", "float:0.500000", "text"));
}

TEST_F(AnimatorEvents, NamingAMethodNoComponentHasIsOneErrorNamingControllerStateAndMethod) {
    Animator& a = Animate("events");
    a.Play("Missing");
    log::Capture capture;
    Seconds(3);  // six passes of the half-second loop
    size_t errors = 0;
    for (const auto& line : capture.Lines())
        if (line.level == log::Level::Error) {
            ++errors;
            EXPECT_THAT(line.text, ::testing::HasSubstr("'events'"));
            EXPECT_THAT(line.text, ::testing::HasSubstr("state 'Missing'"));
            EXPECT_THAT(line.text, ::testing::HasSubstr("'NoSuchMethod'"));
        }
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(std::count(log->calls.begin(), log->calls.end(), "ping"), 6)
        << "the clip's other events still run";
}

TEST_F(AnimatorEvents, PlayFromAnEventDropsTheRestOfTheOldPass) {
    Animator& a = Animate("events");
    a.Play("Jumpy");
    // The handler calls Play while events are being delivered. The new state's "start" is not
    // fired in that frame but waits for the next one.
    Seconds(0.25f);
    EXPECT_THAT(log->calls, ElementsAre("play"));
    EXPECT_TRUE(a.GetCurrentState().IsName("Loop"));
    Frames(1);
    EXPECT_THAT(log->calls, ElementsAre("play", "start"));
}

}  // namespace
}  // namespace vg::test
