/*
 * Sets up game runs for the flow tests and reads back the progress such a run has stored. The
 * constructor turns its arguments into SceneWorld options and reads the scene list from the chosen
 * data directory, which has to happen before Start can load a scene by its index. The Stored
 * functions need no run: they work on the text of a progress table alone.
 */
#include "tests/game/flow/flow_world.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.hpp"
#include "engine/text/localization.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

fs::path FlowFixtures() { return FixturePath("flow"); }

// Static because its result feeds the base class constructor, before a FlowWorld exists.
SceneWorldOptions FlowWorld::OptionsFor(fs::path dataDir, bool windowLoads) {
    SceneWorldOptions options;
    options.Data(dataDir.empty() ? FlowFixtures() : std::move(dataDir))
        .Tag("flow")
        .Screen(std::nullopt)
        .StoreErrorsFail()
        .NotifyQuit();
    if (windowLoads) options.WindowLoads();
    return options;
}

void FlowWorld::UseShippedTexts() {
    auto localization = std::make_shared<vg::Localization>();
    for (const auto& error : localization->LoadTables(fs::path(VELDGRIM_DATA_DIR) / "text"))
        ADD_FAILURE() << error.Message();
    EXPECT_TRUE(localization->SetLanguage("English"));
    World().SetService(localization);
}

FlowWorld::FlowWorld(fs::path dataDir, bool windowLoads)
    : SceneWorld(OptionsFor(std::move(dataDir), windowLoads)) {
    EXPECT_TRUE(World().Scenes().LoadSceneList(Options().dataDir / "scenes.json"));
}

void FlowWorld::Start(int index) {
    Frame();
    std::string error;
    // A failed assertion leaves only Start, not the calling test, which then goes on with whatever
    // scene was active.
    ASSERT_TRUE(World().Scenes().LoadSceneNow(index, &error)) << error;
}

int FlowWorld::ActiveIndex() { return World().Scenes().ActiveSceneIndex(); }

std::optional<UserProgress> StoredUnclaimedProgress(const std::string& progressTable) {
    using Api = StringSerializationAPI;
    const auto table = Api::Deserialize<ProgressTable>(progressTable);
    // The progress is a serialized text inside the serialized table, so it is parsed in two steps,
    // and a missing table or entry gives none.
    if (!table || !table->Find("")) return std::nullopt;
    return Api::Deserialize<UserProgress>(*table->Find(""));
}

int StoredLastVisitedScene(const std::string& progressTable) {
    const auto progress = StoredUnclaimedProgress(progressTable);
    return progress ? progress->LastVisitedScene : -1;
}

}  // namespace veldgrim::test
