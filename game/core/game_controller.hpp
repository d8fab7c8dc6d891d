#pragma once
// The one component that lives for the whole run. It owns the game state and the saves, settles
// the languages on a first launch, counts launches and play time, records achievements, decides
// whether the rating prompt may appear and reacts to the game services and the cloud copy.
// Scripts reach it as GameController::Instance(); it is made from the template
// "Prefabs/GameController" when first asked for.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/core/achievement.hpp"
#include "game/core/game_state.hpp"
#include "game/core/singletons/singletons.hpp"
#include "game/core/storage_controller.hpp"
#include "game/services/mobile_controller.hpp"

namespace vg {
class Preferences;
}  // namespace vg

namespace veldgrim {

class InteractiveHighlight;
class SpriteHiglightController;
class CloudLoader;

class GameController : public PersistentSingleton<GameController> {
  public:
    const GameState& GetGameState() const { return gameState_; }
    GameState& GetGameState() { return gameState_; }
    // Replaces the whole state.
    void SetGameState(GameState state);

    // The game-services facade, made on first use over the world's game services (a facade that
    // never connects when the world has none). SetMobile installs another in its place; do it
    // before the first frame, when the handlers subscribe.
    MobileController& Mobile();
    void SetMobile(std::unique_ptr<MobileController> mobile) { mobile_ = std::move(mobile); }
    bool IsConnected() { return Mobile().IsConnected(); }
    const std::optional<std::string>& PlayerMobileId() { return Mobile().PlayerId(); }

    StorageController& Storage() { return storageController_; }

    // Stores the settings and the progress (under the progress's own player id) and writes the
    // preferences store to disk, so a crash loses nothing already saved.
    void SaveGame();
    // SaveGame, then, while signed in, uploads the progress.
    void SaveToCloud();
    // Replaces each record by its stored text, when there is one. A stored text that cannot be
    // read leaves the record as it is, logs the error and is kept under a backup key.
    void LoadGame();
    // A fresh progress for `playerId` (none counts as the empty id); the settings stay.
    void ResetGame(const std::optional<std::string>& playerId);
    // Sets the flag and saves; while signed in, also reports it (again, if it was already set).
    void UnlockAchievement(Achievement achievement);
    // The game services' achievements screen, while signed in.
    void ShowAchievements();
    // Shows the rating prompt unless the player has answered it for good, or the active scene
    // and screen shape keep it away while the swipe tutorial is still to come.
    void DisplayRatingPopUp();
    // The drag glow of one object's highlight parts, on the highlight controller.
    void HighlightSprite(const std::string& objName,
                         const std::vector<InteractiveHighlight*>& rends);
    // The highlight-all pulse.
    void HighlightSprites();
    SpriteHiglightController* SpriteHighlight() const { return _SpriteHighlight.Get(); }
    // The splash intro has ended: starts the sign-in, once per launch. A first scene without an
    // intro counts as having ended it at the first frame.
    void IntroCompleted();

    // The cloud spinner of the template; empty when it has none.
    CloudLoader* GetCloudLoader() const { return cloudLoader_.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // The members authored in the template, for the type registry.
    template <class Visit>
    static void DescribeAuthored(Visit&& visit) {
        visit("_GameState", &GameController::gameState_);
        visit("_SpriteHighlight", &GameController::_SpriteHighlight);
        visit("_CloudLoader", &GameController::cloudLoader_);
        visit("_StorageController", &GameController::storageController_);
    }

  private:
    void SettleLanguages();
    void SubscribeHandlers();
    // The end of the splash intro starts the sign-in.
    void SubscribeToIntro();
    void OnSignIn();
    void OnPlayerArrived();
    // The cloud load and its spinner, for the player the services answered with.
    void StartCloudLoad();
    void OnSignOut();
    void OnCloudGameLoaded(const std::string& cloudText);
    void OnCloudGameStateNotFound();
    // The signed-in player's id; none while it is unknown (or empty, after a sign-out).
    std::optional<std::string> SignedInPlayer();
    // The progress the device holds for `player`; none when it holds none, or when it cannot be
    // read (it is then kept aside).
    std::optional<UserProgress> DeviceProgressOf(const std::string& player);
    void FlushStore();
    // The steps both cloud handlers end with.
    void SettleCloudLoad();

    GameState gameState_;
    vg::Ref<SpriteHiglightController> _SpriteHighlight;
    vg::Ref<CloudLoader> cloudLoader_;
    bool introCompleted_ = false;
    // Signed in, and the cloud load waits for the player's id.
    bool awaitingPlayer_ = false;
    StorageController storageController_;
    std::unique_ptr<MobileController> mobile_;
    // Only when the world has no preferences store: one of our own that never reaches the disk.
    std::unique_ptr<vg::Preferences> memoryOnlyStore_;
};

}  // namespace veldgrim
