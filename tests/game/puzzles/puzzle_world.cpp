/*
 * Builds the paths of fixtures and game scenes, reads saved progress back from the preferences and
 * sets up the world the puzzle tests run in. Loading sets the scene list, steps one frame and then
 * loads the file under its index in that list.
 */
#include "tests/game/puzzles/puzzle_world.hpp"

#include "engine/core/scene_manager.hpp"
#include "game/core/progress_table.hpp"
#include "game/core/string_serialization_api.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

fs::path PuzzleFixture(const std::string& name) { return FixturePath("puzzles", name); }

fs::path GameScene(const std::string& name) {
    return fs::path(VELDGRIM_DATA_DIR) / "scenes" / name;
}

std::optional<UserProgress> SavedProgress(const vg::Preferences& prefs) {
    const auto table =
        StringSerializationAPI::Deserialize<ProgressTable>(prefs.GetString("userProgressData"));
    // Progress is serialized twice: the table is one string, and its entry for the empty id is
    // another, so each layer is decoded and checked in turn.
    if (!table || !table->Find("")) return std::nullopt;
    auto progress = StringSerializationAPI::Deserialize<UserProgress>(*table->Find(""));
    if (!progress) return std::nullopt;
    return *progress;
}

PuzzleWorld::PuzzleWorld()
    : SceneWorld(SceneWorldOptions().Tag("puzzles").StoreErrorsFail().NotifyQuit()) {}

void PuzzleWorld::Load(const fs::path& file, std::vector<std::string> scenes, int index) {
    // With no list given, the file becomes its one entry, which fits the default index 0.
    if (scenes.empty()) scenes.push_back(file.string());
    World().Scenes().SetSceneList(std::move(scenes));
    Frame();
    SceneWorld::Load(file, index);
}

vg::SceneObject* PuzzleWorld::Find(const std::string& path) {
    return FindAlsoInactive(path, /*templates=*/false);
}

}  // namespace veldgrim::test
