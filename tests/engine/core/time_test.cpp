/*
 * Checks how a world's clock turns raw frame time into game time. The parameterised part steps a
 * fresh World once per case and compares the scaled and raw deltas. The other part counts a
 * probe's fixed updates over small frames, first running and then paused, clearing the shared call
 * log before each stretch it counts.
 */
#include <gtest/gtest.h>

#include "probe.hpp"
#include "tests/support/param_names.hpp"

using namespace vg;

namespace {

struct TimeCase {
    float unscaled;
    float scale;
    float expectedDelta;
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << "step " << c.unscaled << " at scale " << c.scale;
}

class EngineTime : public ::testing::TestWithParam<TimeCase> {};

// A 0.25 s frame at scale 2 makes 0.5 s, which is cut to 1/3 s, while the unscaled values keep the
// full 0.25 s.
TEST_P(EngineTime, ScaledDeltaIsProductCappedAtAThirdOfASecond) {
    World world;
    world.SetTimeScale(GetParam().scale);
    world.Step(GetParam().unscaled);
    EXPECT_FLOAT_EQ(world.GetTime().deltaTime, GetParam().expectedDelta);
    EXPECT_FLOAT_EQ(world.GetTime().unscaledDeltaTime, GetParam().unscaled);
    EXPECT_DOUBLE_EQ(world.GetTime().unscaledTime, GetParam().unscaled);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineTime,
                         ::testing::Values(TimeCase{0.016f, 1.0f, 0.016f},
                                           TimeCase{0.016f, 0.0f, 0.0f},
                                           TimeCase{0.1f, 0.5f, 0.05f},
                                           TimeCase{1.0f, 1.0f, 1.0f / 3.0f},
                                           TimeCase{0.25f, 2.0f, 1.0f / 3.0f}),
                         veldgrim::test::PrintedName{});

TEST(EngineTimeSteps, FixedStepsFollowScaledTimeAndStopWhenPaused) {
    World world;
    auto& o = world.CreateObject("o");
    o.AddComponent<test::Probe>()->Label = "f";
    test::ClearCalls();
    for (int i = 0; i < 10; ++i)
        world.Step(0.01f);  // 0.1 s -> 5 steps
    EXPECT_EQ(test::CallsMatching("f.FixedUpdate").size(), 5u);
    test::ClearCalls();
    // Frames at scale 0 add nothing to scaled time, which stays at 0.1 s, while unscaled time and
    // the frame count go on.
    world.SetTimeScale(0);
    for (int i = 0; i < 10; ++i)
        world.Step(0.01f);
    EXPECT_TRUE(test::CallsMatching("f.FixedUpdate").empty());
    EXPECT_NEAR(world.GetTime().time, 0.1, 1e-6);
    EXPECT_NEAR(world.GetTime().unscaledTime, 0.2, 1e-6);
    EXPECT_EQ(world.GetTime().frameCount, 20);
}

}  // namespace
