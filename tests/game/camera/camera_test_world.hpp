#pragma once
// A world for the camera tests: the game's data (for the placeholder sprites), a screen size, and
// the camera fixtures.
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/camera.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::filesystem::path CameraFixture(const std::string& name) {
    return FixturePath("camera", name);
}

class CameraTestWorld : public SceneWorld {
  public:
    explicit CameraTestWorld(glm::ivec2 screen = {1280, 720})
        : SceneWorld(SceneWorldOptions().Fixtures("camera").Screen(screen).NoPreferences()) {}

    // Loads a fixture after one frame has run, so the load sees a frame time as in play.
    bool Load(const std::string& fixture) {
        Frame();
        return TryLoad(fixture);
    }
    vg::Camera& MainCamera() { return *vg::Camera::Main(World()); }
    // Half the visible width of the main camera at depth 0.
    float HalfViewWidth() {
        vg::Camera& camera = MainCamera();
        return (camera.ViewportToWorldPoint({1, 0.5f, 0}).x -
                camera.ViewportToWorldPoint({0, 0.5f, 0}).x) /
               2.0f;
    }
};

}  // namespace veldgrim::test
