// What the interface tells a player about what to do next: when the hint comes back and how many
// herbs are still hidden.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/playthrough/chapter_checks.hpp"
#include "tests/playthrough/chapter_run.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

constexpr int kWalkingDemo = 1;
constexpr int kCrates = 4;

TEST(WhatNext, TheHintButtonCountsItsCooldownDownInsteadOfVanishing) {
    const test::ScratchDir dir("hint-countdown");
    test::ChapterRun run(dir / "save");
    ASSERT_EQ(test::LoadNow(run, kCrates), "");
    const auto& countdown = run.Get<vg::Text>("UI/HintCountdown/Seconds");
    EXPECT_EQ(countdown.Content, "") << "nothing counts while the hint is ready";

    run.TapWidget("UI/HighlightButton");
    run.Frames(2);
    EXPECT_EQ(countdown.Content, "60");
    const auto& ring = run.Get<vg::Image>("UI/HintCountdown");
    EXPECT_TRUE(ring.Enabled()) << "a ring round the seconds";
    run.Seconds(20.5f);
    EXPECT_EQ(countdown.Content, "40");
    test::ExpectRecognisable(run, "hint_countdown", {"UI/HintCountdown", "UI/HerbCount"});
    run.TapWidget("UI/HighlightButton");  // a press during the cooldown restarts nothing
    run.Frames(2);
    EXPECT_EQ(countdown.Content, "40");
    run.Seconds(40);
    EXPECT_EQ(countdown.Content, "") << "the hint is back";
    EXPECT_FALSE(ring.Enabled());
}

TEST(WhatNext, TheHerbCountShowsFoundOutOfAllAndGrowsWithEachHerb) {
    const test::ScratchDir dir("herb-count");
    test::ChapterRun run(dir / "save");
    ASSERT_EQ(test::LoadNow(run, kWalkingDemo), "");
    const auto& count = run.Get<vg::Text>("UI/HerbCount/Count");
    EXPECT_EQ(count.Content, "0 / 7");
    ASSERT_TRUE(test::Collect(run, {2.7f, 0.4f}, 0));
    run.Frames(2);
    EXPECT_EQ(count.Content, "1 / 7");

    // The count comes from the saved progress, so the next scene starts from it.
    ASSERT_EQ(test::LoadNow(run, kWalkingDemo + 1), "");
    EXPECT_EQ(run.Get<vg::Text>("UI/HerbCount/Count").Content, "1 / 7");
}

}  // namespace
}  // namespace veldgrim
