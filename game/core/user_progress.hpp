#pragma once
// The story progress of one player, saved per player id.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/achievement.hpp"
#include "game/core/collectable.hpp"

namespace veldgrim {

class UserProgress {
  public:
    static constexpr std::string_view kSaveName = "UserProgress";

    // The scene being played (or being loaded); Continue loads it.
    int LastVisitedScene = 0;
    // In collection order.
    std::vector<Collectable> Collectables;
    // Indexed by Achievement. An older save may hold fewer flags.
    std::vector<bool> Achievements = std::vector<bool>(kAchievementCount, false);
    bool IsRated = false;
    bool IsRatingDeclined = false;
    // How many times the player postponed the rating prompt.
    int PopUpDisplayedTimes = 0;
    int GameRuns = 0;
    // The game-services player owning this progress: empty while unclaimed, none when absent.
    std::optional<std::string> PlayerId = std::string();
    // Seconds.
    double TimePlayed = 0.0;

    // The highest scene reached. It never decreases: a new game writing 0 or 1 keeps a further
    // progress in place.
    int LastScene() const { return lastScene_; }
    void SetLastScene(int scene) {
        if (scene > lastScene_) lastScene_ = scene;
    }
    // Takes back a raise to `raised` that did not come true (a scene load that failed): back to
    // `previous`, and only while nothing has raised it further since.
    void TakeBackLastScene(int raised, int previous) {
        if (lastScene_ == raised && previous < raised) lastScene_ = previous;
    }

    // An older save may hold fewer flags than there are achievements: pads them with false, so
    // every achievement index is inside the array. Longer arrays are left as they are.
    void PadAchievements() {
        if (Achievements.size() < kAchievementCount) Achievements.resize(kAchievementCount, false);
    }

    bool operator==(const UserProgress&) const = default;

    // The saved members, in save order.
    template <class Visit>
    static void Describe(Visit&& visit) {
        visit("LastVisitedScene", &UserProgress::LastVisitedScene);
        visit("Collectables", &UserProgress::Collectables);
        visit("Achievements", &UserProgress::Achievements);
        visit("IsRated", &UserProgress::IsRated);
        visit("IsRatingDeclined", &UserProgress::IsRatingDeclined);
        visit("PopUpDisplayedTimes", &UserProgress::PopUpDisplayedTimes);
        visit("GameRuns", &UserProgress::GameRuns);
        visit("PlayerId", &UserProgress::PlayerId);
        visit("TimePlayed", &UserProgress::TimePlayed);
        visit("_LastScene", &UserProgress::lastScene_);
    }

  private:
    int lastScene_ = 0;
};

}  // namespace veldgrim
