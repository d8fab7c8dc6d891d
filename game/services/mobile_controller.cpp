/*
 * Links the game to GameServices: it requests sign-in, sign-out and achievements, and turns the
 * answers into events and log entries. Silent and interactive sign-in meet in OnSuccess, which
 * asks for the player's id and raises SignInEvent. Answers come in later frames, so their
 * callbacks are wrapped by Guarded. Without services the public requests do nothing.
 */
#include "game/services/mobile_controller.hpp"

#include "engine/core/log.hpp"
#include "game/services/game_services.hpp"
#include "game/services/services_data.hpp"

namespace veldgrim {

MobileController::MobileController() = default;

MobileController::MobileController(std::shared_ptr<GameServices> services,
                                   std::filesystem::path dataDir)
    : services_(std::move(services)), dataDir_(std::move(dataDir)) {}

// Turns off the callbacks still queued in the services, which hold a pointer to this object.
MobileController::~MobileController() { *alive_ = false; }

// Wraps a callback that captures this so that it does nothing once the controller is destroyed.
// The weak pointer covers the flag itself being gone.
template <class F>
auto MobileController::Guarded(F f) {
    std::weak_ptr<bool> alive = alive_;
    return [alive, f = std::move(f)](auto&&... args) {
        if (auto a = alive.lock(); a && *a) f(std::forward<decltype(args)>(args)...);
    };
}

void MobileController::Connect() {
    if (!services_) return;
    if (services_->LastSignedInAccount())
        SignInNoSilent();
    else
        SignIn();
}

// A silent failure is not reported through FailureEvent; it leads to the interactive flow, and
// only a failure there raises the event.
void MobileController::SignIn() {
    if (!services_) return;
    services_->SilentSignIn(Guarded([this](const SignInResult& result) {
        if (result.success) {
            OnSuccess();
            return;
        }
        vg::log::Error("Silent Sign In failed with code: " + std::to_string(result.errorCode));
        vg::log::Warning("Starting default Sign In flow.");
        SignInNoSilent();
    }));
}

void MobileController::SignInNoSilent() {
    if (!services_) return;
    services_->InteractiveSignIn(Guarded([this](const SignInResult& result) {
        OnInteractiveAnswer(result.success, std::string(SignInStatusName(result.status)),
                            result.message);
    }));
}

void MobileController::OnInteractiveAnswer(bool success, const std::string& statusName,
                                           const std::string& message) {
    vg::log::Info("Sign In StatusCode: " + statusName);
    if (success) {
        OnSuccess();
        return;
    }
    vg::log::Error("Sign In failed: " + message);
    FailureEvent.Invoke();
}

// Needs services_ to be set. If the id cannot be fetched, this is only logged: SignInEvent has
// already been raised and the sign-in stands.
void MobileController::OnSuccess() {
    services_->CurrentPlayer(Guarded([this](const PlayerResult& player) {
        if (!player.success) {
            vg::log::Error("Couldn't get the signed-in player: " + player.message);
            return;
        }
        PlayerArrived(player.playerId);
    }));
    // Raised before the player's data arrives: the handlers cope with an unknown id.
    SignInEvent.Invoke();
}

void MobileController::SignOut() {
    if (!services_) return;
    services_->SignOut(Guarded([this] {
        // Cleared before the event, so its handlers no longer find the old player.
        SetPlayer(false, std::string());
        SignOutEvent.Invoke();
    }));
}

void MobileController::UnlockAchievement(Achievement achievement) {
    if (!services_) return;
    const std::string& id = AchievementIds::Of(achievement, dataDir_);
    // Checked here so that the log names the achievement; the services would only see an empty id.
    if (id.empty()) {
        vg::log::Error("No services id for the achievement " + std::string(EnumName(achievement)) +
                       ": it is not reported");
        return;
    }
    services_->UnlockAchievement(id);
}

void MobileController::ShowAchievements() {
    if (!services_) return;
    services_->GetAchievementsIntent(Guarded([this](const IntentResult& result) {
        if (!result.success) {
            vg::log::Error("Failed to retrieve achievements intent: " + result.message);
            return;
        }
        // The screen reports its result when closed; the proxy that showed it ends there.
        services_->StartIntentForResult(result.intent, [] {});
    }));
}

}  // namespace veldgrim
