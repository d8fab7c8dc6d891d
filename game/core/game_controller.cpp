#include "game/core/game_controller.hpp"

#include "game/input/cursor_controller.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/input/swipe_component.hpp"
#include "game/ui/alert_dialog_view.hpp"

#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "game/core/conflict_resolver.hpp"
#include "game/core/enum_names.hpp"
#include "game/core/language_tables.hpp"
#include "game/core/rating_schedule.hpp"
#include "game/core/saved_records.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/debug/time_scale_controller.hpp"
#include "game/flow/splash_screen.hpp"
#include "game/interaction/sprite_higlight_controller.hpp"
#include "game/services/android_cloud.hpp"
#include "game/services/android_popups.hpp"
#include "game/services/cloud_loader.hpp"
#include "game/services/game_services.hpp"
#include "game/ui/ui_controller.hpp"

namespace veldgrim {
namespace {

UIController* SceneUIController(vg::World& world) { return world.FindObjectOfType<UIController>(); }

// A missing id and an empty one both mean that the progress belongs to no player yet.
bool IsEmptyId(const std::optional<std::string>& id) { return !id || id->empty(); }

// Turns the world's plain pointer into a shared one, so that the mobile facade and the cloud
// storage can each hold a share; null when the world has no game services.
std::shared_ptr<GameServices> WorldServices(vg::World& world) {
    GameServices* services = world.Service<GameServices>();
    return services ? services->shared_from_this() : nullptr;
}

}  // namespace

// The new state may carry fewer flags than there are achievements, so it is padded before use. The
// interface is then told to apply the sound settings that came with it.
void GameController::SetGameState(GameState state) {
    gameState_ = std::move(state);
    gameState_.GetUserProgress().PadAchievements();
    if (UIController* ui = SceneUIController(GetWorld())) ui->SetSoundSettings();
}

MobileController& GameController::Mobile() {
    // Made on first use and kept afterwards, so the handlers added in SubscribeHandlers sit on the
    // same object that IntroCompleted connects. Without game services a default facade takes its
    // place, and callers need no null check.
    if (!mobile_) {
        vg::World& world = GetWorld();
        if (std::shared_ptr<GameServices> services = WorldServices(world))
            mobile_ =
                std::make_unique<MobileController>(std::move(services), world.Config().dataDir);
        else
            mobile_ = std::make_unique<MobileController>();
    }
    return *mobile_;
}

void GameController::Awake() {
    vg::World& world = GetWorld();
    // The template may have been authored before all achievements existed.
    gameState_.GetUserProgress().PadAchievements();

    vg::Preferences* store = world.Service<vg::Preferences>();
    if (!store) {
        vg::log::Error(
            "GameController: the world has no preferences store; saves are kept in memory only "
            "and are lost at exit");
        memoryOnlyStore_ = std::make_unique<vg::Preferences>(std::filesystem::path());
        store = memoryOnlyStore_.get();
    }
    if (!storageController_.Cloud())
        if (std::shared_ptr<GameServices> services = WorldServices(world))
            storageController_.SetCloudStorage(std::make_unique<AndroidCloud>(std::move(services)));
    storageController_.Initialize(*store);

    // The persistent input services come up with the controller.
    CursorController::Instance();
    // The platform's dialogs are drawn by the game.
    AlertDialogView::Instance();
    SwipeComponent::Instance();
    Pointer2DGameInput::Instance();

    vg::Application& app = world.App();
    app.SetCursorVisible(true);
    app.SetMultiTouchEnabled(false);
    app.SetSleepAllowed(false);

    UIController* ui = SceneUIController(world);
    if (ui) ui->Initialize();
    // The menu loads the saved game; a run that starts in a level (the testers' and development
    // entry points) must load it too, or its first save replaces the stored progress.
    if (!ui || !ui->MainMenu) LoadGame();

    if (app.IsDevelopmentBuild()) TimeScaleController::Instance();
}

// The order matters. Handlers are added before SubscribeToIntro, which may connect at once when
// there is no splash, so a sign-in finds its listener. Languages are settled before SaveGame, so
// the first save already holds them.
void GameController::Start() {
    vg::log::Warning("Start for GameController!");
    gameState_.SetGameRuns(gameState_.GetGameRuns() + 1);
    SubscribeHandlers();
    SettleLanguages();
    SaveGame();
    SubscribeToIntro();
}

void GameController::IntroCompleted() {
    // A repeated intro event must not start a second connection.
    if (introCompleted_) return;
    introCompleted_ = true;
    Mobile().Connect();
}

void GameController::Update() {
    // Unscaled time keeps the count independent of the game's time scale: one real second at half
    // speed still adds one second.
    gameState_.SetTimePlayed(gameState_.GetTimePlayed() + GetWorld().GetTime().unscaledDeltaTime);
}

void GameController::OnApplicationPause(bool paused) {
    // Pausing flushes what was saved earlier; the current state is not serialized here.
    if (paused) FlushStore();
}

void GameController::SettleLanguages() {
    vg::Localization* localization = GetWorld().Service<vg::Localization>();
    const std::string code = localization ? localization->DeviceCode() : std::string();
    if (gameState_.GetVoiceLanguage() == SpeechLanguage::LanguageType::Undefined)
        gameState_.SetVoiceLanguage(VoiceLanguageForCode(code));
    if (gameState_.GetTextLanguage() == TextLanguage::LanguageType::Undefined)
        gameState_.SetTextLanguage(TextLanguageForCode(code));
    const std::string textName(EnumName(gameState_.GetTextLanguage()));
    if (localization) localization->SetLanguage(textName);
    vg::log::Info("Language set to: " + std::string(EnumName(gameState_.GetVoiceLanguage())) +
                  "(Voice) " + textName + "(Text)");
}

void GameController::SubscribeToIntro() {
    // Subscribed on the first frame rather than at creation: the controller is made while the
    // first scene is still being built, before the splash in it can be found.
    // The end of the splash intro starts the sign-in; a first scene without an intro counts as
    // having ended it at once.
    if (SplashScreen* splash = GetWorld().FindObjectOfType<SplashScreen>()) {
        // The splash may outlast this controller, so the callback holds a reference and checks it
        // before the call.
        vg::Ref<GameController> self(this);
        splash->AddOnIntroComplete([self] {
            if (self) self->IntroCompleted();
        });
    } else {
        IntroCompleted();
    }
}

void GameController::SubscribeHandlers() {
    // The facade and the cloud storage are owned by this controller, so `this` outlives them.
    MobileController& mobile = Mobile();
    mobile.SignInEvent.Add([this] { OnSignIn(); });
    mobile.PlayerEvent.Add([this] { OnPlayerArrived(); });
    mobile.SignOutEvent.Add([this] { OnSignOut(); });
    if (CloudStorage* cloud = storageController_.Cloud()) {
        cloud->OnGameLoaded.Add([this](const std::string& text) { OnCloudGameLoaded(text); });
        cloud->OnGameStateNotFound.Add([this] { OnCloudGameStateNotFound(); });
    }
}

// Settings and progress have separate try blocks, so a failure in one does not keep the other from
// being saved. The flush comes last and covers both.
void GameController::SaveGame() {
    try {
        storageController_.SaveSettings(
            StringSerializationAPI::Serialize(gameState_.GetLocalSettings()));
    } catch (const SaveFormatError& error) {
        vg::log::Error(std::string("The settings could not be saved, the previous save stays: ") +
                       error.what());
    }
    try {
        const UserProgress& progress = gameState_.GetUserProgress();
        storageController_.InternalStorageSave(StringSerializationAPI::Serialize(progress),
                                               progress.PlayerId);
    } catch (const SaveFormatError& error) {
        vg::log::Error(std::string("The progress could not be saved, the previous save stays: ") +
                       error.what());
    }
    FlushStore();
}

void GameController::SaveToCloud() {
    SaveGame();
    if (!IsConnected()) return;
    try {
        const UserProgress& progress = gameState_.GetUserProgress();
        if (!IsEmptyId(progress.PlayerId) && progress.PlayerId != SignedInPlayer()) {
            // Until the cloud load has replaced it, the progress in play may be another player's;
            // in this player's snapshot it would later be merged into their progress.
            vg::log::Warning(
                "The progress in play is another player's; it is not uploaded to the signed-in "
                "player's snapshot");
            return;
        }
        storageController_.CloudStorageSave(StringSerializationAPI::Serialize(progress),
                                            progress.TimePlayed);
    } catch (const SaveFormatError& error) {
        vg::log::Error(std::string("The progress could not be uploaded: ") + error.what());
    }
}

void GameController::LoadGame() {
    vg::log::Warning("Load game...");
    InternalStorage& device = storageController_.GetInternalStorage();
    // An empty text means that nothing is stored, and the state keeps its current values. Settings
    // and progress are read independently, so one can load without the other.
    if (const std::string settings = storageController_.LoadSettings(); !settings.empty()) {
        try {
            gameState_.SetLocalSettings(ReadLocalSettings(settings));
        } catch (const SaveFormatError& error) {
            // Reading throws before the state is assigned, so the settings in memory stay as they
            // were while the unreadable text is handed to the device storage.
            device.KeepUnreadableSettings(settings, error.what());
        }
    }
    if (const std::string progress = storageController_.InternalStorageLoad(std::nullopt);
        !progress.empty()) {
        try {
            gameState_.SetUserProgress(ReadUserProgress(progress));
            vg::log::Info("Game loaded...");
        } catch (const SaveFormatError& error) {
            device.KeepUnreadableProgress(
                progress, "Saved progress of player \"" + device.LastPlayerId() + "\"",
                error.what());
        }
    }
    vg::log::Info("Going with default game state...");
}

// Starts progress afresh for a player but carries the local settings over, since those belong to
// the device. A missing id becomes an empty one.
void GameController::ResetGame(const std::optional<std::string>& playerId) {
    GameState state;
    state.SetLocalSettings(gameState_.GetLocalSettings());
    state.SetPlayerId(playerId.value_or(std::string()));
    SetGameState(std::move(state));
}

void GameController::UnlockAchievement(Achievement achievement) {
    const auto index = static_cast<std::size_t>(achievement);
    // With 15 achievements the value 15 is refused. A negative value is refused too, because the
    // conversion to an unsigned type turns -1 into the largest index.
    if (index >= kAchievementCount) {
        vg::log::Error("UnlockAchievement: no achievement has the value " +
                       std::to_string(static_cast<int>(achievement)));
        return;
    }
    UserProgress& progress = gameState_.GetUserProgress();
    // Padding guarantees that the index below lies inside the flag array.
    progress.PadAchievements();
    progress.Achievements[index] = true;
    SaveGame();
    // The services are told after the flag is saved. An achievement earned offline is not lost to
    // them: OnCloudGameLoaded reports the set flags again.
    if (IsConnected()) Mobile().UnlockAchievement(achievement);
}

void GameController::ShowAchievements() {
    if (IsConnected()) Mobile().ShowAchievements();
}

void GameController::DisplayRatingPopUp() {
    vg::World& world = GetWorld();
    const vg::Application& app = world.App();
    // Converting before dividing keeps the fraction: 1920 by 1080 gives about 1.78, not 1. A
    // height of zero would divide by zero, so the ratio then counts as 1.
    const float aspect = app.ScreenHeight() > 0 ? static_cast<float>(app.ScreenWidth()) /
                                                      static_cast<float>(app.ScreenHeight())
                                                : 1.0f;
    if (RatingSchedule::MayShow(gameState_, world.Scenes().ActiveSceneIndex(), aspect))
        std::make_shared<RateUsPopup>()->Show();
}

std::optional<std::string> GameController::SignedInPlayer() {
    const std::optional<std::string>& id = PlayerMobileId();
    if (!IsConnected() || IsEmptyId(id)) return std::nullopt;
    return id;
}

void GameController::OnSignIn() {
    if (UIController* ui = SceneUIController(GetWorld())) ui->SetAchievementsButtonClickable(true);
    // The services answer with the player after the sign-in. Until then nothing tells whose
    // progress the device must keep, show a spinner for, or merge the cloud copy into.
    if (!SignedInPlayer()) {
        vg::log::Info("Signed in; the cloud load waits for the player's id");
        awaitingPlayer_ = true;
        return;
    }
    StartCloudLoad();
}

void GameController::OnPlayerArrived() {
    if (!awaitingPlayer_ || !SignedInPlayer()) return;
    awaitingPlayer_ = false;
    StartCloudLoad();
}

void GameController::StartCloudLoad() {
    if (storageController_.InternalStorageLoad(SignedInPlayer()).empty())
        if (CloudLoader* spinner = cloudLoader_.Get()) spinner->Show();
    vg::log::Warning("Trying to load game state from cloud...");
    storageController_.CloudStorageLoad();
}

std::optional<UserProgress> GameController::DeviceProgressOf(const std::string& player) {
    const std::string text = storageController_.InternalStorageLoad(player);
    if (text.empty()) return std::nullopt;
    try {
        return ReadUserProgress(text);
    } catch (const SaveFormatError& error) {
        storageController_.GetInternalStorage().KeepUnreadableProgress(
            text, "Saved progress of player \"" + player + "\"", error.what());
        return std::nullopt;
    }
}

void GameController::OnSignOut() {
    awaitingPlayer_ = false;
    vg::log::Warning("User disconnected from game services...");
    if (UIController* ui = SceneUIController(GetWorld())) ui->SetAchievementsButtonClickable(false);
}

void GameController::OnCloudGameLoaded(const std::string& cloudText) {
    // A snapshot without bytes, or with something else than a progress record, counts as none:
    // the local progress stays.
    std::string unreadable = cloudText.empty() ? "the snapshot is empty" : std::string();
    if (unreadable.empty()) {
        try {
            ReadUserProgress(cloudText);
        } catch (const SaveFormatError& error) {
            unreadable = error.what();
        }
    }
    if (!unreadable.empty()) {
        vg::log::Error("The cloud progress could not be read, it counts as missing: " + unreadable);
        OnCloudGameStateNotFound();
        return;
    }
    const std::optional<std::string> player = SignedInPlayer();
    if (!player) {
        // Without the player's id the device's progress of that player cannot be told apart
        // from anyone else's: merging into the progress of the player saved last would mix two
        // players' progress.
        vg::log::Warning(
            "The signed-in player's id is not known; the cloud progress is not merged and the "
            "progress stays as it is");
        SettleCloudLoad();
        return;
    }
    vg::log::Warning("Success! Game state loaded from cloud...");
    SaveGame();
    const std::string local = storageController_.InternalStorageLoad(player);
    try {
        std::string chosen;
        if (local.empty()) {
            vg::log::Warning("Local file is null...");
            vg::log::Warning(cloudText);
            chosen = cloudText;
        } else {
            vg::log::Warning("Merging...");
            vg::log::Warning("Local: " + local);
            vg::log::Warning("Cloud: " + cloudText);
            chosen = ConflictResolver::Resolve(local, cloudText);
        }
        UserProgress progress = ReadUserProgress(chosen);
        // The snapshot is this player's, whatever id an older build uploaded it with: saved under
        // another id it would overwrite that player's progress.
        progress.PlayerId = *player;
        gameState_.SetUserProgress(std::move(progress));
    } catch (const SaveFormatError& error) {
        // The progress in play stays, and the device copy with it; the spinner's time limit ends
        // the wait.
        vg::log::Error(std::string("The device progress could not be merged: ") + error.what());
        return;
    }
    SettleCloudLoad();
    const std::vector<bool>& flags = gameState_.GetAchievements();
    for (std::size_t i = 0; i < flags.size() && i < kAchievementCount; ++i)
        if (flags[i]) Mobile().UnlockAchievement(static_cast<Achievement>(i));
}

void GameController::OnCloudGameStateNotFound() {
    vg::log::Warning("Couldn't find game state in cloud. Local test...");
    const std::optional<std::string> player = SignedInPlayer();
    const std::optional<std::string> ownId = gameState_.GetPlayerId();
    if (!player) {
        // Claiming for an unknown player would store the progress under no id at all, and every
        // later save would be dropped.
        vg::log::Warning("The signed-in player's id is not known yet; the progress stays as it is");
    } else if (ownId == player) {
        // The player's own progress is in play already.
    } else if (std::optional<UserProgress> stored = DeviceProgressOf(*player)) {
        // The device holds this player's progress from an earlier sign-in: it is taken as a
        // present snapshot would be merged into it, never overwritten by a fresh or another
        // progress. The progress in play stays stored under its own id.
        vg::log::Info("Progress of the player found on the device. Taking it...");
        SaveGame();
        stored->PlayerId = player;
        gameState_.SetUserProgress(std::move(*stored));
        SaveGame();
    } else if (IsEmptyId(ownId)) {
        vg::log::Info("Default game state found. Claiming...");
        gameState_.SetPlayerId(player);
        SaveGame();
    } else {
        vg::log::Info("New save file requested...");
        ResetGame(player);
        SaveGame();
    }
    SettleCloudLoad();
}

// Shared by both cloud outcomes: the interface offers to continue and the spinner goes away.
// Either object may be absent.
void GameController::SettleCloudLoad() {
    if (UIController* ui = SceneUIController(GetWorld())) ui->ShowContinue();
    if (CloudLoader* spinner = cloudLoader_.Get()) spinner->Hide();
}

void GameController::FlushStore() {
    // The memory-only store was made with an empty path, so there is nothing to write out.
    if (memoryOnlyStore_) return;
    storageController_.Flush();
}

void GameController::HighlightSprite(const std::string& objName,
                                     const std::vector<InteractiveHighlight*>& rends) {
    // Without a highlight controller the request is dropped silently, as in HighlightSprites
    // below.
    if (SpriteHiglightController* highlight = _SpriteHighlight.Get())
        highlight->Highlight(objName, rends);
}

void GameController::HighlightSprites() {
    if (SpriteHiglightController* highlight = _SpriteHighlight.Get()) highlight->Pulse();
}

}  // namespace veldgrim
