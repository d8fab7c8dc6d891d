#include "tests/game/core/game_launch.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"

namespace veldgrim::test {

GameLaunch::GameLaunch(const Setup& setup) {
    prefs_ = std::make_shared<vg::Preferences>(setup.saveDir);
    prefs_->onError = [](const std::string& message) { ADD_FAILURE() << message; };
    prefs_->Load();

    vg::WorldConfig config;
    config.dataDir = setup.dataDir;
    world_ = std::make_unique<vg::World>(config);
    world_->SetService(prefs_);

    localization_ = std::make_shared<vg::Localization>();
    for (const auto& error : localization_->LoadTables(std::filesystem::path(VELDGRIM_TEST_DIR) /
                                                       "game/core/fixtures/text"))
        ADD_FAILURE() << error.Message();
    if (!localization_->SetLanguage(setup.deviceLanguage)) localization_->SetLanguage("English");
    world_->SetService(localization_);

    if (setup.loadMainMenu) {
        EXPECT_TRUE(world_->Scenes().LoadSceneList(setup.dataDir / "scenes.json"));
        EXPECT_TRUE(world_->Scenes().LoadSceneNow(0));
    }
}

GameLaunch::~GameLaunch() {
    world_->NotifyQuit();
    prefs_->Save();
    world_.reset();
}

GameController& GameLaunch::Controller() { return *GameController::Instance(); }

void GameLaunch::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        world_->Step(dt);
}

vg::Preferences StoreOnDisk(const std::filesystem::path& saveDir) {
    vg::Preferences store(saveDir);
    EXPECT_TRUE(store.Load());
    return store;
}

}  // namespace veldgrim::test
