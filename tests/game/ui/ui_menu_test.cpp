/*
 * Plays the main menu of a fixture scene in a headless world: taps and Escape presses go in, and
 * the checks read active objects, the current UI state, pending alerts and the saved preferences.
 * Each test builds its own world, fills the store or installs service doubles first where it needs
 * them, and then loads the scene and runs two frames before touching a widget. The order matters,
 * because the menu works from what the store and the game controller hold as it comes up. Fades
 * and loading are crossed by running the world for a little longer than they last.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/ui/map_scene_logic.hpp"
#include "game/ui/ui_controller.hpp"
#include "game/ui/ui_state_controller.hpp"
#include "tests/game/core/game_services_doubles.hpp"
#include "tests/game/ui/ui_scene.hpp"

namespace veldgrim {
namespace {

using test::StoreProgress;
using test::TapWidget;
using test::UiWorld;

// A run that starts at the fixture menu (scene 0) with `lastScene` stored as the scene reached.
void OpenMenu(UiWorld& ui, int lastScene) {
    // A negative value leaves the store empty, as on a fresh install. Zero still writes a progress
    // entry, so the two are different starting points. The store is filled before the load so that
    // the menu finds the progress when it comes up.
    if (lastScene >= 0) StoreProgress(ui, lastScene);
    ui.Load("menu.json", 0);
    ui.Frames(2);
}

// Turns "no current state" into the id -1, so a comparison in a test reports a mismatch instead of
// reading through a null pointer.
StateId CurrentState(UiWorld& ui) {
    const UIState* state = ui.Get<UIStateController>("UI").CurrentState();
    return state ? state->Id : static_cast<StateId>(-1);
}

// The cast is unchecked and holds only while the test world runs on the headless platform. That
// platform queues its alerts, so a test can count and answer them.
vg::HeadlessPlatform& Platform(UiWorld& ui) {
    return static_cast<vg::HeadlessPlatform&>(ui.World().App().GetPlatform());
}

TEST(MenuContinueSceneTest, OnlyAGameBetweenTheFirstSceneAndFortyCanBeContinued) {
    struct Case {
        int lastScene;
        bool continuable;
    };
    // The rows sit on both edges of the range: 2 and 39 are the first and last scenes that can be
    // continued, 1 and 40 their neighbours outside. Scene 1 is where a new game starts anyway, so
    // there is nothing to continue there.
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, false}, Case{2, true},
                         Case{39, true}, Case{40, false}, Case{41, false}}) {
        // A new world for each row keeps the progress stored for one case out of the next.
        UiWorld ui;
        OpenMenu(ui, c.lastScene);
        EXPECT_EQ(ui.Active("Continue"), c.continuable) << c.lastScene;
        EXPECT_EQ(ui.Active("NewGame"), c.continuable) << c.lastScene;
        // The two button sets exclude each other: either Continue with NewGame, or NewGameOnStart
        // alone.
        EXPECT_EQ(ui.Active("NewGameOnStart"), !c.continuable) << c.lastScene;
    }
}

TEST(MenuContinueSceneTest, ACloudProgressFurtherOnBringsUpContinue) {
    UiWorld ui;
    ui.Load("menu.json", 0);
    auto mobile = std::make_unique<test::ScriptedMobile>();
    // The controller takes ownership below, but moving the pointer leaves the object where it is,
    // so this reference stays usable for steering the double.
    test::ScriptedMobile& services = *mobile;
    ui.Controller().SetMobile(std::move(mobile));
    auto cloud = std::make_unique<test::ScriptedCloud>();
    test::ScriptedCloud& cloudCopy = *cloud;
    ui.Controller().Storage().SetCloudStorage(std::move(cloud));
    // Both doubles are in place before the first frames run, and with nothing stored the menu
    // starts without Continue.
    ui.Frames(2);
    EXPECT_FALSE(ui.Active("Continue"));

    // Signing in comes before the cloud answer, and the progress below carries the same player id.
    services.SignInAs("p1");
    UserProgress reached;
    reached.SetLastScene(8);
    reached.PlayerId = "p1";
    cloudCopy.OnGameLoaded.Invoke(StringSerializationAPI::Serialize(reached));
    // No frame runs between the callback and these checks, so the buttons must change within the
    // callback itself.
    EXPECT_TRUE(ui.Active("Continue"));
    EXPECT_TRUE(ui.Active("NewGame"));
    EXPECT_FALSE(ui.Active("NewGameOnStart"));
}

TEST(MenuContinueSceneTest, ContinueLoadsTheSceneLastVisited) {
    UiWorld ui;
    // The helper stores 9 both as the scene reached and as the scene last visited. Continue goes
    // by the latter.
    OpenMenu(ui, 9);
    TapWidget(ui, "Continue");
    ui.Seconds(1.5f);  // behind the loading screen
    EXPECT_EQ(ui.World().Scenes().ActiveSceneIndex(), 9);
    EXPECT_EQ(ui.State().GetLastVisitedScene(), 9);
}

TEST(MenuNewGameSceneTest, RestartsTheTutorialAndKeepsAHigherSceneReached) {
    UiWorld ui;
    OpenMenu(ui, 9);
    // Set to true first, so that the false expected after the restart proves a reset.
    ui.State().GetLocalSettings().TutorialWasPlayed = true;
    TapWidget(ui, "NewGame");  // with a game to continue, New game asks first
    EXPECT_TRUE(ui.Active("NewGameBox"));
    EXPECT_EQ(CurrentState(ui), StateId::NewGame);
    TapWidget(ui, "NewGameYes");
    ui.Seconds(1.5f);
    EXPECT_EQ(ui.World().Scenes().ActiveSceneIndex(), 1);
    EXPECT_FALSE(ui.State().GetLocalSettings().TutorialWasPlayed);
    // The scene reached only climbs, so it stays at 9 while the scene last visited drops to 1.
    EXPECT_EQ(ui.State().GetLastScene(), 9);
    EXPECT_EQ(ui.State().GetLastVisitedScene(), 1);
    EXPECT_FLOAT_EQ(ui.World().GetTime().timeScale, 1.0f);
}

TEST(MenuNewGameSceneTest, AFreshInstallStartsAtTheFirstScene) {
    UiWorld ui;
    OpenMenu(ui, -1);
    // With nothing to continue there is no question box, so one tap leads straight into the first
    // scene, and entering it raises the scene reached to 1.
    TapWidget(ui, "NewGameOnStart");
    ui.Seconds(1.5f);
    EXPECT_EQ(ui.World().Scenes().ActiveSceneIndex(), 1);
    EXPECT_EQ(ui.State().GetLastScene(), 1);
}

TEST(MenuAfterEndSceneTest, TheMenuAfterTheEndingOpensOnTheCreditsWithTheStoredProgress) {
    UiWorld ui;
    ui.StartGame();  // the run that played to the ending saved it...
    // The order is set, save, then wipe. With the state in memory emptied, a 39 seen later can
    // only have come out of the store.
    ui.State().SetLastScene(39);
    ui.Controller().SaveGame();
    ui.State().SetUserProgress(UserProgress{});  // ...and only the stored copy has it now
    ui.Load("menu_after_end.json", 0);
    ui.Frames(2);
    EXPECT_TRUE(ui.Active("CreditsPanel"));
    EXPECT_FALSE(ui.Active("SidePanel"));
    EXPECT_EQ(ui.State().GetLastScene(), 39) << "the stored game was loaded";
    // Checks the object's own flag, because Active also asks for active parents and would be false
    // while the side panel is hidden.
    EXPECT_TRUE(ui.Find("Continue")->ActiveSelf()) << "waiting in the column behind the credits";
}

TEST(MenuQuitSceneTest, QuittingFromTheMenuWritesNoScene) {
    UiWorld ui;
    OpenMenu(ui, 5);
    TapWidget(ui, "Quit");
    EXPECT_TRUE(ui.World().App().QuitRequested());
    // The menu is scene 0, yet leaving from it must not replace the stored 5. The headless app
    // only records the quit request, so the state can still be read here.
    EXPECT_EQ(ui.State().GetLastScene(), 5);
}

TEST(MenuBackKeySceneTest, WalksBackToTheTopAndThenAsksToQuit) {
    UiWorld ui;
    OpenMenu(ui, 5);
    EXPECT_EQ(CurrentState(ui), StateId::MainMenu);

    TapWidget(ui, "Settings");
    EXPECT_TRUE(ui.Active("SettingsPanel"));
    EXPECT_EQ(CurrentState(ui), StateId::Settings);
    ui.Key("Escape");
    EXPECT_FALSE(ui.Active("SettingsPanel"));
    EXPECT_TRUE(ui.Active("SidePanel"));
    EXPECT_EQ(CurrentState(ui), StateId::MainMenu);
    // A back press that closes a panel is used up by it and must not also raise the quit question.
    EXPECT_TRUE(Platform(ui).PendingAlerts().empty());

    TapWidget(ui, "NewGame");
    // Progress 5 can be continued, so this tap opened the question box and did not start a game.
    ui.Key("Escape");
    EXPECT_FALSE(ui.Active("NewGameBox"));
    EXPECT_TRUE(ui.Active("SidePanel"));

    // The language screen lies over the side panel: back hides it and returns to the column.
    TapWidget(ui, "Language");
    EXPECT_EQ(CurrentState(ui), StateId::Language);
    ui.Key("Escape");
    EXPECT_FALSE(ui.Active("LanguagePanel"));
    EXPECT_EQ(CurrentState(ui), StateId::MainMenu);

    ui.Key("Escape");
    // Must stop the test on failure, since the next line answers an alert that has to exist.
    ASSERT_EQ(Platform(ui).PendingAlerts().size(), 1u);
    Platform(ui).AnswerAlert(vg::AlertAnswer::Positive);
    EXPECT_TRUE(ui.World().App().QuitRequested());
}

TEST(MenuBackKeySceneTest, IsIgnoredForASecondOfRealTimeAfterBlockInput) {
    UiWorld ui;
    OpenMenu(ui, 5);
    // With game time stopped, the block can only run out on real time.
    ui.World().SetTimeScale(0);
    ui.Get<UIController>("UI").BlockInput();
    ui.Key("Escape");
    ui.Seconds(0.8f);
    // Each key press also runs two frames, so this one comes a little after 0.8 s, inside the
    // block, and the last one a little after 1.0 s, outside it.
    ui.Key("Escape");
    EXPECT_TRUE(Platform(ui).PendingAlerts().empty());
    ui.Seconds(0.2f);
    ui.Key("Escape");
    EXPECT_EQ(Platform(ui).PendingAlerts().size(), 1u);
}

// Opacity of the black cover, from 0 for clear to 1 for fully dark.
float BlackAlpha(UiWorld& ui) { return ui.Get<vg::RawImage>("BlackScreen").Color.a; }

TEST(MenuCreditsSceneTest, OpenAndCloseBehindABlackFadeThatRunsWhilePaused) {
    UiWorld ui;
    OpenMenu(ui, 5);
    ui.World().SetTimeScale(0);
    TapWidget(ui, "Credits");
    ui.Seconds(0.5f);
    // The bounds are wide so that the test does not depend on the exact curve or on the frames the
    // tap itself used.
    EXPECT_GT(BlackAlpha(ui), 0.3f);  // half way through the fade
    EXPECT_LT(BlackAlpha(ui), 0.95f);
    EXPECT_TRUE(ui.Active("SidePanel"));
    // Now 1.05 s after the tap, just past the dark point, where the panels change places unseen.
    ui.Seconds(0.55f);
    EXPECT_TRUE(ui.Active("CreditsPanel"));
    EXPECT_FALSE(ui.Active("SidePanel"));
    EXPECT_EQ(CurrentState(ui), StateId::Credits);
    ui.Seconds(1.0f);
    EXPECT_FLOAT_EQ(BlackAlpha(ui), 0.0f);

    // Ensures that the single alert counted at the end was raised by closing the credits.
    ASSERT_TRUE(Platform(ui).PendingAlerts().empty());
    ui.Key("Escape");  // back closes the credits
    ui.Seconds(1.1f);
    EXPECT_FALSE(ui.Active("CreditsPanel"));
    EXPECT_TRUE(ui.Active("SidePanel"));
    EXPECT_TRUE(Platform(ui).PendingAlerts().empty());
    ui.Seconds(1.0f);
    EXPECT_EQ(Platform(ui).PendingAlerts().size(), 1u)
        << "the rating prompt, at the end of the fade back";
}

TEST(MenuSettingsSceneTest, SwitchesShowOneLabelOfEachPairAndSave) {
    UiWorld ui;
    OpenMenu(ui, 5);
    TapWidget(ui, "Settings");
    EXPECT_TRUE(ui.Active("MusicOn"));
    EXPECT_FALSE(ui.Active("MusicOff"));
    TapWidget(ui, "MusicSwitch");
    TapWidget(ui, "SoundSwitch");
    TapWidget(ui, "SpeechSwitch");
    EXPECT_FALSE(ui.Active("MusicOn"));
    EXPECT_TRUE(ui.Active("MusicOff"));
    EXPECT_TRUE(ui.Active("SoundOff"));
    EXPECT_TRUE(ui.Active("SpeechOff"));
    EXPECT_FALSE(ui.State().GetMusicOn());
    EXPECT_FALSE(ui.State().GetSoundFXOn());
    EXPECT_FALSE(ui.State().GetSpeechOn());
    // The settings are compared as text, so the search depends on the serializer writing no space
    // after the colon.
    const std::string saved = ui.Prefs().GetString("gameSettingsData");
    EXPECT_NE(saved.find("\"MusicEnabled\":false"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"SpeechEnabled\":false"), std::string::npos) << saved;

    // A state installed by the game controller refreshes the labels.
    GameState fresh;
    // A default state has music and speech on, so the labels must flip back, and they do so
    // without a frame being run.
    ui.Controller().SetGameState(fresh);
    EXPECT_TRUE(ui.Active("MusicOn"));
    EXPECT_TRUE(ui.Active("SpeechOn"));
}

TEST(MenuSettingsSceneTest, SlidersFillSilentlyAndSaveWithTheSampleOnceTheFingerIsLifted) {
    UiWorld ui;
    GameState state;
    // The two volumes differ, so sliders filled from each other's value would be noticed.
    state.GetLocalSettings().SoundVolume = 0.25f;
    state.GetLocalSettings().MusicVolume = 0.5f;
    ui.Prefs().SetString("gameSettingsData",
                         StringSerializationAPI::Serialize(state.GetLocalSettings()));
    OpenMenu(ui, 5);
    TapWidget(ui, "Settings");
    EXPECT_FLOAT_EQ(ui.Get<vg::Slider>("SoundSlider").GetValue(), 0.25f);
    EXPECT_FLOAT_EQ(ui.Get<vg::Slider>("MusicSlider").GetValue(), 0.5f);
    // Filling the sliders from the store must not pass for a change by the player, or the sample
    // would sound on opening the panel.
    EXPECT_FALSE(ui.Get<vg::AudioSource>("SFXSample").IsPlaying());
    const std::string before = ui.Prefs().GetString("gameSettingsData");

    // Dragged to three quarters: nothing is applied or saved until the finger comes up.
    const glm::vec2 track = test::CentreOf(ui, "SoundSlider");
    // The sum takes the track as 400 wide: the centre less 200 is its left end, and 300 of 400
    // from there gives 0.75.
    ui.Press({track.x - 200 + 300, track.y});
    ui.Frame();
    EXPECT_EQ(ui.Prefs().GetString("gameSettingsData"), before);
    EXPECT_FALSE(ui.Get<vg::AudioSource>("SFXSample").IsPlaying());
    ui.Release({track.x - 200 + 300, track.y});
    EXPECT_NEAR(ui.State().GetSoundVolume(), 0.75f, 0.01f);
    EXPECT_TRUE(ui.Get<vg::AudioSource>("SFXSample").IsPlaying());
    EXPECT_NEAR(ui.Get<vg::AudioSource>("SFXSample").Volume, 0.75f, 0.01f);
    EXPECT_NE(ui.Prefs().GetString("gameSettingsData"), before);
    // Matches the leading digits only, so 0.7512 would pass too but 0.7499 would not.
    EXPECT_NE(ui.Prefs().GetString("gameSettingsData").find("\"SoundVolume\":0.75"),
              std::string::npos);
}

TEST(MenuSettingsSceneTest, TheVoiceLanguageIsStoredAndSavedAndAValueWithoutALanguageRefused) {
    UiWorld ui;
    OpenMenu(ui, 5);
    UIController& controller = ui.Get<UIController>("UI");
    controller.SetSpeechLanguage(static_cast<int>(SpeechLanguage::LanguageType::French));
    EXPECT_EQ(ui.State().GetVoiceLanguage(), SpeechLanguage::LanguageType::French);
    // The language is saved by name, not by its number.
    EXPECT_NE(ui.Prefs().GetString("gameSettingsData").find("\"CurrentLanguage\":\"French\""),
              std::string::npos);
    // Must exist before the refused calls, since it counts the two messages they log.
    vg::log::Capture log;
    controller.SetSpeechLanguage(7);  // Undefined is no voice to choose
    controller.SetSpeechLanguage(-1);
    EXPECT_EQ(ui.State().GetVoiceLanguage(), SpeechLanguage::LanguageType::French);
    EXPECT_EQ(log.Count("SetSpeechLanguage"), 2u);
}

TEST(MenuMapSceneTest, OpensFromTheMenuAndClosingBringsTheColumnBack) {
    UiWorld ui;
    OpenMenu(ui, 5);
    ASSERT_NE(MapSceneLogic::Instance(), nullptr) << "the menu made its map";
    EXPECT_EQ(ui.Object("MapSceneLogic").GetTransform().Position(), glm::vec3(0, 50, 0));
    TapWidget(ui, "Map");
    EXPECT_TRUE(MapSceneLogic::Instance()->IsVisible());
    EXPECT_FALSE(ui.Active("SidePanel"));
    ui.Seconds(1.1f);
    ui.Key("Escape");
    // The map counts as closed from the key press on, while the column returns only after the
    // animations below.
    EXPECT_FALSE(MapSceneLogic::Instance()->IsVisible());
    ui.Seconds(1.7f);  // parchment out, then the screen back from black
    EXPECT_TRUE(ui.Active("SidePanel"));
    EXPECT_TRUE(Platform(ui).PendingAlerts().empty()) << "the back key closed the map only";
}

TEST(MenuAchievementsSceneTest, TheButtonOpensTheServicesScreenOnlyWhileSignedIn) {
    UiWorld ui;
    ui.Load("menu.json", 0);  // the menu brings up the game controller
    auto mobile = std::make_unique<test::ScriptedMobile>();
    test::ScriptedMobile& services = *mobile;
    ui.Controller().SetMobile(std::move(mobile));  // before its first frame subscribes
    ui.Frames(2);
    EXPECT_FALSE(ui.Get<vg::Button>("Achievements").Interactable);
    // A tap on a button that is not interactable must not reach the services.
    TapWidget(ui, "Achievements");
    EXPECT_EQ(services.screensShown, 0);

    services.SignInAs("player-1");
    // Signing in and out switches the button within the call, with no frame in between.
    EXPECT_TRUE(ui.Get<vg::Button>("Achievements").Interactable);
    TapWidget(ui, "Achievements");
    EXPECT_EQ(services.screensShown, 1);
    EXPECT_TRUE(ui.Active("SidePanel")) << "the menu stays as it was";

    services.SignOut();
    EXPECT_FALSE(ui.Get<vg::Button>("Achievements").Interactable);
}

}  // namespace
}  // namespace veldgrim
