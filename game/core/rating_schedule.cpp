/*
 * Decides by two separate tests: IsDue compares play time and postponements with the tuning, while
 * MayShow looks at earlier answers, the tutorial, the scene and the screen shape.
 */
#include "game/core/rating_schedule.hpp"

#include "game/debug/tuning_options.hpp"

namespace veldgrim::RatingSchedule {

int AdditionalTime(int attempt) {
    const TuningOptions& tuning = TuningOptions::Current();
    return tuning.RateUsPlayTime() + attempt * tuning.RateUsAddTime();
}

int PopUpTime(int attempt) {
    int minutes = 0;
    // If AdditionalTime gives 15, 20 and 25 for k = 0 to 2, attempt 2 sums to 60. A negative
    // attempt gives 0.
    for (int k = attempt; k >= 0; --k)
        minutes += AdditionalTime(k);
    return minutes;
}

bool IsDue(const UserProgress& progress) {
    const int postponed = progress.PopUpDisplayedTimes;
    // Drops the unfinished minute: 899 seconds count as 14 minutes.
    const auto minutesPlayed = static_cast<long long>(progress.TimePlayed / 60.0);
    return postponed <= TuningOptions::Current().ReminderNumber() &&
           minutesPlayed >= PopUpTime(postponed);
}

bool MayShow(const GameState& state, int sceneIndex, float screenAspect) {
    if (state.GetIsRated() || state.GetIsRatingDeclined()) return false;
    if (!state.GetLocalSettings().TutorialWasPlayed) {
        if (sceneIndex == 3 && screenAspect < 2.0f) return false;
        if (sceneIndex == 5 && screenAspect >= 2.0f) return false;
    }
    return true;
}

}  // namespace veldgrim::RatingSchedule
