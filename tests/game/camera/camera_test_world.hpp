#pragma once
// A world for the camera tests: the game's data (for the placeholder sprites), a screen size, and
// the camera fixtures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"

namespace veldgrim::test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline std::filesystem::path CameraFixture(const std::string& name) {
    return std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures" / "camera" / name;
}

class CameraTestWorld {
  public:
    explicit CameraTestWorld(glm::ivec2 screen = {1280, 720}) {
        vg::WorldConfig config;
        config.dataDir = VELDGRIM_DATA_DIR;
        world_ = std::make_unique<vg::World>(config);
        world_->App().SetScreenSize(screen);
    }

    vg::World& World() { return *world_; }

    // Loads a fixture after one frame has run, so the load sees a frame time as in play.
    bool Load(const std::string& fixture) {
        world_->Step(kFrame);
        return world_->Scenes().LoadSceneFile(CameraFixture(fixture));
    }
    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            world_->Step(dt);
    }
    vg::SceneObject& Object(const std::string& path) {
        vg::SceneObject* o = world_->Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Object(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    vg::Camera& MainCamera() { return *vg::Camera::Main(*world_); }
    // Half the visible width of the main camera at depth 0.
    float HalfViewWidth() {
        vg::Camera& camera = MainCamera();
        return (camera.ViewportToWorldPoint({1, 0.5f, 0}).x -
                camera.ViewportToWorldPoint({0, 0.5f, 0}).x) /
               2.0f;
    }

  private:
    std::unique_ptr<vg::World> world_;
};

}  // namespace veldgrim::test
