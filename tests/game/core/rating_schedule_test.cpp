/*
 * Checks when the rating pop-up falls due, from how often the player has postponed it and how long
 * they have played. PopUpTime gives its thresholds in minutes, while UserProgress.TimePlayed
 * counts seconds, so the cases multiply by 60. The second test changes the shared
 * TuningOptions::Current(), which the schedule reads on each call.
 */
#include <gtest/gtest.h>

#include "game/core/rating_schedule.hpp"
#include "game/debug/tuning_options.hpp"

namespace veldgrim {
namespace {

TEST(GameRatingSchedule, DueAfter15And35And60And90MinutesWithTheDefaults) {
    EXPECT_EQ(RatingSchedule::PopUpTime(0), 15);
    EXPECT_EQ(RatingSchedule::PopUpTime(1), 35);
    EXPECT_EQ(RatingSchedule::PopUpTime(2), 60);
    EXPECT_EQ(RatingSchedule::PopUpTime(3), 90);

    struct Case {
        int postponed;
        double secondsPlayed;
        bool due;
    };
    const Case cases[] = {
        {0, 14 * 60 + 59.9, false}, {0, 15 * 60, true},         {1, 15 * 60, false},
        {1, 34 * 60 + 59.9, false}, {1, 35 * 60, true},         {2, 59 * 60 + 59.9, false},
        {2, 60 * 60, true},         {3, 89 * 60 + 59.9, false}, {3, 90 * 60, true},
        {4, 1000 * 60, false},  // more postponements than reminders: never again
    };
    // Pairs just below and exactly on a threshold show that the limit itself counts as due: 899.9
    // s is too early, 900 s is enough.
    for (const Case& c : cases) {
        UserProgress progress;
        progress.PopUpDisplayedTimes = c.postponed;
        progress.TimePlayed = c.secondsPlayed;
        EXPECT_EQ(RatingSchedule::IsDue(progress), c.due)
            << c.postponed << " postponed, " << c.secondsPlayed << " s played";
    }
}

TEST(GameRatingSchedule, FollowsTheTuningValues) {
    TuningOptions& tuning = TuningOptions::Current();
    tuning.SetRateUsPlayTime(2);
    tuning.SetRateUsAddTime(10);
    tuning.SetReminderNumber(0);
    EXPECT_EQ(RatingSchedule::AdditionalTime(1), 12);
    // The first 2 minutes plus the 12 added for reminder 1 make 14.
    EXPECT_EQ(RatingSchedule::PopUpTime(1), 14);
    UserProgress progress;
    progress.TimePlayed = 120;
    EXPECT_TRUE(RatingSchedule::IsDue(progress));
    progress.PopUpDisplayedTimes = 1;
    // An hour is far beyond the 14 minutes, so only the reminder limit of 0 can hold the pop-up
    // back.
    progress.TimePlayed = 3600;
    EXPECT_FALSE(RatingSchedule::IsDue(progress)) << "no reminders left";
    // The options outlive this test, so the defaults must be put back for the tests that follow.
    tuning = TuningOptions();
}

}  // namespace
}  // namespace veldgrim
