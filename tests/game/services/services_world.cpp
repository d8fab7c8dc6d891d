/*
 * Builds the world that the services tests run in, and gives them helpers to run frames, answer
 * dialogs and prepare or read stored data. The constructor works in a fixed order: text tables and
 * language first, then the services, and the scene last, because a scene's controller may use both
 * as soon as it runs. Setup problems are recorded as test failures without stopping the
 * constructor. SeedSnapshot writes to the cloud directory as another device would, and
 * StoredProgressText reads what this device has kept.
 */
#include "tests/game/services/services_world.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"
#include "game/services/cloud_directory.hpp"
#include "game/services/services_data.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

// The cloud directory stays empty here, which makes the constructor choose device/cloud. Two
// setups from one scratch directory therefore share their saved data.
ServicesWorld::Setup ServicesWorld::In(const ScratchDir& dir) {
    Setup setup;
    setup.saveDir = dir.Path() / "device";
    return setup;
}

ServicesWorld::ServicesWorld(const Setup& setup)
    : SceneWorld(SceneWorldOptions()
                     .SaveDir(setup.saveDir)
                     .Screen(std::nullopt)
                     .StoreErrorsFail()
                     .NotifyQuit()
                     .FrameTime(0.1f)),
      cloudDir_(setup.cloudDir.empty() ? setup.saveDir / "cloud" : setup.cloudDir) {
    World().App().SetDevelopmentBuild(setup.development);

    localization_ = std::make_shared<vg::Localization>();
    for (const auto& error : localization_->LoadTables(fs::path(VELDGRIM_DATA_DIR) / "text"))
        ADD_FAILURE() << error.Message();
    EXPECT_TRUE(localization_->SetLanguage(setup.language));
    World().SetService(localization_);

    if (setup.withServices) {
        GameServicesConfig services;
        services.playerId = setup.playerId;
        services.cloudDir = cloudDir_;
        services.deviceDir = setup.saveDir;
        services.dataDir = VELDGRIM_DATA_DIR;
        services.latencySeconds = setup.latency;
        services.failures = setup.failures;
        // The expectation does not stop the constructor, so the pointer is tested again before
        // use.
        const ServicesData* data = ServicesData::Of(VELDGRIM_DATA_DIR);
        EXPECT_NE(data, nullptr);
        if (data) services.achievements = data->achievements;
        GameServices::Install(World(), std::move(services));
    }
    EXPECT_TRUE(World().Scenes().LoadSceneFile(
        fs::path(VELDGRIM_TEST_DIR) / "fixtures/services" / (setup.scene + ".json"), 0));
}

vg::HeadlessPlatform& ServicesWorld::Platform() {
    // A cast to a reference throws std::bad_cast on a platform of another type, so no null check
    // is needed.
    return dynamic_cast<vg::HeadlessPlatform&>(World().App().GetPlatform());
}

// The condition is tested before each frame and once more after the last, so a result of the final
// frame still counts. The defaults allow 100 frames of 0.1, ten seconds; a limit of 0 runs no
// frame and tests once.
bool ServicesWorld::FramesUntil(const std::function<bool()>& done, int limit, float dt) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frame(dt);
    }
    return done();
}

void ServicesWorld::Answer(vg::AlertAnswer answer) {
    EXPECT_TRUE(Platform().AnswerAlert(answer)) << "no dialog is open";
}

// The preference holds one table for all players, and each entry is a serialized text of its own.
// An unreadable table and a player without an entry both give an empty string.
std::string StoredProgressText(const vg::Preferences& store, const std::string& player) {
    const auto table =
        StringSerializationAPI::Deserialize<ProgressTable>(store.GetString("userProgressData"));
    const std::string* text = table ? table->Find(player) : nullptr;
    return text ? *text : std::string();
}

void SeedSnapshot(const fs::path& cloudDir, const std::string& player, const std::string& contents,
                  long long playedTimeMillis) {
    CloudDirectory cloud(cloudDir);
    StoredSnapshot snapshot;
    snapshot.metadata.uniqueName = "VeldgrimGameData";
    snapshot.metadata.description = "VeldgrimGameData";
    snapshot.metadata.playedTimeMillis = playedTimeMillis;
    snapshot.metadata.progressValue = 1;
    // The creation value is asked of the same directory and player that the snapshot is then
    // written to.
    snapshot.metadata.created = cloud.NextCreated(player);
    snapshot.metadata.version = 1;
    snapshot.contents = contents;
    std::string error;
    EXPECT_TRUE(cloud.WriteSnapshot(player, snapshot, nullptr, &error)) << error;
}

}  // namespace veldgrim::test
