#pragma once
// A headless run on the game's own data (templates, sprites, sounds) with a preferences store in a
// fresh save directory, for the close-up and puzzle scenes. Scene files are loaded by path, from
// the puzzle fixtures or from the game's data, and stepped frame by frame.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "game/core/user_progress.hpp"

namespace veldgrim::test {

inline constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path PuzzleFixture(const std::string& name);
std::filesystem::path GameScene(const std::string& name);

// The progress stored for the empty player id; none when nothing was saved.
std::optional<UserProgress> SavedProgress(const vg::Preferences& prefs);

class PuzzleWorld {
  public:
    PuzzleWorld();
    ~PuzzleWorld();
    PuzzleWorld(const PuzzleWorld&) = delete;
    PuzzleWorld& operator=(const PuzzleWorld&) = delete;

    vg::World& World() { return *world_; }
    vg::Preferences& Prefs() { return *prefs_; }

    // Runs one frame, then loads the file as scene `index` of the list `scenes` (by path).
    void Load(const std::filesystem::path& file, std::vector<std::string> scenes = {},
              int index = 0);
    void Frames(int count);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    template <class Done>
    int FramesUntil(Done done, int limit = 1200) {
        int n = 0;
        while (!done() && n < limit) {
            world_->Step(kFrame);
            ++n;
        }
        return n;
    }

    // Active objects by path; inactive ones by name.
    vg::SceneObject& Object(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        T* c = Object(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }

    // A tap on a world point through the main camera: press in one frame, release in the next.
    void TapWorld(glm::vec2 point);
    glm::vec2 ScreenOf(glm::vec2 world) const;
    void Press(glm::vec2 screen);
    void Release(glm::vec2 screen);

  private:
    std::filesystem::path saveDir_;
    std::shared_ptr<vg::Preferences> prefs_;
    std::unique_ptr<vg::World> world_;
};

}  // namespace veldgrim::test
