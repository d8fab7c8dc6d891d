#include "tests/game/flow/flow_world.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/scene_manager.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

fs::path FlowFixtures() { return fs::path(VELDGRIM_TEST_DIR) / "fixtures" / "flow"; }

FlowWorld::FlowWorld(fs::path dataDir, bool windowLoads) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = fs::temp_directory_path() /
               ("veldgrim-flow-" + std::to_string(::getpid()) + "-" +
                (test ? std::string(test->test_suite_name()) + "." + test->name() : "run"));
    fs::remove_all(saveDir_);
    prefs_ = std::make_shared<vg::Preferences>(saveDir_);
    prefs_->onError = [](const std::string& message) { ADD_FAILURE() << message; };

    vg::WorldConfig config;
    config.dataDir = dataDir.empty() ? FlowFixtures() : dataDir;
    config.deterministicLoads = !windowLoads;
    world_ = std::make_unique<vg::World>(config);
    world_->SetService(prefs_);
    EXPECT_TRUE(world_->Scenes().LoadSceneList(config.dataDir / "scenes.json"));
}

FlowWorld::~FlowWorld() {
    world_->NotifyQuit();
    world_.reset();
    std::error_code ec;
    fs::remove_all(saveDir_, ec);
}

void FlowWorld::Start(int index) {
    world_->Step(kFrame);
    std::string error;
    ASSERT_TRUE(world_->Scenes().LoadSceneNow(index, &error)) << error;
}

void FlowWorld::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        world_->Step(dt);
}

int FlowWorld::ActiveIndex() const { return world_->Scenes().ActiveSceneIndex(); }

int StoredLastVisitedScene(const std::string& progressTable) {
    using Api = StringSerializationAPI;
    const auto table = Api::Deserialize<ProgressTable>(progressTable);
    if (!table || !table->Find("")) return -1;
    const auto progress = Api::Deserialize<UserProgress>(*table->Find(""));
    return progress ? progress->LastVisitedScene : -1;
}

}  // namespace veldgrim::test
