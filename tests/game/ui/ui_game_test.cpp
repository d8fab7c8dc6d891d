/*
 * Exercises the in-game interface on fixture scenes: recording progress, the rating prompt,
 * pausing, the back key, finishing a scene, quitting and opening the map. Tests act through taps,
 * keys or the UIController, then read the result from the objects, the saved state and the
 * headless platform, which keeps dialogs pending until a test answers them. Progress that the
 * interface judges at its start must be set between StartGame and Load.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/flow/flow_links.hpp"
#include "game/ui/map_scene_logic.hpp"
#include "game/ui/ui_controller.hpp"
#include "tests/game/ui/ui_scene.hpp"

namespace veldgrim {
namespace {

using test::TapWidget;
using test::UiWorld;

void OpenGameScene(UiWorld& ui, int index) {
    ui.StartGame();
    ui.Load("game.json", index);
    ui.Frames(2);
}

// Looks the controller up afresh on each call, so after a scene change it gives the new scene's
// controller.
UIController& Ui(UiWorld& ui) { return ui.Get<UIController>("UI"); }

// The cast is unchecked and relies on the test application running on the headless platform.
vg::HeadlessPlatform& Platform(UiWorld& ui) {
    return static_cast<vg::HeadlessPlatform&>(ui.World().App().GetPlatform());
}

TEST(GameInterfaceSceneTest, AGameSceneRecordsItselfAndShowsTheInGameControls) {
    UiWorld ui;
    ui.StartGame();
    // Set before scene 4 loads, to show that the two records differ: the furthest scene stays 9
    // while the last visited one becomes 4.
    ui.State().SetLastScene(9);
    ui.Load("game.json", 4);
    ui.Frame();
    EXPECT_EQ(ui.State().GetLastScene(), 9) << "never lowered";
    EXPECT_EQ(ui.State().GetLastVisitedScene(), 4);
    for (const char* shown :
         {"ExitButton", "HighlightButton", "Inventory", "BackGroundPanel", "PausedText"})
        EXPECT_TRUE(ui.Find(shown)->ActiveSelf()) << shown;
    EXPECT_FALSE(ui.Find("Subtitles")->ActiveSelf());
    EXPECT_FALSE(ui.Active("PausePanel"));
    ASSERT_NE(ui.World().Find("MapSceneLogic"), nullptr) << "made from the map template";
    EXPECT_NE(ui.World().Find("AudioController"), nullptr) << "made from the sound player template";
    EXPECT_TRUE(Platform(ui).cursorConfined);
    EXPECT_TRUE(Platform(ui).cursorVisible) << "a desktop player keeps a pointer";
    // The scene finish reaches this controller.
    EXPECT_EQ(dynamic_cast<UIController*>(ui.World().FindObjectOfType<FinishInterface>()), &Ui(ui));
}

TEST(GameInterfaceSceneTest, TheRatingPromptIsDueByMinutesOfPlayAndPostponements) {
    struct Case {
        double minutes;
        int postponed;
        bool due;
    };
    // 15, 35, 60 and 90 minutes for the first to the fourth showing; none after three
    // postponements.
    const Case cases[] = {{14.9, 0, false}, {15, 0, true},  {34, 1, false}, {35, 1, true},
                          {60, 2, true},    {89, 3, false}, {90, 3, true},  {500, 4, false}};
    for (const Case& c : cases) {
        UiWorld ui;
        ui.StartGame();
        // Play time is kept in seconds, so 14.9 minutes becomes 894. Both values go in before the
        // load, because the prompt is decided when the scene starts.
        ui.State().SetTimePlayed(c.minutes * 60.0);
        ui.State().GetUserProgress().PopUpDisplayedTimes = c.postponed;
        ui.Load("game.json", 2);
        ui.Frame();
        const auto& dialogs = Platform(ui).PendingAlerts();
        ASSERT_EQ(dialogs.size(), c.due ? 1u : 0u) << c.minutes << " min, " << c.postponed;
        if (c.due) {
            EXPECT_EQ(dialogs.front().message, ui.Localization().Translate("rateus_message"));
        }
    }
    EXPECT_EQ(UIController::GetPopUpTime(0), 15);
    EXPECT_EQ(UIController::GetPopUpTime(3), 90);
    // The additional time is the step up to a showing: 35 minutes for the second plus 25 gives the
    // 60 of the third.
    EXPECT_EQ(UIController::GetAdditionalTime(2), 25);
}

TEST(GameInterfaceSceneTest, PauseStopsTimeAndHidesTheControlsUntilContinued) {
    UiWorld ui;
    OpenGameScene(ui, 3);
    TapWidget(ui, "ExitButton");
    EXPECT_TRUE(ui.Active("PausePanel"));
    EXPECT_FALSE(ui.Active("ExitButton"));
    EXPECT_FLOAT_EQ(ui.World().GetTime().timeScale, 0.0f);
    TapWidget(ui, "Resume");
    EXPECT_FALSE(ui.Active("PausePanel"));
    EXPECT_TRUE(ui.Active("ExitButton"));
    EXPECT_FLOAT_EQ(ui.World().GetTime().timeScale, 1.0f);
}

TEST(GameInterfaceSceneTest, TheBackKeyPausesThenAsksToQuitAndWalksBackFromTheSettings) {
    UiWorld ui;
    OpenGameScene(ui, 3);
    ui.Key("Escape");
    EXPECT_TRUE(ui.Active("PausePanel"));
    EXPECT_TRUE(Platform(ui).PendingAlerts().empty());

    TapWidget(ui, "PauseSettings");
    EXPECT_TRUE(ui.Active("SettingsPanel"));
    // From the settings the key goes back one level to the pause column. Only the next press, made
    // on the pause itself, asks about quitting.
    ui.Key("Escape");
    EXPECT_FALSE(ui.Active("SettingsPanel"));
    EXPECT_TRUE(ui.Active("PauseColumn"));
    EXPECT_TRUE(Platform(ui).PendingAlerts().empty());

    ui.Key("Escape");
    ASSERT_EQ(Platform(ui).PendingAlerts().size(), 1u);
    // Declining must leave the game paused, not resume it.
    Platform(ui).AnswerAlert(vg::AlertAnswer::Negative);
    EXPECT_FALSE(ui.World().App().QuitRequested());
    EXPECT_TRUE(ui.Active("PausePanel"));
}

TEST(GameInterfaceSceneTest, DuringAFinishTheControlsFadeOutAndTheBackKeyIsInert) {
    UiWorld ui;
    OpenGameScene(ui, 3);
    // Gives the controls time to settle at full alpha, the starting point for the fade measured
    // below.
    ui.Seconds(1.1f);
    auto& exitGroup = ui.Get<vg::CanvasGroup>("ExitButton");
    EXPECT_FLOAT_EQ(exitGroup.Alpha, 1.0f);
    Ui(ui).EnableElementsWhileFinishScript(false);
    // Taps are refused at once, although the fade takes about a second: partly gone after 0.5 s,
    // fully after 1.1 s.
    EXPECT_FALSE(exitGroup.Interactable);
    EXPECT_FALSE(ui.Get<vg::CanvasGroup>("Inventory").Interactable);
    ui.Seconds(0.5f);
    EXPECT_GT(exitGroup.Alpha, 0.0f);
    EXPECT_LT(exitGroup.Alpha, 1.0f);
    ui.Seconds(0.6f);
    EXPECT_FLOAT_EQ(exitGroup.Alpha, 0.0f);
    EXPECT_FLOAT_EQ(ui.Get<vg::CanvasGroup>("HighlightButton").Alpha, 0.0f);

    ui.Key("Escape");
    EXPECT_FALSE(ui.Active("PausePanel"));
    EXPECT_TRUE(Platform(ui).PendingAlerts().empty());

    Ui(ui).EnableElementsWhileFinishScript(true);  // a restart brings them back
    ui.Seconds(1.1f);
    EXPECT_FLOAT_EQ(exitGroup.Alpha, 1.0f);
    EXPECT_TRUE(exitGroup.Interactable);
    ui.Key("Escape");
    EXPECT_TRUE(ui.Active("PausePanel"));
}

TEST(GameInterfaceSceneTest, QuittingFromThePauseOfSceneSevenSavesItAsReached) {
    UiWorld ui;
    ui.StartGame();
    ui.Load("game.json", 7);
    ui.Frame();
    // Quitting therefore has to record the current scene itself, as nothing from the load is left
    // to save.
    ui.State().SetUserProgress(UserProgress{});  // a replaced record: scene 7 is not in it
    TapWidget(ui, "ExitButton");
    TapWidget(ui, "PauseQuit");
    EXPECT_TRUE(ui.World().App().QuitRequested());
    EXPECT_EQ(ui.State().GetLastScene(), 7);
    // Reads the stored text and not the live state, to show that the save happened before
    // quitting. It is nested: the table's entry is itself a serialized UserProgress, hence the
    // second Deserialize.
    const auto table = StringSerializationAPI::Deserialize<ProgressTable>(
        ui.Prefs().GetString("userProgressData"));
    ASSERT_TRUE(table && table->Find(""));
    EXPECT_EQ(StringSerializationAPI::Deserialize<UserProgress>(*table->Find(""))->LastScene(), 7);
}

TEST(GameInterfaceSceneTest, BackToTheMenuLoadsSceneZeroUnpaused) {
    UiWorld ui;
    OpenGameScene(ui, 3);
    TapWidget(ui, "ExitButton");
    TapWidget(ui, "ToMenu");
    // Time runs again right after the tap, before the menu has loaded, so the menu does not start
    // frozen.
    EXPECT_FLOAT_EQ(ui.World().GetTime().timeScale, 1.0f);
    ui.Seconds(1.5f);
    EXPECT_EQ(ui.World().Scenes().ActiveSceneIndex(), 0);
    // The menu reached from a game sets itself up: Continue for scene 3, and its own map.
    EXPECT_TRUE(ui.Active("Continue"));
    EXPECT_FALSE(ui.Active("NewGameOnStart"));
    ASSERT_NE(MapSceneLogic::Instance(), nullptr);
    // Ui(ui) now means the menu's controller, so the map must be linked to that one and not to the
    // controller of the scene left behind.
    EXPECT_EQ(MapSceneLogic::Instance()->UIController.Get(), &Ui(ui));
}

TEST(GameInterfaceSceneTest, AHiddenInteractionButtonStaysHiddenWhateverItsVisibilityIsSetTo) {
    UiWorld ui;
    OpenGameScene(ui, 3);
    UIController& controller = Ui(ui);
    EXPECT_TRUE(controller.HighlightButtonVisibility());
    // The flag overrules the setter: asking for visible has no effect until the flag is cleared
    // and visibility is set again.
    controller.IsHighlightButtonHidden = true;
    controller.SetHighlightButtonVisibility(true);
    EXPECT_FALSE(controller.HighlightButtonVisibility());
    controller.IsHighlightButtonHidden = false;
    controller.SetHighlightButtonVisibility(true);
    EXPECT_TRUE(controller.HighlightButtonVisibility());
    controller.SetHighlightButtonVisibility(false);
    EXPECT_FALSE(controller.HighlightButtonVisibility());
}

TEST(GameInterfaceSceneTest, TheMapOpensFromThePausedGame) {
    UiWorld ui;
    OpenGameScene(ui, 3);
    TapWidget(ui, "ExitButton");
    TapWidget(ui, "PauseMap");
    // Time is stopped by the pause, so the map's opening must not depend on scaled time, or it
    // would wait forever. Opening it must not restart the game either.
    ui.Seconds(1.2f);
    ASSERT_NE(MapSceneLogic::Instance(), nullptr);
    EXPECT_TRUE(MapSceneLogic::Instance()->IsVisible());
    EXPECT_TRUE(MapSceneLogic::Instance()->Camera->Enabled());
    EXPECT_FLOAT_EQ(ui.World().GetTime().timeScale, 0.0f);
}

}  // namespace
}  // namespace veldgrim
