#pragma once
// The game-services facade: sign-in, the signed-in player's id, achievement reports and the
// achievements screen. This build has no bridge to a game-services provider, so this base never
// connects: IsConnected stays false, PlayerId stays unset, Connect() and the reports do nothing,
// and the events are never raised by it. A provider bridge derives from it, answers Connect() and
// reports the player through SetPlayer() and the events; the game controller installs it with
// GameController::SetMobile.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/event.hpp"
#include "game/core/achievement.hpp"

namespace veldgrim {

class MobileController {
  public:
    virtual ~MobileController() = default;

    // Raised when a sign-in succeeded; the player's id may still be unknown then.
    vg::Event<> SignInEvent;
    // Raised when a sign-out completed.
    vg::Event<> SignOutEvent;
    // Raised when a sign-in failed.
    vg::Event<> FailureEvent;

    // True once the signed-in player's data has arrived.
    bool IsConnected() const { return isConnected_; }
    // Unset until a player's data arrives; the empty string after a sign-out.
    const std::optional<std::string>& PlayerId() const { return playerId_; }

    // Starts the sign-in. Without a provider there is nothing to sign in to.
    virtual void Connect() {}
    // Fire-and-forget report of one unlocked achievement. Without a provider nothing is sent.
    virtual void UnlockAchievement(Achievement /*achievement*/) {}
    // Opens the provider's achievements screen. Without a provider there is none.
    virtual void ShowAchievements() {}

  protected:
    void SetPlayer(bool connected, std::optional<std::string> playerId) {
        isConnected_ = connected;
        playerId_ = std::move(playerId);
    }

  private:
    bool isConnected_ = false;
    std::optional<std::string> playerId_;
};

}  // namespace veldgrim
