#pragma once
// One run of the game in the test process, set up as the program sets it up: the preferences
// store of a save directory, text tables with a device language, the real game data with its scene
// list, and the main menu loaded. Ending the run notifies quit and saves the store, as the program
// does at exit.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/preferences.hpp"
#include "engine/text/localization.hpp"
#include "game/core/game_controller.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

class GameLaunch : public SceneWorld {
  public:
    struct Setup {
        std::filesystem::path saveDir;
        // The device's language code; a code without a table shows English text.
        std::string deviceLanguage = "en";
        std::filesystem::path textDir =
            std::filesystem::path(VELDGRIM_TEST_DIR) / "game/core/fixtures/text";
        std::filesystem::path dataDir = VELDGRIM_DATA_DIR;
        bool loadMainMenu = true;
    };

    explicit GameLaunch(const Setup& setup);

    vg::Localization& Localization() { return *localization_; }
    // The one game controller of the run (made when absent).
    GameController& Controller();

  private:
    std::shared_ptr<vg::Localization> localization_;
};

// The store as the next run would read it from disk.
vg::Preferences StoreOnDisk(const std::filesystem::path& saveDir);

}  // namespace veldgrim::test
