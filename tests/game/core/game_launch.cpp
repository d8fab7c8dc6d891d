/*
 * Starts a scene world on the given data and save directories, adds localization to it and, if
 * asked, loads the first listed scene. StoreOnDisk reads back what a run has saved.
 */
#include "tests/game/core/game_launch.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"

namespace veldgrim::test {

GameLaunch::GameLaunch(const Setup& setup)
    : SceneWorld(SceneWorldOptions()
                     .Data(setup.dataDir)
                     .SaveDir(setup.saveDir)
                     .Screen(std::nullopt)
                     .StoreErrorsFail()
                     .NotifyQuit()) {
    localization_ = std::make_shared<vg::Localization>();
    for (const auto& error : localization_->LoadTables(setup.textDir))
        ADD_FAILURE() << error.Message();
    // The device speaks only through its code here, never through the test's environment.
    localization_->ApplyDeviceLanguage(setup.deviceLanguage,
                                       [](const std::string&) { return std::nullopt; });
    // Registered before any scene loads, so objects created by the main menu can already find it.
    World().SetService(localization_);

    if (setup.loadMainMenu) {
        EXPECT_TRUE(World().Scenes().LoadSceneList(setup.dataDir / "scenes.json"));
        // Index 0 refers to the list loaded just above, so the order matters.
        EXPECT_TRUE(World().Scenes().LoadSceneNow(0));
    }
}

GameController& GameLaunch::Controller() { return *GameController::Instance(); }

vg::Preferences StoreOnDisk(const std::filesystem::path& saveDir) {
    // A new store sees only what has been written to disk, not a running launch's unsaved values.
    vg::Preferences store(saveDir);
    EXPECT_TRUE(store.Load());
    return store;
}

}  // namespace veldgrim::test
