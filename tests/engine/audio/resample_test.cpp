/*
 * Runs short 16-bit ramps through ResampleS16 and compares whole output vectors, which pins both
 * the values and the number of frames.
 */
#include <gtest/gtest.h>

#include "engine/audio/resample.hpp"

using vg::ResampleS16;

namespace {

const std::vector<int16_t> kRamp{0, 10, 20, 30, 40, 50, 60, 70};

TEST(AudioResample, RateChangesTheLengthAndInterpolatesBetweenFrames) {
    struct Case {
        double rate;
        std::vector<int16_t> expected;
    };
    // Eight frames at rate 2 give four, and at 0.5 give sixteen. The last position, 7.5, has no
    // following frame to blend with, so 70 repeats.
    const Case cases[] = {
        {1, kRamp},
        {2, {0, 20, 40, 60}},
        {0.5, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 70}},  // holds the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(ResampleS16(kRamp.data(), kRamp.size(), 1, 0, c.rate, false), c.expected);
    }
}

TEST(AudioResample, StartsMidClipAndWrapsIntoOneWholeCycleForLoops) {
    EXPECT_EQ(ResampleS16(kRamp.data(), kRamp.size(), 1, 5, 1, false),
              (std::vector<int16_t>{50, 60, 70}));
    EXPECT_EQ(ResampleS16(kRamp.data(), kRamp.size(), 1, 6, 1, true),
              (std::vector<int16_t>{60, 70, 0, 10, 20, 30, 40, 50}));
    // Positions 7, 9, 11 and 13 wrap to 7, 1, 3 and 5.
    EXPECT_EQ(ResampleS16(kRamp.data(), kRamp.size(), 1, 7, 2, true),
              (std::vector<int16_t>{70, 10, 30, 50}));
    EXPECT_TRUE(ResampleS16(kRamp.data(), kRamp.size(), 1, 8, 1, false).empty());
}

TEST(AudioResample, KeepsStereoChannelsApart) {
    const std::vector<int16_t> stereo{0, -100, 10, -110, 20, -120, 30, -130};
    EXPECT_EQ(ResampleS16(stereo.data(), 4, 2, 0, 2, false),
              (std::vector<int16_t>{0, -100, 20, -120}));
    // Position 0.5 blends each channel separately. The remaining 3.5 frames at rate 2 yield one
    // whole frame.
    EXPECT_EQ(ResampleS16(stereo.data(), 4, 2, 0.5, 2, false), (std::vector<int16_t>{5, -105}));
}

}  // namespace
