#pragma once
// Stand-ins for a game-services provider and its cloud copy, so the game controller's handlers
// can be driven the way a provider drives them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/cloud_storage.hpp"
#include "game/services/mobile_controller.hpp"

namespace veldgrim::test {

class ScriptedMobile : public MobileController {
  public:
    // As a provider answers: the sign-in first, the player's data possibly later.
    void SignInAs(std::optional<std::string> playerId) {
        SetPlayer(playerId.has_value(), std::move(playerId));
        SignInEvent.Invoke();
    }
    // The player's data arriving after a SignInAs without it.
    void PlayerArrives(std::string playerId) { PlayerArrived(std::move(playerId)); }
    void SignOut() override {
        SetPlayer(false, std::string());
        SignOutEvent.Invoke();
    }

    void UnlockAchievement(Achievement achievement) override { reported.push_back(achievement); }
    void ShowAchievements() override { ++screensShown; }

    std::vector<Achievement> reported;
    int screensShown = 0;
};

class ScriptedCloud : public CloudStorage {
  public:
    void Initialize() override { ++initialized; }
    void Save(const std::string& data, double timePlayed) override {
        uploads.emplace_back(data, timePlayed);
    }
    void Load() override { ++loads; }

    int initialized = 0;
    int loads = 0;
    std::vector<std::pair<std::string, double>> uploads;
};

}  // namespace veldgrim::test
