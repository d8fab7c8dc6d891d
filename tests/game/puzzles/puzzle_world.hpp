#pragma once
// A headless run on the game's own data (templates, sprites, sounds) with a preferences store in a
// fresh save directory, for the close-up and puzzle scenes. Scene files are loaded by path, from
// the puzzle fixtures or from the game's data, and stepped frame by frame.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/preferences.hpp"
#include "game/core/user_progress.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

inline constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path PuzzleFixture(const std::string& name);
std::filesystem::path GameScene(const std::string& name);

// The progress stored for the empty player id; none when nothing was saved.
std::optional<UserProgress> SavedProgress(const vg::Preferences& prefs);

class PuzzleWorld : public SceneWorld {
  public:
    PuzzleWorld();

    // Runs one frame, then loads the file as scene `index` of the list `scenes` (by path).
    void Load(const std::filesystem::path& file, std::vector<std::string> scenes = {},
              int index = 0);
    int FramesUntil(const std::function<bool()>& done, int limit = 1200) {
        return SceneWorld::FramesUntil(done, limit);
    }

    // Active objects by path; inactive ones by name.
    vg::SceneObject* Find(const std::string& path) override;
};

}  // namespace veldgrim::test
