#pragma once
// The game-services facade: sign-in, the signed-in player's id, achievement reports and the
// achievements screen. Over the world's game services when it has them; without them it never
// connects (IsConnected stays false, PlayerId unset, the reports go nowhere).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/event.hpp"
#include "game/core/achievement.hpp"

namespace veldgrim {

class GameServices;

class MobileController {
  public:
    MobileController();
    // `dataDir` holds the services' configuration with the achievement ids.
    MobileController(std::shared_ptr<GameServices> services, std::filesystem::path dataDir);
    virtual ~MobileController();
    MobileController(const MobileController&) = delete;
    MobileController& operator=(const MobileController&) = delete;

    // Raised when a sign-in succeeded; the player's id may still be unknown then.
    vg::Event<> SignInEvent;
    // Raised when the signed-in player's data has arrived: IsConnected and PlayerId are set.
    vg::Event<> PlayerEvent;
    // Raised when a sign-out completed.
    vg::Event<> SignOutEvent;
    // Raised when a sign-in failed.
    vg::Event<> FailureEvent;

    // True once the signed-in player's data has arrived.
    bool IsConnected() const { return isConnected_; }
    // Unset until a player's data arrives; the empty string after a sign-out.
    const std::optional<std::string>& PlayerId() const { return playerId_; }

    // Starts the sign-in: interactive at once when the device remembers an account, else silent
    // first.
    virtual void Connect();
    // Silent sign-in, falling back to the interactive one.
    virtual void SignIn();
    virtual void SignInNoSilent();
    virtual void SignOut();
    // Fire-and-forget report of one unlocked achievement.
    virtual void UnlockAchievement(Achievement achievement);
    // Opens the services' achievements screen.
    virtual void ShowAchievements();

  protected:
    void SetPlayer(bool connected, std::optional<std::string> playerId) {
        isConnected_ = connected;
        playerId_ = std::move(playerId);
    }
    // The services answered with the signed-in player.
    void PlayerArrived(std::string playerId) {
        SetPlayer(true, std::move(playerId));
        PlayerEvent.Invoke();
    }

  private:
    void OnInteractiveAnswer(bool success, const std::string& statusName,
                             const std::string& message);
    void OnSuccess();
    // A callback that runs only while this controller exists.
    template <class F>
    auto Guarded(F f);

    std::shared_ptr<GameServices> services_;
    std::filesystem::path dataDir_;
    bool isConnected_ = false;
    std::optional<std::string> playerId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace veldgrim
