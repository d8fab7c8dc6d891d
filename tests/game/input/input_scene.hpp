#pragma once
// A world for the input scene tests: a preferences store in a scratch directory (the game
// controller saves into it), the fixture data of tests/fixtures/input, the screen size of the
// test, the three input services made as the game controller makes them, and pointer input fed
// one frame at a time in screen pixels (y down).
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"

namespace veldgrim::test {

class InputScene {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Without `makeServices` the scene data brings them.
    explicit InputScene(glm::ivec2 screen = {1280, 720}, bool makeServices = true);
    ~InputScene();
    InputScene(const InputScene&) = delete;
    InputScene& operator=(const InputScene&) = delete;

    vg::World& World() { return *world_; }
    vg::Preferences& Prefs() { return *prefs_; }
    // Loads tests/fixtures/input/<file> as the scene of `buildIndex`; fails the test when it
    // does not load.
    void Load(const std::string& file, int buildIndex = -1);
    vg::SceneObject& Object(const std::string& name);

    void Frame(float dt = kFrame) { world_->Step(dt); }
    void Frames(int count, float dt = kFrame);
    void Press(glm::vec2 at);
    void Move(glm::vec2 to);
    void Release(glm::vec2 at);
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }

  private:
    std::filesystem::path saveDir_;
    std::shared_ptr<vg::Preferences> prefs_;
    std::unique_ptr<vg::World> world_;
};

}  // namespace veldgrim::test
