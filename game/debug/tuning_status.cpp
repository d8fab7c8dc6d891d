// The status entries of the tuning values: what the debug panel shows of the game state.
#include <cmath>

#include "game/core/achievement.hpp"
#include "game/core/game_controller.hpp"
#include "game/debug/tuning_options.hpp"

namespace veldgrim {
namespace {

std::string BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace

// Asks for the controller on each call instead of keeping it, so the answer follows the
// controller's present existence.
const GameState* TuningOptions::State() {
    const GameController* controller = GameController::Instance();
    return controller ? &controller->GetGameState() : nullptr;
}

// The list is built once, but each text function reads the state passed to it, so the texts follow
// the game. An absent PlayerId shows as "(none)", while an unclaimed one shows as empty text.
const std::vector<TuningOptions::StatusEntry>& TuningOptions::StatusEntries() {
    using S = const GameState&;
    static const std::vector<StatusEntry> entries = {
        {"LastVisitedScene", [](S s) { return std::to_string(s.GetLastVisitedScene()); }},
        {"IsRated", [](S s) { return BoolText(s.GetIsRated()); }},
        {"IsRatingDeclined", [](S s) { return BoolText(s.GetIsRatingDeclined()); }},
        {"GameRuns", [](S s) { return std::to_string(s.GetGameRuns()); }},
        {"PlayerId", [](S s) { return s.GetPlayerId().value_or("(none)"); }},
        {"LastScene", [](S s) { return std::to_string(s.GetLastScene()); }},
        {"Reminders", [](S s) { return std::to_string(s.GetUserProgress().PopUpDisplayedTimes); }},
        {"TimePlayed", [](S s) { return TimePlayedText(s.GetTimePlayed()); }},
        {"CollectablesId", [](S s) { return CollectablesIdText(s.GetCollectables()); }},
        {"Achievements", [](S s) { return AchievementsText(s.GetAchievements()); }},
    };
    return entries;
}

std::string TuningOptions::TimePlayedText(double seconds) {
    // Casting a NaN, an infinity or a value beyond long long is undefined, so these count as 0.
    // Fractions of a second are dropped.
    const long long total =
        std::isfinite(seconds) && std::fabs(seconds) < 9.0e18 ? static_cast<long long>(seconds) : 0;
    // Each part is reduced by the next larger unit: 93784 seconds is 26 hours, 3 minutes and 4
    // seconds, and 26 % 24 gives "2h 3min 4sec".
    return std::to_string(total / 3600 % 24) + "h " + std::to_string(total / 60 % 60) + "min " +
           std::to_string(total % 60) + "sec";
}

std::string TuningOptions::CollectablesIdText(const std::vector<Collectable>& items) {
    std::string text;
    for (const Collectable& item : items)
        text += std::to_string(item.ID) + " | ";
    return text;
}

std::string TuningOptions::AchievementsText(const std::vector<bool>& flags) {
    std::string text;
    // Runs over the achievement count, not the size of the flags: missing flags read as 0, extra
    // ones are ignored, and the text has the same length for each player.
    for (std::size_t i = 0; i < kAchievementCount; ++i)
        text += i < flags.size() && flags[i] ? "1 | " : "0 | ";
    return text;
}

}  // namespace veldgrim
