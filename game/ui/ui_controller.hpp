#pragma once
// The interface controller every scene carries on its object "UI". In the main menu it drives the
// menu (Continue, New game, settings, language, credits, achievements, quit); in a game scene the
// in-game interface (pause panel, exit button, interaction button, inventory bar) and its fading
// while a scene's finish runs. It also handles the back key, creates the map screen and the sound
// player when a scene lacks them, records the scene reached and schedules the rating prompt.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/audio/voice_language.hpp"
#include "game/flow/flow_links.hpp"
#include "game/input/tutorial_links.hpp"

namespace vg {
class AudioSource;
class Button;
class CanvasGroup;
class RawImage;
class Slider;
class Text;
}  // namespace vg

namespace veldgrim {

class InteractionButton;
class MapSceneLogic;
class PathMover;
class TutorialSwipe;
class UIStateController;

class UIController : public vg::Component, public PausePanelOwner, public FinishInterface {
  public:
    // Scene indices from which a saved game cannot be continued: the first scene of a new game
    // is 1, and indices from 40 on are not continuable.
    static constexpr int kFirstScene = 1;
    static constexpr int kFirstUncontinuableScene = 40;
    static bool CanContinue(int lastScene);

    vg::Ref<vg::RawImage> BlackScreen;
    // Resource path of the map screen's template, made when the scene has no map.
    std::string Map = "Prefabs/MapScreen";
    vg::Ref<veldgrim::MapSceneLogic> MapSceneLogic;
    vg::Ref<veldgrim::UIStateController> UiStateController;
    vg::Ref<veldgrim::TutorialSwipe> TutorialSwipe;
    vg::Ref<vg::SceneObject> InventoryObject;
    vg::Ref<vg::SceneObject> QuitLevelButton;
    vg::Ref<InteractionButton> HighlightButton;
    bool MainMenu = false;
    bool AfterEnd = false;
    vg::Ref<vg::SceneObject> PausePanel;
    vg::Ref<vg::SceneObject> PausedTextPanel;
    vg::Ref<vg::SceneObject> ContinuePanel;
    vg::Ref<vg::SceneObject> SubTitlePanel;
    vg::Ref<vg::SceneObject> CreditsPanel;
    vg::Ref<vg::SceneObject> SidePanel;
    vg::Ref<vg::SceneObject> SettingsPanel;
    vg::Ref<vg::SceneObject> NewGameMessageBox;
    vg::Ref<vg::SceneObject> LanguageSelectPanel;
    vg::Ref<vg::Button> NewGameButton;
    vg::Ref<vg::Button> NewGameButtonOnStart;
    vg::Ref<vg::Button> AchievementsButton;
    vg::Ref<vg::Text> MusicSetting;
    vg::Ref<vg::Text> MusicSettingOff;
    vg::Ref<vg::Text> SoundSetting;
    vg::Ref<vg::Text> SoundSettingOff;
    // Shown while speech is on / off.
    vg::Ref<vg::Text> SpeechLanguageENG;
    vg::Ref<vg::Text> SpeechLanguagePL;
    vg::Ref<vg::Slider> MusicVolume;
    vg::Ref<vg::Slider> SoundVolume;
    vg::Ref<vg::Slider> SpeechVolume;
    vg::Ref<vg::SceneObject> BackGroundPanel;
    bool DuplicateUI = false;
    // Resource path of the sound player's template, made when the scene has no "AudioController".
    std::string Audio = "Prefabs/AudioController";
    vg::Ref<vg::AudioSource> SFXSample;
    vg::Ref<vg::AudioSource> SpeechSampleENG;
    // Where the speech sample's line is taken in the player's voice, so choosing a voice is heard;
    // unset, the sample keeps its authored clip.
    VoiceLanguagePtr SpeechSampleVoices;
    static constexpr int kSpeechSampleLine = 2;
    vg::Ref<vg::CanvasGroup> ExitBtnCanvasGroup;
    vg::Ref<vg::CanvasGroup> InventoryBtnCanvasGroup;
    vg::Ref<vg::CanvasGroup> HighlightBtnCanvasGroup;
    float CanvasFloat = 1;
    bool ShouldMuteInitSettingsSounds = false;
    bool IsHighlightButtonHidden = false;

    bool HighlightButtonVisibility() const;
    void SetHighlightButtonVisibility(bool visible);
    vg::SceneObject* PausePanelObject() const override { return PausePanel.Get(); }
    bool AreFinishScriptElementsEnabled() const { return _AreFinishScriptElementsEnabled; }
    bool IsInputBlocked() const { return _InputBlock; }
    vg::SceneObject* MapObject() const { return _Map.Get(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Called by code.
    void Initialize();
    void ShowContinue();
    void SetSoundSettings();
    void EnableElementsWhileFinishScript(bool enabled) override;
    void SetMusicVolume();
    void SetSoundVolume();
    void SetSpeechVolume();
    void SetAchievementsButtonClickable(bool clickable);

    // Bound to widgets.
    void StartGame();
    void ContinueGame();
    void Pause();
    void UnPause(bool onMenu);
    void GoToMenu();
    void QuitGame();
    void SwitchMusic();
    void SwitchSound();
    void SwitchLanguage();
    void SetSpeechLanguage(int language);
    void ShowLanguage();
    void HideLanguage();
    void ShowMap();
    void HideMap();
    void ShowCredits();
    void HideCredits();
    void ShowAchievements();
    void SwitchPanelEnable(vg::SceneObject* panel);
    void DisablePanel(vg::SceneObject* panel);
    void BlockInput();
    // The back key (Escape), also callable from a widget.
    void BackKey();
    // The controls list on the settings panel, which the back key closes before the panel.
    static constexpr const char* kControlsListName = "ControlsPanel";

    // The rating schedule, in whole minutes of play.
    static int GetAdditionalTime(int attempt);
    static int GetPopUpTime(int attempt);

  private:
    bool IsPausePanelShown() const;
    // Hides the controls list when it is open; true when it was.
    bool CloseControlsList();
    void EnsureMap();
    void EnsureSoundPlayer();
    // The highlight button fades and locks with the finish through its own group, also when a
    // scene puts a button of its own in place of the template's.
    void AdoptHighlightButtonGroup();
    void InitializeGameScene();
    void BindCanvasCamera();
    void ShowOneOf(const vg::Ref<vg::Text>& on, const vg::Ref<vg::Text>& off, bool first);
    void FadeBlackScreen(float from, float to, std::function<void()> whenDone);
    // A scene's own widgets come after the template's and would draw over the pause and take its
    // taps: the panel goes on top of them, under only the black fade.
    void RaisePausePanel();
    void CreditsFade(bool show);
    void SwitchStateTo(const vg::Ref<vg::SceneObject>& panel);
    static float LoadingScreenOpacity();
    vg::Routine WaitForLoadingScreen();
    void Save();

    float _BlackScreenAlpha = 0;
    vg::Ref<vg::SceneObject> _Map;
    vg::Ref<vg::SceneObject> _Player;
    vg::Ref<PathMover> _PathMover;
    bool _AreFinishScriptElementsEnabled = true;
    bool _InputBlock = false;
    // The game controller was running before this interface came up: a main menu reached from a
    // game initialises itself, as the controller only does it for the first scene of a run.
    bool _ControllerExisted = false;
    vg::TweenHandle _CanvasFade;
    vg::TweenHandle _BlackScreenFade;
    vg::RoutineHandle _InputBlockRoutine;
};

}  // namespace veldgrim
