#pragma once
// A world for the carried-item and pickup scene tests: the game's own data (the hero, his
// animations, the in-game interface and the game controller), a fixture scene from
// tests/fixtures/<folder>, taps at world points through the main camera and frames of 1/60 s.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "game/core/achievement.hpp"
#include "game/walking/path_mover.hpp"

namespace veldgrim::test {

class ItemScene {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `scenePath` relative to tests/fixtures, or absolute. `beforeLoad` runs once the world exists
    // and before the scene is read (an earlier run's saves, for instance).
    explicit ItemScene(const std::filesystem::path& scenePath,
                       const std::function<void(ItemScene&)>& beforeLoad = {});
    ~ItemScene();
    ItemScene(const ItemScene&) = delete;
    ItemScene& operator=(const ItemScene&) = delete;

    vg::World& World() { return *world_; }
    vg::Preferences& Prefs() { return *prefs_; }
    vg::SceneObject& Object(const std::string& name);
    template <class T>
    T& Get(const std::string& name) {
        T* component = Object(name).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + name);
        return *component;
    }
    PathMover& Hero() { return Get<PathMover>("Player"); }

    void Frames(int count);
    void Seconds(float seconds);
    // Press and release over a world point, one frame each.
    void Tap(glm::vec2 worldPoint);
    // Tap, then let the hero walk there and finish what his animation does.
    void TapAndSettle(glm::vec2 worldPoint);
    void TapAndSettle(const std::string& objectName);
    // Frames until the hero stands still and his action animation has run out.
    void Settle(float limit = 20.0f);

    bool Unlocked(Achievement achievement);

  private:
    std::filesystem::path saveDir_;
    std::shared_ptr<vg::Preferences> prefs_;
    std::unique_ptr<vg::World> world_;
};

}  // namespace veldgrim::test
