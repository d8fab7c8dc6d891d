#pragma once
// A world for the carried-item and pickup scene tests: the game's own data (the hero, his
// animations, the in-game interface and the game controller), a fixture scene from
// tests/fixtures/<folder>, taps at world points through the main camera and frames of 1/60 s.
#include <filesystem>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "game/core/achievement.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

class ItemScene : public SceneWorld {
  public:
    // `scenePath` relative to tests/fixtures, or absolute. `beforeLoad` runs once the world exists
    // and before the scene is read (an earlier run's saves, for instance).
    explicit ItemScene(const std::filesystem::path& scenePath,
                       const std::function<void(ItemScene&)>& beforeLoad = {});

    PathMover& Hero() { return Get<PathMover>("Player"); }

    // Press and release over a world point, one frame each.
    void Tap(glm::vec2 worldPoint) { TapWorld(worldPoint); }
    // Tap, then let the hero walk there and finish what his animation does.
    void TapAndSettle(glm::vec2 worldPoint);
    void TapAndSettle(const std::string& objectName);
    // Frames until the hero stands still and his action animation has run out.
    void Settle(float limit = 20.0f);

    bool Unlocked(Achievement achievement);
};

}  // namespace veldgrim::test
