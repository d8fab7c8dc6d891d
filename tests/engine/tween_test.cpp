/*
 * Checks the tween engine from single easing curves up to sequences and shakes, on a clock the
 * tests move by hand. Most tests share one fixture: Linear or the manager creates a tween on a
 * local float, Frames advances the fixture's clock and the manager together, and Note logs
 * callbacks with the time at which they fired, so a single list comparison covers order and
 * timing. Aliases of that fixture give each topic its own suite name. Frames last 0.25 s by
 * default, which binary floats hold exactly, so whole frames add up without rounding. Tables cover
 * the curves, loops, finishing, update modes and shakes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/tween/ease.hpp"
#include "engine/tween/shake.hpp"
#include "engine/tween/tween_manager.hpp"
#include "tests/support/param_names.hpp"

namespace vg {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Tolerance for values that come out of curve arithmetic. Where a tween has to land on its end
// value, the tests compare exactly instead.
constexpr float kEps = 1e-5f;

// A manager with its warnings captured, stepped with a fixed frame time.
class TweenTest : public ::testing::Test {
  protected:
    TweenTest() {
        // The handler gets a string_view, so the text is copied into a string to be inspected
        // after the call.
        manager.SetWarningHandler([this](std::string_view w) { warnings.emplace_back(w); });
    }

    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the manager does, so a callback fired by this update logs the
            // time at the end of the frame. The first default frame therefore logs 0.25, even for
            // something due at time 0.
            now += dt;
            // The same step goes to the scaled and the unscaled clock. Tests that need the two to
            // differ call Update directly.
            manager.Update(dt, dt);
        }
    }

    // A linear 0 -> end tween on `value`, the workhorse of the timing tests.
    TweenHandle Linear(float& value, float end, float duration) {
        // The getter and setter hold a reference, so the float has to outlive the updates that use
        // it. The ease is set explicitly because the default curve is OutQuad; a later SetEase on
        // the returned handle replaces it.
        return manager
            .To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Callbacks append "<what>@<time>" so that order and timing are checked together.
    TweenCallback Note(std::string what) {
        // Time() runs when the callback fires and not when Note is called, because the lambda
        // captures the fixture and reads its clock late.
        return [this, what] { log.push_back(what + "@" + Time()); };
    }
    std::string Time() const {
        char text[16];
        // Two decimals are enough to tell quarter-second frames apart, and snprintf cuts the text
        // off at the buffer size if the clock ever grew too long.
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(now));
        return text;
    }

    TweenManager manager;
    std::vector<std::string> warnings;
    std::vector<std::string> log;
    float now = 0.0f;
};

using TweenEaseInUse = TweenTest;
using TweenTiming = TweenTest;
using TweenLoopEdges = TweenTest;
using TweenSequence = TweenTest;
using TweenCallbacks = TweenTest;
using TweenTarget = TweenTest;
using TweenAliveCheck = TweenTest;
using TweenUpdateMode = TweenTest;
using TweenControl = TweenTest;
using TweenHandles = TweenTest;
using TweenShakeAxes = TweenTest;

// ---------------------------------------------------------------- easing

struct EaseCase {
    Ease ease;
    float t;
    float expected;
    // Left out in most rows, which gives the curve its default overshoot, amplitude and period.
    EaseShape shape{};
};

// "OutBack at 0.5", and the shape where it is not the usual one.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << EaseName(c.ease) << " at " << c.t;
    // Two rows are both OutBack at 0.5 and two are both OutElastic at 0.5, so the shape has to be
    // printed to tell them apart. Comparing floats exactly is fine here, since an untouched field
    // holds the very same default.
    const EaseShape usual;
    if (c.shape.overshoot != usual.overshoot) *os << " overshoot " << c.shape.overshoot;
    if (c.shape.amplitude != usual.amplitude) *os << " amplitude " << c.shape.amplitude;
    if (c.shape.period != usual.period) *os << " period " << c.shape.period;
}

class TweenEaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEaseTable, KnownPoint) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.shape), c.expected, kEps)
        << EaseName(c.ease) << " at " << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    TweenEaseMidpoints, TweenEaseTable,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
        EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
        EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
        EaseCase{Ease::OutBack, 0.5f, 0.875f, EaseShape{.overshoot = 0.0f}},
        EaseCase{Ease::InElastic, 0.5f, -0.015625f}, EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
        EaseCase{Ease::OutElastic, 0.5f, 0.96875f, EaseShape{.amplitude = 2.0f}},
        EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
        EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}),
    veldgrim::test::PrintedName{});

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Walks the enum by number, which relies on the curves being contiguous from 0 and on
    // InOutBounce being the last one. A curve added after it would not be covered until this bound
    // moves.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << EaseName(ease);
        // Time outside 0 to 1 is clamped to the nearer end, and a NaN counts as the start, so a
        // bad time cannot put a NaN into the animated value.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, std::nanf("")), 0.0f) << EaseName(ease);
    }
}

TEST_F(TweenEaseInUse, DefaultIsOutQuadAndCustomCurvesDriveTheValue) {
    float plain = 0.0f;
    float curved = 0.0f;
    manager.To([&] { return plain; }, [&](float v) { plain = v; }, 8.0f, 1.0f);
    manager.To([&] { return curved; }, [&](float v) { curved = v; }, 8.0f, 1.0f)
        .SetEase([](float t) { return t * t * t; });
    // Half of the 1 s duration: OutQuad gives 1 - 0.5^2 = 0.75 and so 6, the custom cube gives
    // 0.125 and so 1.
    Frames(2);
    EXPECT_NEAR(plain, 8.0f * 0.75f, kEps);
    EXPECT_NEAR(curved, 8.0f * 0.125f, kEps);
}

// ---------------------------------------------------------------- timing

TEST_F(TweenTiming, DelayThenDurationWithStartValueReadAfterTheDelay) {
    float value = 0.0f;
    TweenHandle tween = Linear(value, 10.0f, 1.0f)
                            .SetDelay(0.5f)
                            .OnStart(Note("start"))
                            .OnComplete(Note("complete"));
    Frames(1);
    value = 2.0f;  // changed during the delay: the tween must start from here
    // The delay ends exactly at 0.50 with no time left over, so OnStart fires and the start value
    // 2 is read, but the value has not moved yet. Two frames later it is halfway from 2 to 10,
    // which is 6.
    Frames(1);
    EXPECT_THAT(log, ElementsAre("start@0.50"));
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(2);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_THAT(log, ElementsAre("start@0.50", "complete@1.50"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, LeftoverOfTheDelayCountsTowardsTheTween) {
    float value = 0.0f;
    Linear(value, 10.0f, 1.0f).SetDelay(0.3f);
    // One frame of 0.5 s covers the 0.3 s delay and leaves 0.2 s for the tween, so 10 * 0.2 = 2.
    // Dropping the remainder would make tweens depend on the frame rate.
    Frames(1, 0.5f);
    EXPECT_NEAR(value, 2.0f, kEps);
}

TEST_F(TweenTiming, ZeroDurationCompletesOnTheFirstUpdateEvenWhenPaused) {
    float value = 1.0f;
    TweenHandle tween = Linear(value, 5.0f, 0.0f).OnComplete(Note("complete"));
    // No time passes at all, as in a paused game, yet a tween of zero length is already at its end
    // and has to complete. The fixture's clock is not moved either, hence the 0.00 in the log.
    manager.Update(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_THAT(log, ElementsAre("complete@0.00"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, ByAndFromForms) {
    float moved = 2.0f;
    float appearing = 4.0f;
    glm::vec3 position(1.0f, 1.0f, 1.0f);
    manager.By([&] { return moved; }, [&](float v) { moved = v; }, 3.0f, 1.0f);
    // From swaps the ends: it animates from the given 0 to the 4 the getter returned, and the
    // start value is written at once, even though the delay still has to run.
    manager.From([&] { return appearing; }, [&](float v) { appearing = v; }, 0.0f, 1.0f)
        .SetDelay(0.5f);
    manager.By([&] { return position; }, [&](glm::vec3 v) { position = v; },
               glm::vec3(1.0f, -2.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(appearing, 0.0f) << "a From tween shows its start value at once";
    // 1.5 s, enough for the 0.5 s delay plus the 1 s tween. By adds to the value found at the
    // start, so 2 + 3 = 5 and (1, 1, 1) + (1, -2, 0) = (2, -1, 1).
    Frames(6);
    EXPECT_FLOAT_EQ(moved, 5.0f);
    EXPECT_FLOAT_EQ(appearing, 4.0f);
    EXPECT_EQ(position, glm::vec3(2.0f, -1.0f, 1.0f));
}

TEST_F(TweenTiming, EveryValueTypeEndsExactlyOnItsEndValue) {
    float number = 0.1f;
    glm::vec2 point(0.3f, 0.7f);
    glm::vec3 place(0.1f, 0.2f, 0.3f);
    glm::vec4 colour(1.0f, 1.0f, 1.0f, 0.0f);
    manager.To([&] { return number; }, [&](float v) { number = v; }, 0.7f, 0.3f)
        .SetEase(Ease::OutBack);
    manager.To([&] { return point; }, [&](glm::vec2 v) { point = v; }, glm::vec2(-1.3f, 2.9f),
               0.3f);
    manager
        .To([&] { return place; }, [&](glm::vec3 v) { place = v; }, glm::vec3(0.7f, 0.9f, -0.1f),
            0.3f)
        .SetEase(Ease::InSine);
    manager
        .To([&] { return colour; }, [&](glm::vec4 v) { colour = v; },
            glm::vec4(0.8f, 0.8f, 0.8f, 0.6f), 0.3f)
        .SetEase(Ease::InOutElastic);
    // A full second for 0.3 s tweens, because three steps of 0.1 need not add up to exactly 0.3 in
    // floats. The comparisons below are exact, so a last value that carried interpolation rounding
    // would fail, even with curves that overshoot on the way.
    Frames(10, 0.1f);
    EXPECT_EQ(number, 0.7f);
    EXPECT_EQ(point, glm::vec2(-1.3f, 2.9f));
    EXPECT_EQ(place, glm::vec3(0.7f, 0.9f, -0.1f));
    EXPECT_EQ(colour, glm::vec4(0.8f, 0.8f, 0.8f, 0.6f));
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenTiming, ElapsedAndPercentage) {
    float value = 0.0f;
    TweenHandle tween = Linear(value, 1.0f, 1.0f).SetLoops(2).SetDelay(0.25f);
    // 0.75 s minus the 0.25 s delay is 0.5 s. That is a quarter of the 2 s that both loops take,
    // and half of the current loop, which is what passing false asks for.
    Frames(3);
    EXPECT_DOUBLE_EQ(tween.Elapsed(), 0.5);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.25f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(false), 0.5f);
    // Now 1.5 s into the loops: one loop is complete and the second is 0.5 s in. Duration counts
    // both loops but not the delay.
    Frames(4);
    EXPECT_DOUBLE_EQ(tween.Elapsed(false), 0.5);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_DOUBLE_EQ(tween.Duration(), 2.0);
}

TEST_F(TweenTiming, BadDurationsAreReportedAndTreatedAsZero) {
    float value = 0.0f;
    Linear(value, 3.0f, -1.0f);
    Linear(value, 3.0f, std::nanf("")).SetDelay(-2.0f);
    // A negative duration, a NaN duration and a negative delay each give a warning, in the order
    // of the calls, so the delay's warning is the third. Both tweens remain usable and finish
    // within the next frame.
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings[0], HasSubstr("duration"));
    EXPECT_THAT(warnings[2], HasSubstr("delay"));
    Frames(1);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

// ---------------------------------------------------------------- loops

struct LoopCase {
    std::string name;
    // Minus one means loop without end, as in the InfiniteKeepsGoing row.
    int loops;
    LoopType type;
    Ease ease;
    int frames;  // of 0.25 s, on a 0 -> 10 tween of 1 s
    float value;
    long long stepCompletes;
    // Whether the handle is still active after the frames have run; a tween that has finished its
    // last loop is not.
    bool active;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAndLoopCount) {
    const LoopCase& c = GetParam();
    float value = 0.0f;
    long long steps = 0;
    // The row's ease replaces the linear one set by Linear, and OnStepComplete counts loop ends,
    // including the last one.
    TweenHandle tween =
        Linear(value, 10.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
    Frames(c.frames);
    EXPECT_NEAR(value, c.value, kEps);
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(tween.IsActive(), c.active);
}

// Five frames are 1.25 s, a quarter into the second loop. Restart gives 2.5 there and a linear
// yoyo 10 - 2.5 = 7.5. An eased yoyo runs the same curve backwards: OutQuad at 0.75 is 0.9375, so
// 9.375, whereas easing the way back afresh would give 5.625. Incremental loops add up, so six
// frames are 10 + 5 = 15. Forty-one frames are 10.25 s, ten whole loops and a quarter.
INSTANTIATE_TEST_SUITE_P(
    TweenLoopTable, TweenLoops,
    ::testing::Values(
        LoopCase{"RestartMidSecondLoop", 2, LoopType::Restart, Ease::Linear, 5, 2.5f, 1, true},
        LoopCase{"RestartEnd", 2, LoopType::Restart, Ease::Linear, 8, 10.0f, 2, false},
        LoopCase{"YoyoMidSecondLoop", 2, LoopType::Yoyo, Ease::Linear, 5, 7.5f, 1, true},
        LoopCase{"YoyoMirrorsTheEase", 2, LoopType::Yoyo, Ease::OutQuad, 5, 9.375f, 1, true},
        LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, Ease::Linear, 8, 0.0f, 2, false},
        LoopCase{"YoyoOddEndsAtEnd", 3, LoopType::Yoyo, Ease::Linear, 12, 10.0f, 3, false},
        LoopCase{"IncrementalEnd", 3, LoopType::Incremental, Ease::Linear, 12, 30.0f, 3, false},
        LoopCase{"IncrementalMid", 3, LoopType::Incremental, Ease::Linear, 6, 15.0f, 1, true},
        LoopCase{"InfiniteKeepsGoing", -1, LoopType::Restart, Ease::Linear, 41, 2.5f, 10, true}),
    [](const auto& row) { return row.param.name; });

TEST_F(TweenLoopEdges, OnAZeroDurationTweenAllCompleteOnTheFirstUpdate) {
    float value = 0.0f;
    long long steps = 0;
    TweenHandle tween =
        Linear(value, 10.0f, 0.0f).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Frames(1);
    // An odd number of yoyo loops ends at the end value, as it would with a real duration, and
    // each of the three loops still reports its completion.
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLoopEdges, CompleteOnAnInfiniteTweenFinishesTheCurrentLoop) {
    float value = 0.0f;
    TweenHandle tween = Linear(value, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Frames(5);  // into the second, backward loop
    // An endless tween has no last loop to jump to, so Complete goes to the end of the loop in
    // progress. At 1.25 s that loop runs backwards, and its end is the start value 0.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

// ---------------------------------------------------------------- sequences

TEST_F(TweenSequence, AppendJoinInsertIntervalAndCallbacksRunInTimelineOrder) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    auto named = [&](float& v, float duration, const std::string& name) {
        return Linear(v, 1.0f, duration)
            .OnStart(Note(name + " start"))
            .OnComplete(Note(name + " done"));
    };
    // The timeline this builds: A runs 0 to 1, B joins A at 0 and ends at 0.5, the interval lasts
    // until 1.5, c1 sits at 1.5 and C runs 1.5 to 2. Insert and InsertCallback place D at 0.25 and
    // c2 at 1.75 without moving the end, so the duration stays 2.
    SequenceHandle sequence = manager.CreateSequence();
    sequence.AppendCallback(Note("c0"))
        .Append(named(a, 1.0f, "A"))
        .Join(named(b, 0.5f, "B"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("c1"))
        .Append(named(c, 0.5f, "C"))
        .Insert(0.25f, named(d, 0.25f, "D"))
        .InsertCallback(1.75f, Note("c2"))
        .OnComplete(Note("sequence done"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.0);
    Frames(8);
    // c0, A and B are due at 0 but are logged at 0.25, the end of the first frame. Where several
    // things fall on the same moment, as with c1 and C at 1.50, the log follows the order in which
    // they were added.
    EXPECT_THAT(log, ElementsAre("c0@0.25", "A start@0.25", "B start@0.25", "D start@0.25",
                                 "B done@0.50", "D done@0.50", "A done@1.00", "c1@1.50",
                                 "C start@1.50", "c2@1.75", "C done@2.00", "sequence done@2.00"));
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(TweenSequence, TweensReadTheirStartValueWhenReached) {
    float value = 0.0f;
    SequenceHandle sequence = manager.CreateSequence();
    // Both tweens drive the same float, so the second has to read its start when the first has
    // finished. At 1.5 s it is halfway from 10 to 20, which is 15; a start read while building
    // would be 0 and give 10.
    sequence.Append(Linear(value, 10.0f, 1.0f)).Append(Linear(value, 20.0f, 1.0f));
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 15.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 20.0f);
}

TEST_F(TweenSequence, NestedSequenceAndDelayedChild) {
    float x = 0.0f;
    SequenceHandle inner = manager.CreateSequence();
    inner.AppendCallback(Note("inner")).Append(Linear(x, 4.0f, 0.5f).SetDelay(0.25f));
    SequenceHandle outer = manager.CreateSequence();
    outer.AppendInterval(0.25f).Append(inner).AppendCallback(Note("outer end"));
    // The child's delay counts towards the length: 0.25 + 0.5 makes the inner sequence 0.75, and
    // the leading interval brings the outer one to 1.
    EXPECT_DOUBLE_EQ(outer.Duration(), 1.0);
    // At 0.5 s the inner sequence is 0.25 s in, where the child's delay has just run out, so x has
    // not moved yet.
    Frames(2);
    EXPECT_FLOAT_EQ(x, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 2.0f);
    Frames(1);
    EXPECT_THAT(log, ElementsAre("inner@0.25", "outer end@1.00"));
    EXPECT_FLOAT_EQ(x, 4.0f);
}

TEST_F(TweenSequence, LoopsReplayCallbacksOnRestartAndReturnOnYoyo) {
    float restart = 0.0f;
    float yoyo = 0.0f;
    int restartCalls = 0;
    int yoyoCalls = 0;
    manager.CreateSequence()
        .AppendCallback([&] { ++restartCalls; })
        .Append(Linear(restart, 1.0f, 0.5f))
        .AppendCallback([&] { ++restartCalls; })
        .SetLoops(3);
    manager.CreateSequence()
        .AppendCallback([&] { ++yoyoCalls; })
        .Append(Linear(yoyo, 1.0f, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    // After 0.75 s both sequences are halfway through their second pass, one going forwards again
    // and the other backwards, so both values are 0.5.
    Frames(3);
    EXPECT_FLOAT_EQ(restart, 0.5f);
    EXPECT_FLOAT_EQ(yoyo, 0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(restart, 1.0f);
    EXPECT_FLOAT_EQ(yoyo, 0.0f);
    // Two callbacks in each of three passes make six, while the yoyo's single callback runs on the
    // forward pass alone.
    EXPECT_EQ(restartCalls, 6);
    EXPECT_EQ(yoyoCalls, 1) << "the backward half of a yoyo does not fire callbacks";
}

TEST_F(TweenSequence, RefusesEditsOnceItPlayedAndTweensThatAlreadyPlayed) {
    float value = 0.0f;
    TweenHandle running = Linear(value, 1.0f, 1.0f);
    SequenceHandle sequence = manager.CreateSequence();
    TweenHandle child = Linear(value, 2.0f, 1.0f);
    sequence.Append(child);
    Frames(1);
    // The sequence has been played for a frame, so the edit is refused with a warning and its
    // duration stays at 1.
    sequence.Append(Linear(value, 3.0f, 1.0f));
    EXPECT_THAT(warnings.back(), HasSubstr("already played"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);

    SequenceHandle other = manager.CreateSequence();
    other.Append(running);
    EXPECT_THAT(warnings.back(), HasSubstr("already played"));
    // This child has also played by now, but the warning expected is the one about belonging to a
    // sequence.
    other.Append(child);
    EXPECT_THAT(warnings.back(), HasSubstr("already in a sequence"));
    // Appending a sequence to itself would make a cycle, so it is refused like the others and the
    // duration remains 0.
    other.Append(other);
    EXPECT_THAT(warnings.back(), HasSubstr("itself"));
    EXPECT_DOUBLE_EQ(other.Duration(), 0.0);
}

TEST_F(TweenSequence, NestedHandlesReadTheSequenceButCannotControlIt) {
    float value = 0.0f;
    SequenceHandle sequence = manager.CreateSequence();
    TweenHandle child = Linear(value, 1.0f, 1.0f);
    sequence.Append(child);
    Frames(1);
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.IsPlaying());
    // A nested tween is moved by its sequence, so Kill and Pause through its own handle only warn.
    // Its IsPlaying and IsActive follow the state of the sequence, as the lines below show.
    child.Kill();
    child.Pause();
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(child.IsPlaying());
    sequence.Pause();
    EXPECT_FALSE(child.IsPlaying());
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
    Frames(1);
    // One quarter of the way from the single frame before the sequence was killed; the later frame
    // must not move it.
    EXPECT_FLOAT_EQ(value, 0.25f);
}

// ---------------------------------------------------------------- callbacks

TEST_F(TweenCallbacks, FireInOrderForALoopingTween) {
    float value = 0.0f;
    Linear(value, 1.0f, 0.5f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // Four frames are two loops of 0.5 s. Within a frame the order is update, step, complete,
    // kill, and OnStart fires once and not again for the second loop.
    Frames(4);
    EXPECT_THAT(log,
                ElementsAre("start@0.25", "update@0.25", "update@0.50", "step@0.50", "update@0.75",
                            "update@1.00", "step@1.00", "complete@1.00", "kill@1.00"));
}

TEST_F(TweenCallbacks, KillFromOwnUpdateStopsEverythingButTheKillCallback) {
    float value = 0.0f;
    int setterCalls = 0;
    int updates = 0;
    // Declared before it is assigned, because the OnUpdate lambda refers to the handle while the
    // tween is still being built.
    TweenHandle tween;
    tween = manager
                .To([&] { return value; },
                    [&](float v) {
                        value = v;
                        ++setterCalls;
                    },
                    1.0f, 1.0f)
                .OnUpdate([&] {
                    if (++updates == 2) tween.Kill();
                })
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
    Frames(6);
    EXPECT_EQ(updates, 2);
    // The setter runs before OnUpdate, so the second value is still written when the callback
    // kills the tween, and nothing is written afterwards.
    EXPECT_EQ(setterCalls, 2);
    EXPECT_THAT(log, ElementsAre("kill@0.50"));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenCallbacks, KillingOtherTweensTakesEffectWithinTheSameUpdate) {
    float before = 0.0f, killer = 0.0f, after = 0.0f;
    TweenHandle first = Linear(before, 1.0f, 1.0f);
    TweenHandle last;
    // Tweens are updated in the order they were made, with this one between first and last. When
    // it completes, first has already moved in this update and last has not, although both are
    // killed by the same callback.
    Linear(killer, 1.0f, 0.25f).OnComplete([&] {
        first.Kill();
        last.Kill();
    });
    last = Linear(after, 1.0f, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(before, 0.25f) << "updated before the kill";
    EXPECT_FLOAT_EQ(after, 0.0f) << "killed before its turn in the same update";
    Frames(2);
    EXPECT_FLOAT_EQ(before, 0.25f);
    EXPECT_FLOAT_EQ(after, 0.0f);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenCallbacks, CreatingAndKillingManyTweensDuringAnUpdate) {
    // Sized once and never resized, so the references that the spawned tweens hold stay valid.
    std::vector<float> values(200, 0.0f);
    int spawned = 0;
    float trigger = 0.0f;
    Linear(trigger, 1.0f, 0.25f).OnComplete([&] {
        for (float& v : values) {
            Linear(v, 1.0f, 0.5f).OnStart([&] { ++spawned; });
        }
        // Called from within an update, while the 200 tweens just made have not run yet. The 100
        // tweens created after it have to survive, so the kill may not reach beyond what exists at
        // the time of the call.
        manager.KillAll();  // kills the spawned ones too; none may ever start
        for (std::size_t i = 0; i < values.size(); i += 2)
            Linear(values[i], 2.0f, 0.5f);
    });
    Frames(1);
    EXPECT_EQ(values[0], 0.0f) << "tweens made during an update start in the next one";
    // The replacement tweens last 0.5 s, so two frames finish those on the even indices at 2,
    // while the odd ones stay at 0.
    Frames(2);
    EXPECT_EQ(spawned, 0);
    EXPECT_FLOAT_EQ(values[0], 2.0f);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenCallbacks, KillingASequenceFromItsCallbackStopsItsLaterParts) {
    float value = 0.0f;
    SequenceHandle sequence = manager.CreateSequence();
    sequence.Append(Linear(value, 1.0f, 0.5f))
        .AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Note("never"))
        .Append(Linear(value, 5.0f, 0.5f).OnStart(Note("never start")));
    Frames(4);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenCallbacks, CompleteOrRestartFromInsideOwnCallbacks) {
    float completed = 0.0f;
    float replayed = 0.0f;
    int completions = 0;
    int replays = 0;
    TweenHandle a;
    // Completes itself from inside its first update. It has to reach its end value and report
    // completion once, not a second time when the interrupted update carries on.
    a = Linear(completed, 4.0f, 1.0f).OnUpdate([&] { a.Complete(); }).OnComplete([&] {
        ++completions;
    });
    TweenHandle b;
    // Restarts itself twice out of its own completion, so a tween that has just ended must not be
    // removed until its callback had the chance to revive it. The three runs end at 0.5, 1.0 and
    // 1.5 s.
    b = Linear(replayed, 1.0f, 0.5f).OnComplete([&] {
        if (++replays < 3) b.Restart();
    });
    Frames(1);
    EXPECT_FLOAT_EQ(completed, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(a.IsActive());
    Frames(3);
    EXPECT_EQ(replays, 2) << "a tween restarted from its completion stays alive";
    EXPECT_TRUE(b.IsActive());
    Frames(2);
    EXPECT_EQ(replays, 3);
    EXPECT_FALSE(b.IsActive());
}

struct FinishCase {
    std::string name;
    bool kill;
    // Passed to Complete; a row that kills has no use for it, as Kill(true) takes no such choice.
    bool withCallbacks;
    std::vector<std::string> expected;
};

void PrintTo(const FinishCase& c, std::ostream* os) { *os << c.name; }

class TweenFinish : public TweenTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(TweenFinish, JumpsToTheEnd) {
    const FinishCase& c = GetParam();
    float value = 0.0f;
    TweenHandle tween = Linear(value, 6.0f, 1.0f)
                            .SetDelay(1.0f)
                            .OnStart(Note("start"))
                            .OnComplete(Note("complete"))
                            .OnKill(Note("kill"));
    // Only 0.25 s of the 1 s delay has passed, so the tween has not started when it is told to
    // finish. It still has to fire its start callback before completing, and the silent form
    // leaves out both but keeps the kill callback.
    Frames(1);
    if (c.kill) {
        tween.Kill(true);
    } else {
        tween.Complete(c.withCallbacks);
    }
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(tween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    TweenFinishTable, TweenFinish,
    ::testing::Values(
        FinishCase{
            "CompleteWithCallbacks", false, true, {"start@0.25", "complete@0.25", "kill@0.25"}},
        FinishCase{"CompleteSilently", false, false, {"kill@0.25"}},
        FinishCase{"KillCompleting", true, true, {"start@0.25", "complete@0.25", "kill@0.25"}}),
    [](const auto& row) { return row.param.name; });

// ---------------------------------------------------------------- targets and ids

TEST_F(TweenTarget, KillCompletePauseAndQueryTouchOnlyThatTarget) {
    struct Thing {
        float x = 0.0f;
        float y = 0.0f;
    } a, b;
    auto move = [&](float& v, const Thing& owner) {
        return Linear(v, 1.0f, 1.0f).SetTarget(&owner);
    };
    move(a.x, a);
    move(a.y, a);
    move(b.x, b);
    TweenHandle by = move(b.y, b);
    Frames(1);
    EXPECT_TRUE(manager.IsTweeningTarget(&a));
    // Each ByTarget call returns the number of tweens it affected, here the two that move b.
    EXPECT_EQ(manager.PauseByTarget(&b), 2);
    // With true, only tweens that are playing count, so the paused ones of b are left out; without
    // it they still count as tweening.
    EXPECT_FALSE(manager.IsTweeningTarget(&b, true));
    EXPECT_TRUE(manager.IsTweeningTarget(&b));
    Frames(1);
    EXPECT_FLOAT_EQ(b.x, 0.25f);
    EXPECT_EQ(manager.KillByTarget(&a), 2);
    EXPECT_FALSE(manager.IsTweeningTarget(&a));
    EXPECT_EQ(manager.PlayByTarget(&b), 2);
    // b gained its second quarter after being resumed, while a.x keeps the 0.5 it had when its
    // tweens were killed.
    Frames(1);
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    EXPECT_FLOAT_EQ(b.x, 0.5f);
    EXPECT_EQ(manager.CompleteByTarget(&b), 2);
    EXPECT_FLOAT_EQ(b.y, 1.0f);
    EXPECT_FALSE(by.IsActive());
    // The completed tweens have already gone, so there is nothing left to kill.
    EXPECT_EQ(manager.KillByTarget(&b), 0);
    float untargeted = 0.0f;
    Linear(untargeted, 1.0f, 1.0f);
    EXPECT_EQ(manager.KillByTarget(nullptr), 0)
        << "a missing target must not hit untargeted tweens";
    EXPECT_FALSE(manager.IsTweeningTarget(nullptr));
    EXPECT_EQ(manager.ActiveCount(), 1u);
}

TEST_F(TweenTarget, IdsByNameAndNumber) {
    float fade = 0.0f, slide = 0.0f, spin = 0.0f, plain = 0.0f;
    Linear(fade, 1.0f, 1.0f).SetId("fade");
    Linear(slide, 1.0f, 1.0f).SetId(7);
    // The text "7" and the number 7 are different ids: pausing by number leaves this tween
    // running, and killing by text leaves the other one alone.
    Linear(spin, 1.0f, 1.0f).SetId("7");
    Linear(plain, 1.0f, 1.0f);
    EXPECT_EQ(manager.KillById(TweenId{}), 0) << "no id matches nothing, not the untagged";
    EXPECT_EQ(manager.PauseById(7), 1);
    EXPECT_EQ(manager.CompleteById("fade"), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(fade, 1.0f);
    EXPECT_FLOAT_EQ(slide, 0.0f);
    EXPECT_FLOAT_EQ(spin, 0.25f);
    EXPECT_EQ(manager.KillById("7"), 1);
    EXPECT_EQ(manager.PlayById(7), 1);
    // Of the four tweens, fade was completed and spin was killed, which leaves slide and plain.
    EXPECT_EQ(manager.ActiveCount(), 2u);
}

TEST_F(TweenTarget, OfANestedTweenIsNotTopLevel) {
    float value = 0.0f;
    const int owner = 0;
    SequenceHandle sequence = manager.CreateSequence();
    sequence.Append(Linear(value, 1.0f, 1.0f).SetTarget(&owner));
    // Lookups by target see top-level tweens, and a nested one belongs to its sequence. Once the
    // sequence itself carries the target, it is found and counted as one.
    EXPECT_FALSE(manager.IsTweeningTarget(&owner));
    EXPECT_EQ(manager.KillByTarget(&owner), 0);
    sequence.SetTarget(&owner);
    EXPECT_EQ(manager.KillByTarget(&owner), 1);
}

// ---------------------------------------------------------------- alive check

TEST_F(TweenAliveCheck, FailureKillsWithoutSetterOrCallbacks) {
    // Shared with the check by copy, so the lambda sees the flag change and the flag lives as long
    // as either holder.
    auto alive = std::make_shared<bool>(true);
    float value = 0.0f;
    int setterCalls = 0;
    const int owner = 0;
    TweenHandle tween = manager
                            .To([&] { return value; },
                                [&](float v) {
                                    value = v;
                                    ++setterCalls;
                                },
                                1.0f, 1.0f)
                            .SetTarget(&owner)
                            .SetAliveCheck([alive] { return *alive; })
                            .OnComplete(Note("complete"))
                            .OnKill(Note("kill"))
                            .OnUpdate(Note("update"));
    Frames(1);
    *alive = false;
    EXPECT_EQ(setterCalls, 1);
    manager.CompleteByTarget(&owner);  // tries to jump it to the end: must not touch it
    Frames(4);
    EXPECT_EQ(setterCalls, 1);
    // A failed check ends the tween as if its object were gone: no setter, no complete and not
    // even the kill callback, since any of them might touch the dead object.
    EXPECT_THAT(log, ElementsAre("update@0.25"));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenAliveCheck, InsideASequenceSilencesOnlyThatTween) {
    bool firstAlive = true;
    float first = 0.0f, second = 0.0f;
    SequenceHandle sequence = manager.CreateSequence();
    sequence.Append(Linear(first, 1.0f, 0.5f).SetAliveCheck([&] { return firstAlive; }))
        .Append(Linear(second, 1.0f, 0.5f))
        .OnComplete(Note("done"));
    Frames(1);
    firstAlive = false;
    first = -1.0f;  // the dead object's memory: must stay untouched
    // The silenced tween still takes up its 0.5 s in the sequence, so the second one runs at its
    // usual time and the sequence is done at 1.00.
    Frames(3);
    EXPECT_FLOAT_EQ(first, -1.0f);
    EXPECT_FLOAT_EQ(second, 1.0f);
    EXPECT_THAT(log, ElementsAre("done@1.00"));
}

// ---------------------------------------------------------------- update modes

struct ModeCase {
    std::string name;
    UpdateMode mode;
    float afterUpdate;  // Update(scaled 0, unscaled 0.5) on a 0 -> 10 linear tween of 1 s
    float afterManual;  // then ManualUpdate(0.25)
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class TweenUpdateModes : public TweenTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TweenUpdateModes, TakeTheirOwnClock) {
    const ModeCase& c = GetParam();
    float value = 0.0f;
    Linear(value, 10.0f, 1.0f).SetUpdate(c.mode);
    // Scaled time stands still while 0.5 s of unscaled time pass, as in a paused game, so of the
    // three modes just the unscaled tween moves, to 5.
    manager.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(value, c.afterUpdate);
    manager.ManualUpdate(0.25f);
    EXPECT_FLOAT_EQ(value, c.afterManual);
}

INSTANTIATE_TEST_SUITE_P(TweenUpdateModeTable, TweenUpdateModes,
                         ::testing::Values(ModeCase{"Scaled", UpdateMode::Scaled, 0.0f, 0.0f},
                                           ModeCase{"Unscaled", UpdateMode::Unscaled, 5.0f, 5.0f},
                                           ModeCase{"Manual", UpdateMode::Manual, 0.0f, 2.5f}),
                         [](const auto& row) { return row.param.name; });

TEST_F(TweenUpdateMode, ManualMovesOnlyByStepAndGotoAndTimeScaleAppliesToAll) {
    float manual = 0.0f;
    float fast = 0.0f;
    TweenHandle stepped = Linear(manual, 10.0f, 1.0f).SetUpdate(UpdateMode::Manual).SetDelay(0.25f);
    Linear(fast, 10.0f, 1.0f).SetTimeScale(2.0f).SetDelay(0.5f);
    // With time scale 2 the 0.5 s that pass count as 1 s, of which the delay takes 0.5 and the
    // tween the other half, giving 5. The manual tween ignores Update altogether.
    Frames(2);
    EXPECT_FLOAT_EQ(manual, 0.0f);
    EXPECT_FLOAT_EQ(fast, 5.0f) << "the delay runs twice as fast too";
    // Step goes through the delay as well: 0.25 s of it are used up there and the remaining 0.25 s
    // move the value to 2.5. Goto counts from the end of the delay, so 0.75 is 7.5.
    stepped.Step(0.5f);
    EXPECT_FLOAT_EQ(manual, 2.5f);
    stepped.Goto(0.75f);
    EXPECT_FLOAT_EQ(manual, 7.5f);
    // The time scale applies to Step too: half of 0.5 s is the 0.25 s still missing, which
    // finishes the tween.
    stepped.SetTimeScale(0.5f).Step(0.5f);
    EXPECT_FLOAT_EQ(manual, 10.0f);
    EXPECT_FALSE(stepped.IsActive());
}

// ---------------------------------------------------------------- control

TEST_F(TweenControl, PauseGotoRestartAndRewind) {
    float value = 0.0f;
    TweenHandle tween = Linear(value, 10.0f, 1.0f)
                            .SetDelay(0.5f)
                            .SetAutoKill(false)
                            .OnUpdate(Note("update"))
                            .OnComplete(Note("complete"));
    // 0.75 s, with the first 0.5 s spent on the delay, so the value is a quarter of the way along.
    Frames(3);
    EXPECT_FLOAT_EQ(value, 2.5f);
    tween.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    // A paused tween can still be moved by Goto. Going forwards fires OnUpdate, which is the entry
    // at 1.25 in the log below.
    tween.Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween.Goto(0.25f);  // backwards: silent
    EXPECT_THAT(log, ElementsAre("update@0.50", "update@0.75", "update@1.25"));
    tween.Play();
    // Resumes from 0.25 s, where the backward Goto left it, so three frames are exactly what is
    // needed to finish.
    Frames(3);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.IsActive()) << "auto-kill is off";
    EXPECT_TRUE(tween.IsComplete());
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(value, 0.0f) << "rewound tweens stay paused";
    tween.Restart(false);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.5f) << "restart without the delay";
    EXPECT_EQ(log.back(), "update@3.25");
}

TEST_F(TweenControl, RestartingASequenceReplaysItFromTheStart) {
    float value = 0.0f;
    int starts = 0;
    SequenceHandle sequence = manager.CreateSequence();
    sequence.AppendCallback([&] { ++starts; })
        .Append(Linear(value, 1.0f, 0.5f))
        .Append(Linear(value, 3.0f, 0.5f))
        .SetAutoKill(false);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 2.0f);
    sequence.Restart();
    // Both tweens write the same float, so the second has to be put back to 1 before the first is
    // put back to 0. Undoing them in forward order would leave 1 here.
    EXPECT_FLOAT_EQ(value, 0.0f) << "every tween back at the start it read";
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Once for the first play and once more after the restart.
    EXPECT_EQ(starts, 2);
}

// ---------------------------------------------------------------- handles

TEST_F(TweenHandles, OfAFinishedOrKilledTweenReadsInactiveAndIgnoresCalls) {
    float value = 0.0f;
    TweenHandle finished = Linear(value, 1.0f, 0.25f);
    TweenHandle killed = Linear(value, 1.0f, 1.0f);
    killed.Kill();
    EXPECT_FALSE(killed.IsActive()) << "inactive at once, not at the next update";
    Frames(1);
    for (TweenHandle* handle : {&finished, &killed}) {
        EXPECT_FALSE(handle->IsActive());
        EXPECT_FALSE(handle->IsPlaying());
        EXPECT_EQ(handle->Elapsed(), 0.0);
        // Each call on a dead handle returns it for chaining without effect, so Restart does not
        // revive the tween and the late callback is never attached.
        handle->OnComplete(Note("late")).Restart().Goto(0.5f);
        handle->Complete();
    }
    Frames(2);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FLOAT_EQ(value, 1.0f);
    // A default handle, which has never been tied to a tween, answers in the same way.
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenHandles, OutlivesItsManager) {
    TweenHandle handle;
    float value = 0.0f;
    {
        // Destroyed at the end of this block while its tween is still running. The handle has to
        // notice that and turn the calls below into no-ops, without reaching into the manager's
        // memory.
        TweenManager local;
        handle = local.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    handle.Kill();
    handle.Step(1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

// ---------------------------------------------------------------- shakes

struct ShakeCase {
    std::string name;
    // Chooses between ShakeRotation and ShakePosition; the checks are the same for both.
    bool rotation;
    glm::vec3 strength;
    ShakeOptions options;
};

void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }

class TweenShake : public TweenTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(TweenShake, StaysWithinStrengthAndEndsAtTheStart) {
    const ShakeCase& c = GetParam();
    // These fractions are exact in binary, so adding a whole-number offset and taking the start
    // away again is exact too, which the snapping comparison needs.
    const glm::vec3 start(2.5f, -1.25f, 0.75f);
    glm::vec3 value = start;
    // A fixed seed makes each run of a row shake in the same way, so the lower bound at the end
    // cannot fail by chance.
    std::mt19937 random(1234);
    auto get = [&] { return value; };
    auto set = [&](glm::vec3 v) { value = v; };
    TweenHandle shake = c.rotation
                            ? manager.ShakeRotation(get, set, 1.0f, c.strength, random, c.options)
                            : manager.ShakePosition(get, set, 1.0f, c.strength, random, c.options);
    glm::vec3 reach(0.0f);
    for (int frame = 0; frame < 60 && shake.IsActive(); ++frame) {
        Frames(1, 1.0f / 60.0f);
        const glm::vec3 offset = glm::abs(value - start);
        for (int axis = 0; axis < 3; ++axis) {
            // Checked for each axis by itself, so an axis with zero strength may not move beyond
            // the tolerance.
            EXPECT_LE(offset[axis], c.strength[axis] + kEps) << "axis " << axis;
        }
        reach = glm::max(reach, offset);
        if (c.options.snapping) {
            EXPECT_EQ(glm::round(value - start), value - start);
        }
    }
    // Sixty steps of 1/60 s may add up to slightly less than 1 s in floats, so one more frame
    // makes sure the shake is over.
    Frames(1);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(value, start);
    // reach holds the largest offset seen on each axis. Without this bound a shake that never
    // moved would pass the other checks.
    EXPECT_GT(glm::length(reach), 0.3f * glm::length(c.strength)) << "it must actually shake";
}

INSTANTIATE_TEST_SUITE_P(
    TweenShakeTable, TweenShake,
    ::testing::Values(ShakeCase{"Position", false, glm::vec3(0.085f, 0.085f, 0.0f), {}},
                      ShakeCase{
                          "PositionAllAxesNoFade", false, glm::vec3(1.0f, 2.0f, 0.5f),
                          ShakeOptions{.vibrato = 20, .randomness = 180.0f, .fadeOut = false}},
                      ShakeCase{"PositionSnapped", false, glm::vec3(4.0f, 4.0f, 0.0f),
                                ShakeOptions{.snapping = true}},
                      ShakeCase{"Rotation", true, glm::vec3(0.0f, 0.0f, 15.0f),
                                ShakeOptions{.vibrato = 5, .randomness = 0.0f}}),
    [](const auto& row) { return row.param.name; });

TEST_F(TweenShakeAxes, FloatStrengthPicksThePlaneForPositionAndTheViewAxisForRotation) {
    glm::vec3 position(0.0f);
    glm::vec3 rotation(0.0f);
    bool positionLeftPlane = false;
    bool rotationLeftAxis = false;
    std::mt19937 random(7);
    // Strength is a single float here, which for a position means x and y with z left alone, and
    // for a rotation means z alone.
    manager.ShakePosition([&] { return position; }, [&](glm::vec3 v) { position = v; }, 0.5f, 1.0f,
                          random);
    manager.ShakeRotation([&] { return rotation; }, [&](glm::vec3 v) { rotation = v; }, 0.5f, 30.0f,
                          random);
    bool positionMoved = false;
    bool rotationMoved = false;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1, 1.0f / 60.0f);
        // The flags stay set once they are true, so a single stray frame is enough to be noticed
        // after the loop, as is a single frame of real movement.
        positionLeftPlane = positionLeftPlane || position.z != 0.0f;
        rotationLeftAxis = rotationLeftAxis || rotation.x != 0.0f || rotation.y != 0.0f;
        positionMoved = positionMoved || position.x != 0.0f;
        rotationMoved = rotationMoved || rotation.z != 0.0f;
    }
    EXPECT_FALSE(positionLeftPlane);
    EXPECT_FALSE(rotationLeftAxis);
    EXPECT_TRUE(positionMoved);
    EXPECT_TRUE(rotationMoved);
}

TEST(TweenShakeOffsets, SameSeedSameShakeAndFadeOutShrinksThem) {
    const glm::vec3 strength(2.0f, 2.0f, 0.0f);
    std::mt19937 first(99), second(99), other(100);
    const auto offsets = MakeShakeOffsets(0.75f, strength, {}, first);
    // 10 * 0.75 = 7.5, which has to come out as 8 offsets.
    EXPECT_EQ(offsets.size(), 8u) << "vibrato 10 over 0.75 s";
    EXPECT_EQ(offsets, MakeShakeOffsets(0.75f, strength, {}, second));
    EXPECT_NE(offsets, MakeShakeOffsets(0.75f, strength, {}, other));
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        // Fading is on by default, and each offset has to be strictly shorter than the one before
        // it.
        EXPECT_LT(glm::length(offsets[i]), glm::length(offsets[i - 1]));
    }
    // A fresh generator with the same seed, because first has already been advanced by the offsets
    // made above.
    std::mt19937 again(99);
    for (const glm::vec3& offset :
         MakeShakeOffsets(0.75f, strength, ShakeOptions{.fadeOut = false}, again)) {
        // Without fading each offset keeps the full length. Strength (2, 2, 0) gives 2 and not
        // 2.83, so the offsets lie on a circle of radius 2 and do not reach for the corners of a
        // square.
        EXPECT_NEAR(glm::length(offset), 2.0f, kEps);
    }
}

}  // namespace
}  // namespace vg
