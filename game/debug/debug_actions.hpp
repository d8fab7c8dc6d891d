#pragma once
// The testers' actions of the debug panel (category "Debug"), in the panel's order. The panel's
// buttons and the tests call the same functions.
#include <functional>
#include <string>
#include <vector>

namespace veldgrim {

class DebugActions {
  public:
    struct Action {
        std::string name;
        std::function<void()> run;
    };
    // In the panel's order.
    static const std::vector<Action>& All();

    static constexpr int kUnlockedScene = 39;
    static constexpr double kFiveMinutes = 300;
    static constexpr const char* kSavedGamesTitle = "Snapshots [Debug View]";

    // Every scene up to 39 counts as reached (kept only if further than the progress).
    static void UnlockGame();
    // The services' saved-games screen; the choice is ignored.
    static void ShowSavedGames();
    // Deletes the first of the player's snapshots.
    static void ClearCloudSave();
    // A fresh progress in play; the store gets it at the next save.
    static void ClearLocalSave();
    static void AddFiveMinutesOfPlayTime();
    static void ResetPlayTime();
    // Dangers no longer touch the hero until the scene is loaded again.
    static void MakePlayerImmune();
    static void UnlockAchievement();
};

}  // namespace veldgrim
