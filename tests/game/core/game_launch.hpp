#pragma once
// One run of the game in the test process, set up as the program sets it up: the preferences
// store of a save directory, text tables with a device language, the real game data with its scene
// list, and the main menu loaded. Ending the run notifies quit and saves the store, as the program
// does at exit.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "game/core/game_controller.hpp"
#include "tests/support/program_run.hpp"

namespace veldgrim::test {

class GameLaunch {
  public:
    struct Setup {
        std::filesystem::path saveDir;
        // The device's language code; a code without a table falls back to English.
        std::string deviceLanguage = "en";
        std::filesystem::path dataDir = VELDGRIM_DATA_DIR;
        bool loadMainMenu = true;
    };

    explicit GameLaunch(const Setup& setup);
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    vg::World& World() { return *world_; }
    vg::Preferences& Prefs() { return *prefs_; }
    vg::Localization& Localization() { return *localization_; }
    // The one game controller of the run (made when absent).
    GameController& Controller();

    void Frames(int count, float dt = 1.0f / 60.0f);

  private:
    std::shared_ptr<vg::Preferences> prefs_;
    std::shared_ptr<vg::Localization> localization_;
    std::unique_ptr<vg::World> world_;
};

// The store as the next run would read it from disk.
vg::Preferences StoreOnDisk(const std::filesystem::path& saveDir);

}  // namespace veldgrim::test
