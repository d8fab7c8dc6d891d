/*
 * Runs the interface of both the main menu and the game scenes, with the MainMenu flag choosing
 * between them. Awake notes whether a game controller already existed, OnEnable uses that to
 * decide on Initialize, and Initialize sets up the map, the sound player, the panels and the
 * button groups. Menu actions then read and write the shared GameState, pass sound changes to the
 * AudioController and save. Panel changes go through the UIStateController, whose current state
 * tells BackKey what to close. Deferred callbacks hold a Ref to the controller and test it, since
 * it can be gone by the time they run.
 */
#include "game/ui/ui_controller.hpp"

#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/audio_controller.hpp"
#include "game/core/game_controller.hpp"
#include "game/core/helpers/component_extensions.hpp"
#include "game/core/rating_schedule.hpp"
#include "game/flow/preloader_screen.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/input/tutorial_swipe.hpp"
#include "game/interaction/interaction_button.hpp"
#include "game/ui/map_scene_logic.hpp"
#include "game/ui/ui_fades.hpp"
#include "game/ui/ui_links.hpp"
#include "game/ui/ui_state_controller.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim {
namespace {

// Null while there is no game controller, so callers test the result before using it.
GameState* State() {
    GameController* controller = GameController::Instance();
    return controller ? &controller->GetGameState() : nullptr;
}

void SetActive(const vg::Ref<vg::SceneObject>& object, bool active) {
    if (vg::SceneObject* o = object.Get()) o->SetActive(active);
}

template <class T>
void SetActive(const vg::Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->Object().SetActive(active);
}

// Asks for activity in the whole hierarchy, so an active object under an inactive parent counts as
// not shown. The Switch methods build on this answer.
template <class T>
bool IsShown(const vg::Ref<T>& component) {
    const T* c = component.Get();
    return c && c->Object().ActiveInHierarchy();
}

bool IsShown(const vg::Ref<vg::SceneObject>& object) {
    const vg::SceneObject* o = object.Get();
    return o && o->ActiveInHierarchy();
}

}  // namespace

// Scene 0 and the first scene are excluded, and so is everything from kFirstUncontinuableScene up.
// StartGame stores kFirstScene, so a game that has just begun does not yet offer to continue.
bool UIController::CanContinue(int lastScene) {
    return lastScene != 0 && lastScene != kFirstScene && lastScene < kFirstUncontinuableScene;
}

int UIController::GetAdditionalTime(int attempt) { return RatingSchedule::AdditionalTime(attempt); }
int UIController::GetPopUpTime(int attempt) { return RatingSchedule::PopUpTime(attempt); }

// Looks at the button's own active flag, not its parents', so the answer does not change when a
// panel above it is hidden.
bool UIController::HighlightButtonVisibility() const {
    const InteractionButton* button = HighlightButton.Get();
    return button && button->Object().ActiveSelf();
}

// IsHighlightButtonHidden wins over the argument: while it is set, a request to show the button
// hides it.
void UIController::SetHighlightButtonVisibility(bool visible) {
    SetActive(HighlightButton, visible && !IsHighlightButtonHidden);
}

void UIController::Awake() {
    // The pointer stays visible (the cursor controller gives it its shapes): hidden, a desktop
    // player would have nothing to aim with from the second scene on.
    GetWorld().App().GetPlatform().SetCursorConfined(true);
    if (!TutorialSwipe) TutorialSwipe.Reset(GetComponent<veldgrim::TutorialSwipe>());
    // Looked up before Instance() is called below, so that call cannot influence the answer.
    // OnEnable and Initialize use it to tell a return from a game from a fresh launch.
    _ControllerExisted = GetWorld().FindObjectOfType<GameController>() != nullptr;
    GameController* controller = GameController::Instance();
    SetAchievementsButtonClickable(controller && controller->IsConnected());
}

void UIController::OnEnable() {
    // A main menu that found no controller in Awake, and does not follow the end of the game, is
    // not initialized from here.
    if (!MainMenu || AfterEnd || _ControllerExisted) Initialize();
    StartRoutine(WaitForLoadingScreen());
}

// A missing screen or group counts as opacity 0, so waiting for it ends at once instead of
// hanging.
float UIController::LoadingScreenOpacity() {
    const PreloaderScreen* screen = PreloaderScreen::Instance();
    const vg::CanvasGroup* group = screen ? screen->CanvasGroup.Get() : nullptr;
    return group ? group->Alpha : 0.0f;
}

// Checks the opacity once a frame and shows the swipe tutorial when the loading screen has faded
// out, so the two do not overlap. With no loading screen the tutorial shows without a wait.
vg::Routine UIController::WaitForLoadingScreen() {
    while (LoadingScreenOpacity() > std::numeric_limits<float>::epsilon())
        co_await vg::NextFrame{};
    if (veldgrim::TutorialSwipe* tutorial = TutorialSwipe.Get()) tutorial->Show();
}

// The order matters: the stored game is loaded before ShowContinue reads the last scene from it,
// and the highlight button's group is adopted before EnableElementsWhileFinishScript uses it.
void UIController::Initialize() {
    EnsureMap();
    EnsureSoundPlayer();
    if (MainMenu) {
        // Back from a game the state in play is newer than the stored one.
        if (!_ControllerExisted || AfterEnd)
            if (GameController* controller = GameController::Instance()) controller->LoadGame();
        SetActive(PausePanel, true);
        SetActive(PausedTextPanel, false);
        ShowContinue();
        // Credits shown with the side column hidden is the same arrangement ShowCredits leaves
        // behind, so the toggles in HideCredits come out the right way round.
        if (AfterEnd) {
            SetActive(CreditsPanel, true);
            SetActive(SidePanel, false);
        }
    } else {
        InitializeGameScene();
    }
    if (!DuplicateUI) BindCanvasCamera();
    AdoptHighlightButtonGroup();
    EnableElementsWhileFinishScript(true);
    SetSoundSettings();
}

// Takes the map already referenced, else one found in the world, else a new one made from the
// template named by Map. Whichever it is gets the black screen and this controller through Attach.
// Without a template the scene goes on without a map, and ShowMap does nothing if no instance
// exists.
void UIController::EnsureMap() {
    if (MapSceneLogic || GetWorld().FindObjectOfType<veldgrim::MapSceneLogic>()) {
        if (!MapSceneLogic)
            MapSceneLogic.Reset(GetWorld().FindObjectOfType<veldgrim::MapSceneLogic>());
        if (veldgrim::MapSceneLogic* map = MapSceneLogic.Get())
            map->Attach(BlackScreen.Get(), this);
        return;
    }
    vg::SceneObject* original = Map.empty() ? nullptr : GetWorld().GetResources().LoadTemplate(Map);
    if (!original) {
        vg::log::Warning("UIController: no map template \"" + Map + "\"; this scene has no map");
        return;
    }
    vg::SceneObject& map = GetWorld().Instantiate(*original);
    map.SetName("MapSceneLogic");
    // Fifty units up keeps the map clear of the scene below; the quaternion has w = 1 and so means
    // no rotation.
    map.GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
    map.GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _Map.Reset(&map);
    MapSceneLogic.Reset(map.GetComponent<veldgrim::MapSceneLogic>());
    if (veldgrim::MapSceneLogic* logic = MapSceneLogic.Get())
        logic->Attach(BlackScreen.Get(), this);
}

// The player is recognized by its object name, so the new object must be given exactly the name
// searched for here, or the next call would create a second one.
void UIController::EnsureSoundPlayer() {
    if (GetWorld().Find("AudioController")) return;
    vg::SceneObject* original =
        Audio.empty() ? nullptr : GetWorld().GetResources().LoadTemplate(Audio);
    if (!original) return;
    GetWorld().Instantiate(*original).SetName("AudioController");
}

// Records the active scene as both the last and the last visited one, then gets the player ready.
// The mover and animator are enabled explicitly because GoToMenu disables them.
void UIController::InitializeGameScene() {
    vg::World& world = GetWorld();
    if (GameState* state = State()) {
        const int scene = world.Scenes().ActiveSceneIndex();
        state->SetLastScene(scene);
        state->SetLastVisitedScene(scene);
        const UserProgress& progress = state->GetUserProgress();
        // The check uses the stored progress on entering a scene, so the rating dialog can appear
        // at the start of a level.
        if (RatingSchedule::IsDue(progress))
            if (GameController* controller = GameController::Instance())
                controller->DisplayRatingPopUp();
    }
    _Player.Reset(world.Find("Player"));
    if (vg::SceneObject* player = _Player.Get()) {
        _PathMover.Reset(player->GetComponent<PathMover>());
        if (PathMover* mover = _PathMover.Get()) mover->SetEnabled(true);
        if (auto* animator = player->GetComponentInChildren<vg::Animator>())
            animator->SetEnabled(true);
    }
    SetActive(SubTitlePanel, false);
    SetHighlightButtonVisibility(true);
    SetActive(InventoryObject, true);
    SetActive(QuitLevelButton, true);
    SetActive(BackGroundPanel, true);
    SetActive(PausedTextPanel, true);
}

// Draws the canvas through the main camera. Update repeats the assignment when that reference
// turns empty, for example after the camera was destroyed.
void UIController::BindCanvasCamera() {
    vg::Canvas* canvas = GetComponent<vg::Canvas>();
    if (!canvas) return;
    canvas->RenderMode = vg::CanvasRenderMode::ScreenSpaceCamera;
    canvas->WorldCamera.Reset(vg::Camera::Main(GetWorld()));
}

void UIController::Update() {
    if (GetWorld().GetInput().KeyReleased("Escape")) BackKey();
    if (vg::Canvas* canvas = GetComponent<vg::Canvas>();
        canvas && canvas->RenderMode == vg::CanvasRenderMode::ScreenSpaceCamera &&
        !canvas->WorldCamera)
        canvas->WorldCamera.Reset(vg::Camera::Main(GetWorld()));
}

// In the main menu exactly one of the two new-game buttons is shown: NewGameButton next to a game
// that can be continued, NewGameButtonOnStart otherwise. In a game scene with nothing to continue
// the panels are left untouched.
void UIController::ShowContinue() {
    const GameState* state = State();
    if (state && CanContinue(state->GetLastScene())) {
        SetActive(ContinuePanel, true);
        if (MainMenu) {
            SetActive(NewGameButton, true);
            SetActive(NewGameButtonOnStart, false);
        }
    } else if (MainMenu) {
        SetActive(ContinuePanel, false);
        SetActive(NewGameButton, false);
        SetActive(NewGameButtonOnStart, true);
    }
}

void UIController::ShowOneOf(const vg::Ref<vg::Text>& on, const vg::Ref<vg::Text>& off,
                             bool first) {
    SetActive(on, first);
    SetActive(off, !first);
}

// Brings the labels in line with the state without touching the audio. The Switch methods later
// read these labels back, so they have to be right before the first press.
void UIController::SetSoundSettings() {
    const GameState* state = State();
    if (!state) return;
    ShowOneOf(MusicSetting, MusicSettingOff, state->GetMusicOn());
    ShowOneOf(SoundSetting, SoundSettingOff, state->GetSoundFXOn());
    ShowOneOf(SpeechLanguageENG, SpeechLanguagePL, state->GetSpeechOn());
}

void UIController::Save() {
    if (GameController* controller = GameController::Instance()) controller->SaveGame();
}

// The label on screen is what gets toggled, not the stored flag. Because IsShown includes the
// parents, this must run while the settings are on display; behind a hidden panel the label counts
// as off and the result is on.
void UIController::SwitchMusic() {
    const bool on = !IsShown(MusicSetting);
    ShowOneOf(MusicSetting, MusicSettingOff, on);
    if (AudioController* audio = AudioController::Instance()) audio->SetMusic(on);
    Save();
}

void UIController::SwitchSound() {
    const bool on = !IsShown(SoundSetting);
    ShowOneOf(SoundSetting, SoundSettingOff, on);
    if (AudioController* audio = AudioController::Instance()) audio->SetSounds(on);
    // Comes after SetSounds, so the sample is decided on with the state as it is after the switch
    // and can be heard when sounds are turned on.
    SetSoundVolume();
    Save();
}

// Despite their names, SpeechLanguageENG and SpeechLanguagePL serve here as the labels for speech
// on and speech off. The voice language itself is chosen in SetSpeechLanguage.
void UIController::SwitchLanguage() {
    const bool on = !IsShown(SpeechLanguageENG);
    ShowOneOf(SpeechLanguageENG, SpeechLanguagePL, on);
    if (AudioController* audio = AudioController::Instance()) audio->SetSpeech(on);
    SetSpeechVolume();
    Save();
}

void UIController::SetMusicVolume() {
    const vg::Slider* slider = MusicVolume.Get();
    AudioController* audio = AudioController::Instance();
    if (slider && audio) audio->SetMusicVolume(slider->GetValue());
}

// Passes the slider value on first, then plays a sample at the volume held by the state, so the
// player hears the result. The slider part and the sample part each work if the other's objects
// are missing.
void UIController::SetSoundVolume() {
    const vg::Slider* slider = SoundVolume.Get();
    AudioController* audio = AudioController::Instance();
    if (slider && audio) audio->SetSoundVolume(slider->GetValue());
    const GameState* state = State();
    vg::AudioSource* sample = SFXSample.Get();
    if (!state || !sample) return;
    sample->Volume = state->GetSoundVolume();
    // ShouldMuteInitSettingsSounds keeps the sample silent when the volume is set without the
    // player asking for it, while the volume itself is still applied.
    if (state->GetSoundFXOn() && !ShouldMuteInitSettingsSounds) sample->Play();
}

void UIController::SetSpeechVolume() {
    const vg::Slider* slider = SpeechVolume.Get();
    AudioController* audio = AudioController::Instance();
    if (slider && audio) audio->SetSpeechVolume(slider->GetValue());
    const GameState* state = State();
    vg::AudioSource* sample = SpeechSampleENG.Get();
    if (!state || !sample) return;
    // The sample line is fetched again on each call, so it follows a change of voice language. If
    // the bank has no clip for that language, the previous clip stays in place.
    if (SpeechSampleVoices) {
        if (vg::AudioClipPtr line = SpeechSampleVoices->LoadClipFromLanguage(
                state->GetVoiceLanguage(), kSpeechSampleLine))
            sample->Clip = std::move(line);
    }
    sample->Volume = state->GetSpeechVolume();
    if (state->GetSpeechOn() && !ShouldMuteInitSettingsSounds) sample->Play();
}

// Accepts 0 up to, but not including, Undefined; other values are logged and change nothing. The
// check has to come before the cast, which would accept any number. SetSpeechVolume then plays the
// sample in the new language.
void UIController::SetSpeechLanguage(int language) {
    if (language < 0 || language >= static_cast<int>(SpeechLanguage::LanguageType::Undefined)) {
        vg::log::Error("UIController: SetSpeechLanguage: no voice language has the value " +
                       std::to_string(language));
        return;
    }
    if (GameState* state = State())
        state->SetVoiceLanguage(static_cast<SpeechLanguage::LanguageType>(language));
    SetSpeechVolume();
    Save();
}

// Resets the tutorial flag and the last scene, and saves before the level is loaded so the stored
// game already points to the first scene. Other progress in the state is not cleared here.
void UIController::StartGame() {
    UiLinks::FadeOutMusic();
    if (GameState* state = State()) {
        state->GetLocalSettings().TutorialWasPlayed = false;
        state->SetLastScene(kFirstScene);
    }
    Save();
    SceneLoader::LoadLevel(kFirstScene);
    // UnPause(true) closes the panel and restores the time scale but does not bring back the
    // level's own buttons.
    UnPause(true);
}

// In a game scene this just closes the pause. From the main menu it loads the last visited scene,
// while the offer to continue was decided by the last scene; the two can differ.
void UIController::ContinueGame() {
    if (!MainMenu) {
        UnPause(false);
        return;
    }
    UiLinks::FadeOutMusic();
    const GameState* state = State();
    SceneLoader::LoadLevel(state ? state->GetLastVisitedScene() : kFirstScene);
    UnPause(true);
}

// Moves the pause panel behind its siblings in order, so that it is drawn over them. The black
// screen follows, if it has the same parent, so that its fades still cover the panel.
void UIController::RaisePausePanel() {
    vg::SceneObject* panel = PausePanel.Get();
    vg::SceneObject* parent = panel ? panel->GetTransform().Parent() : nullptr;
    if (!parent) return;
    const int last = static_cast<int>(parent->GetTransform().Children().size());
    panel->GetTransform().SetSiblingIndex(last);
    vg::RawImage* black = BlackScreen.Get();
    if (black && black->GetTransform().Parent() == parent)
        black->GetTransform().SetSiblingIndex(last);
}

// Counterpart of UnPause: what is hidden or muted here is restored there. With the time scale at
// 0, whatever must go on during the pause has to run on real or unscaled time.
void UIController::Pause() {
    RaisePausePanel();
    SetActive(PausePanel, true);
    SetActive(QuitLevelButton, false);
    if (InteractionButton* button = HighlightButton.Get()) button->Hide();
    if (AudioController* audio = AudioController::Instance()) audio->SetSoundsMenu(false);
    GetWorld().SetTimeScale(0);
}

// onMenu is true when a level is about to load; the quit and highlight buttons are then left as
// they are, since the next scene sets up its own.
void UIController::UnPause(bool onMenu) {
    SetActive(PausePanel, false);
    if (AudioController* audio = AudioController::Instance()) audio->SetSoundsMenu(true);
    if (!onMenu) {
        SetActive(QuitLevelButton, true);
        if (InteractionButton* button = HighlightButton.Get()) button->Show();
    }
    GetWorld().SetTimeScale(1);
}

// In the main menu the same action quits the application. Elsewhere it requests scene 0 and stops
// the player's mover and animator, so the hero does not keep walking while the load is under way.
void UIController::GoToMenu() {
    if (MainMenu) {
        GetWorld().App().Quit();
        return;
    }
    SceneLoader::LoadLevel(0);
    if (PathMover* mover = _PathMover.Get()) mover->SetEnabled(false);
    if (vg::SceneObject* player = _Player.Get())
        if (auto* animator = player->GetComponentInChildren<vg::Animator>())
            animator->SetEnabled(false);
}

// Scene 0 is never recorded as the last scene, so quitting from the menu keeps the stored place in
// the story.
void UIController::QuitGame() {
    const int scene = GetWorld().Scenes().ActiveSceneIndex();
    if (scene != 0 && !MainMenu) {
        if (GameState* state = State()) state->SetLastScene(scene);
        // Written but not saved, the scene reached would be lost with the quit.
        Save();
    }
    GetWorld().App().Quit();
}

void UIController::SwitchStateTo(const vg::Ref<vg::SceneObject>& panel) {
    if (UIStateController* states = UiStateController.Get()) states->SwitchState(panel.Get());
}

void UIController::ShowLanguage() { SwitchStateTo(LanguageSelectPanel); }
void UIController::HideLanguage() { SwitchStateTo(SidePanel); }

void UIController::ShowMap() {
    if (veldgrim::MapSceneLogic* map = veldgrim::MapSceneLogic::Instance()) map->ShowMap();
}

void UIController::HideMap() {
    if (veldgrim::MapSceneLogic* map = veldgrim::MapSceneLogic::Instance()) map->HideMap(false);
}

// One handle and one alpha value serve the black screen, so a running fade is killed before the
// next one starts.
void UIController::FadeBlackScreen(float from, float to, std::function<void()> whenDone) {
    _BlackScreenFade.Kill();
    _BlackScreenFade =
        UiFades::BlackScreen(*this, _BlackScreenAlpha, BlackScreen, from, to, std::move(whenDone));
}

// Fades to black, swaps the panels while nothing can be seen, then fades back. The panel being
// left is toggled first and the one being entered second, so the state controller ends on the
// panel that is shown. After the credits close, the rating dialog is requested.
void UIController::CreditsFade(bool show) {
    vg::Ref<UIController> self(this);
    FadeBlackScreen(0.0f, 1.0f, [self, show] {
        if (!self) return;
        if (show) {
            self->SwitchPanelEnable(self->SidePanel.Get());
            self->SwitchPanelEnable(self->CreditsPanel.Get());
        } else {
            self->SwitchPanelEnable(self->CreditsPanel.Get());
            self->SwitchPanelEnable(self->SidePanel.Get());
        }
        self->FadeBlackScreen(1.0f, 0.0f, [show] {
            if (show) return;
            if (GameController* controller = GameController::Instance())
                controller->DisplayRatingPopUp();
        });
    });
}

void UIController::ShowCredits() { CreditsFade(true); }
void UIController::HideCredits() { CreditsFade(false); }

// The game services report a failed request themselves.
void UIController::ShowAchievements() {
    if (GameController* controller = GameController::Instance()) controller->ShowAchievements();
}

// A toggle, not a setter: calling it twice restores the panel. The state controller hears of it
// just when the panel has become active, so closing a panel must be paired with opening another
// for the state to move on.
void UIController::SwitchPanelEnable(vg::SceneObject* panel) {
    if (!panel) return;
    panel->SetActive(!panel->ActiveSelf());
    if (panel->ActiveSelf())
        if (UIStateController* states = UiStateController.Get()) states->SwitchState(panel);
}

// Flips the buttons among the direct children between pressable and not, so a second call undoes
// the first for them. Children without a button are activated each time, and deeper descendants
// are not visited.
void UIController::DisablePanel(vg::SceneObject* panel) {
    if (!panel) return;
    for (vg::SceneObject* child : panel->GetTransform().Children()) {
        if (vg::Button* button = child->GetComponent<vg::Button>())
            button->SetInteractable(!button->Interactable);
        else
            child->SetActive(true);
    }
}

void UIController::BlockInput() {
    _InputBlock = true;
    StopRoutine(_InputBlockRoutine);
    vg::Ref<UIController> self(this);
    _InputBlockRoutine = ComponentExtensions::InvokeRealTime(
        *this,
        [self] {
            if (self) self->_InputBlock = false;
        },
        1.0f);
}

// The button's own group replaces any group assigned before, and is added if missing, so the fade
// below always acts on the button in use.
void UIController::AdoptHighlightButtonGroup() {
    InteractionButton* button = HighlightButton.Get();
    if (!button) return;
    vg::SceneObject& object = button->Object();
    vg::CanvasGroup* own = object.GetComponent<vg::CanvasGroup>();
    if (!own) own = object.AddComponent<vg::CanvasGroup>();
    HighlightBtnCanvasGroup.Reset(own);
}

// Pressing is allowed or refused at once, while the alpha takes one second to follow. The fade
// starts from CanvasFloat, so turning back halfway, say at 0.4, continues from 0.4 without a jump.
void UIController::EnableElementsWhileFinishScript(bool enabled) {
    vg::CanvasGroup* groups[] = {ExitBtnCanvasGroup.Get(), InventoryBtnCanvasGroup.Get(),
                                 HighlightBtnCanvasGroup.Get()};
    for (vg::CanvasGroup* group : groups)
        if (group) group->Interactable = enabled;
    _CanvasFade.Kill();
    vg::Ref<UIController> self(this);
    _CanvasFade = vg::Tweens::Of(GetWorld())
                      .To([self] { return self ? self->CanvasFloat : 0.0f; },
                          [self](float value) {
                              if (!self) return;
                              self->CanvasFloat = value;
                              // The groups are looked up again on each step, so one that has
                              // disappeared during the fade is skipped.
                              for (auto* group : {self->ExitBtnCanvasGroup.Get(),
                                                  self->InventoryBtnCanvasGroup.Get(),
                                                  self->HighlightBtnCanvasGroup.Get()})
                                  if (group) group->Alpha = value;
                          },
                          enabled ? 1.0f : 0.0f, 1.0f)
                      .SetAliveCheck([self] { return static_cast<bool>(self); });
    // BackKey reads this flag and does not open the pause while the elements are disabled.
    _AreFinishScriptElementsEnabled = enabled;
}

void UIController::SetAchievementsButtonClickable(bool clickable) {
    if (vg::Button* button = AchievementsButton.Get()) button->SetInteractable(clickable);
}

bool UIController::IsPausePanelShown() const { return IsShown(PausePanel); }

// Returns whether a list was open and has been closed, which tells BackKey that the press is used
// up.
bool UIController::CloseControlsList() {
    vg::SceneObject* settings = SettingsPanel.Get();
    if (!settings) return false;
    for (vg::SceneObject* child : settings->GetTransform().Children())
        if (child->Name() == kControlsListName && child->ActiveSelf()) {
            child->SetActive(false);
            return true;
        }
    return false;
}

// Handles one layer per press, from the top down: a system dialog, the input block, the map, then
// the current menu state. Each layer that takes the press returns, and what is left may end in the
// exit confirmation.
void UIController::BackKey() {
    // A dialog drawn in the window is on top of every menu: the back key dismisses it without an
    // answer. Headless, the input script answers dialogs.
    vg::Application& app = GetWorld().App();
    if (!app.IsHeadless() && !app.GetPlatform().PendingAlerts().empty()) {
        app.GetPlatform().AnswerAlert(vg::AlertAnswer::Cancelled);
        return;
    }
    if (_InputBlock) return;
    if (veldgrim::MapSceneLogic* map = veldgrim::MapSceneLogic::Instance();
        map && map->IsVisible()) {
        map->HideMap(false);
        return;
    }
    const UIStateController* states = UiStateController.Get();
    const UIState* current = states ? states->CurrentState() : nullptr;
    // A main menu without a current state counts as its top level, so the key still leads to the
    // exit confirmation.
    const bool menuTop = MainMenu && (!current || current->Id == StateId::MainMenu);
    if (!menuTop) {
        // No current state is treated like MainMenu, which here means a game scene: the first
        // press pauses, and a press with the pause panel already up breaks out to the exit
        // confirmation.
        switch (current ? current->Id : StateId::MainMenu) {
            case StateId::Credits:
                HideCredits();
                return;
            // Toggled through SwitchPanelEnable, so the column shown again is the state again.
            case StateId::Settings:
                // An open controls list takes the press for itself; a second press then leaves the
                // settings.
                if (CloseControlsList()) return;
                SwitchPanelEnable(SettingsPanel.Get());
                SwitchPanelEnable(SidePanel.Get());
                return;
            case StateId::NewGame:
                SwitchPanelEnable(NewGameMessageBox.Get());
                SwitchPanelEnable(SidePanel.Get());
                return;
            case StateId::Language:
                // The language panel can be opened from two places, so the way back is whichever
                // of them is still on display.
                if (IsShown(SidePanel))
                    SwitchStateTo(SidePanel);
                else if (IsShown(SettingsPanel))
                    SwitchStateTo(SettingsPanel);
                return;
            case StateId::MainMenu:
                if (!_AreFinishScriptElementsEnabled) return;
                if (!IsPausePanelShown()) {
                    Pause();
                    return;
                }
                break;
        }
    }
    // A state without a case above also arrives here, and asks for confirmation just when the
    // pause panel is shown.
    if (menuTop || IsPausePanelShown()) UiLinks::ShowExitConfirmation();
}

}  // namespace veldgrim

using veldgrim::UIController;

// The strings are the names under which members are registered, separate from the C++ identifiers,
// so a renamed member needs its string kept for data that uses it. Helpers such as FadeBlackScreen
// and CreditsFade are called from code and are not registered.
VG_COMPONENT(UIController, vg::Component) {
    using U = UIController;
    t.Field("BlackScreen", &U::BlackScreen);
    t.Field("Map", &U::Map);
    t.Field("MapSceneLogic", &U::MapSceneLogic);
    t.Field("UiStateController", &U::UiStateController);
    t.Field("TutorialSwipe", &U::TutorialSwipe);
    t.Field("InventoryObject", &U::InventoryObject);
    t.Field("QuitLevelButton", &U::QuitLevelButton);
    t.Field("HighlightButton", &U::HighlightButton);
    t.Field("MainMenu", &U::MainMenu);
    t.Field("AfterEnd", &U::AfterEnd);
    t.Field("PausePanel", &U::PausePanel);
    t.Field("PausedTextPanel", &U::PausedTextPanel);
    t.Field("ContinuePanel", &U::ContinuePanel);
    t.Field("SubTitlePanel", &U::SubTitlePanel);
    t.Field("CreditsPanel", &U::CreditsPanel);
    t.Field("SidePanel", &U::SidePanel);
    t.Field("SettingsPanel", &U::SettingsPanel);
    t.Field("NewGameMessageBox", &U::NewGameMessageBox);
    t.Field("LanguageSelectPanel", &U::LanguageSelectPanel);
    t.Field("NewGameButton", &U::NewGameButton);
    t.Field("NewGameButtonOnStart", &U::NewGameButtonOnStart);
    t.Field("AchievementsButton", &U::AchievementsButton);
    t.Field("MusicSetting", &U::MusicSetting);
    t.Field("MusicSettingOff", &U::MusicSettingOff);
    t.Field("SoundSetting", &U::SoundSetting);
    t.Field("SoundSettingOff", &U::SoundSettingOff);
    t.Field("SpeechLanguageENG", &U::SpeechLanguageENG);
    t.Field("SpeechLanguagePL", &U::SpeechLanguagePL);
    t.Field("MusicVolume", &U::MusicVolume);
    t.Field("SoundVolume", &U::SoundVolume);
    t.Field("SpeechVolume", &U::SpeechVolume);
    t.Field("BackGroundPanel", &U::BackGroundPanel);
    t.Field("DuplicateUI", &U::DuplicateUI);
    t.Field("Audio", &U::Audio);
    t.Field("SFXSample", &U::SFXSample);
    t.Field("SpeechSampleENG", &U::SpeechSampleENG);
    t.Field("SpeechSampleVoices", &U::SpeechSampleVoices);
    t.Field("ExitBtnCanvasGroup", &U::ExitBtnCanvasGroup);
    t.Field("InventoryBtnCanvasGroup", &U::InventoryBtnCanvasGroup);
    t.Field("HighlightBtnCanvasGroup", &U::HighlightBtnCanvasGroup);
    // This value is where the first fade in Initialize begins; at 1 that fade changes nothing
    // visible, at 0 the buttons fade in.
    t.Field("CanvasFloat", &U::CanvasFloat);
    t.Field("ShouldMuteInitSettingsSounds", &U::ShouldMuteInitSettingsSounds);
    t.Field("IsHighlightButtonHidden", &U::IsHighlightButtonHidden);
    t.Method("Initialize", &U::Initialize);
    t.Method("ShowContinue", &U::ShowContinue);
    t.Method("SetSoundSettings", &U::SetSoundSettings);
    t.Method("EnableElementsWhileFinishScript", &U::EnableElementsWhileFinishScript);
    t.Method("SetMusicVolume", &U::SetMusicVolume);
    t.Method("SetSoundVolume", &U::SetSoundVolume);
    t.Method("SetSpeechVolume", &U::SetSpeechVolume);
    t.Method("StartGame", &U::StartGame);
    t.Method("ContinueGame", &U::ContinueGame);
    t.Method("Pause", &U::Pause);
    t.Method("UnPause", &U::UnPause);
    t.Method("GoToMenu", &U::GoToMenu);
    t.Method("QuitGame", &U::QuitGame);
    t.Method("SwitchMusic", &U::SwitchMusic);
    t.Method("SwitchSound", &U::SwitchSound);
    t.Method("SwitchLanguage", &U::SwitchLanguage);
    t.Method("SetSpeechLanguage", &U::SetSpeechLanguage);
    t.Method("ShowLanguage", &U::ShowLanguage);
    t.Method("HideLanguage", &U::HideLanguage);
    t.Method("ShowMap", &U::ShowMap);
    t.Method("HideMap", &U::HideMap);
    t.Method("ShowCredits", &U::ShowCredits);
    t.Method("HideCredits", &U::HideCredits);
    t.Method("ShowAchievements", &U::ShowAchievements);
    t.Method("SwitchPanelEnable", &U::SwitchPanelEnable);
    t.Method("DisablePanel", &U::DisablePanel);
    t.Method("BlockInput", &U::BlockInput);
    t.Method("BackKey", &U::BackKey);
}
