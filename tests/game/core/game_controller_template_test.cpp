/*
 * Launches the game without its main menu on a chosen data directory and checks what the
 * controller's template hands to the live controller. Each test builds a GameLaunch from
 * LaunchSetup, then reads the state and storage back through the controller. The log capture is a
 * fixture member, so it exists before the launch and can be asked afterwards about errors from
 * loading.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "tests/game/core/game_launch.hpp"
#include "tests/support/scratch_dir.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;
using test::GameLaunch;

class GameControllerTemplate : public ::testing::Test {
  protected:
    GameLaunch::Setup LaunchSetup(fs::path dataDir) const {
        GameLaunch::Setup setup;
        setup.saveDir = scratch_.Path();
        setup.dataDir = std::move(dataDir);
        // GameLaunch reads scenes.json only for the main menu, so a fixture data directory works
        // without one.
        setup.loadMainMenu = false;
        return setup;
    }

    test::ScratchDir scratch_{"template"};
    vg::log::Capture log_;
};

TEST_F(GameControllerTemplate, TheGameTemplateHoldsAFreshState) {
    GameLaunch launch(LaunchSetup(VELDGRIM_DATA_DIR));
    EXPECT_EQ(launch.Controller().GetGameState(), GameState());
    EXPECT_EQ(launch.Controller().Storage().GetInternalStorage().LastPlayerId(), "");
    EXPECT_FALSE(log_.Contains(vg::log::Level::Error, "")) << "the template reads cleanly";
}

TEST_F(GameControllerTemplate, AuthoredRecordsReachTheCopyThatBecomesTheController) {
    GameLaunch launch(LaunchSetup(fs::path(VELDGRIM_TEST_DIR) / "game/core/fixtures/authored"));
    GameController& controller = launch.Controller();
    EXPECT_EQ(controller.Object().Name(), "SceneSingleton<GameController>");
    const GameState& state = controller.GetGameState();

    // The comparison takes whole objects: fields not assigned here must still equal the defaults
    // of a fresh LocalSettings.
    LocalSettings settings;
    settings.MusicVolume = 0.5f;
    settings.SpeechEnabled = false;
    settings.CurrentLanguage = SpeechLanguage::LanguageType::German;
    settings.TextCurrentLanguage = TextLanguage::LanguageType::Polish;
    EXPECT_EQ(state.GetLocalSettings(), settings);

    UserProgress progress;
    progress.Collectables = {{4}, {9}};
    progress.Achievements[1] = true;  // authored with two flags: padded to every achievement
    progress.PlayerId = std::nullopt;
    progress.TimePlayed = 61.5;
    progress.SetLastScene(6);
    EXPECT_EQ(state.GetUserProgress(), progress);
    EXPECT_EQ(controller.Storage().GetInternalStorage().LastPlayerId(), "authored")
        << "kept while the store names no last player";
}

TEST_F(GameControllerTemplate, AWrongValueNamesTheFileAndThePlace) {
    GameLaunch launch(LaunchSetup(fs::path(VELDGRIM_TEST_DIR) / "game/core/fixtures/authored"));
    EXPECT_EQ(launch.World().GetResources().LoadTemplate("Prefabs/Broken"), nullptr);
    // Speech and text languages are separate types: Polish is accepted as TextCurrentLanguage in
    // the test above but is unknown for CurrentLanguage. The logged path leads through component 0
    // to the field.
    EXPECT_TRUE(log_.Contains(vg::log::Level::Error,
                              "Broken.json: /object/components/0/_GameState/_LocalSettings/"
                              "CurrentLanguage: unknown value \"Polish\""));
}

}  // namespace
}  // namespace veldgrim
