#pragma once
// A small world for walking tests: a fixture scene from tests/fixtures/hero, taps at world points
// through the main camera, frames of a chosen length.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/walking/path_mover.hpp"
#include "game/walking/walking_links.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

// Records what a walker is told: the walk-end message, turns, completed walks.
class MoveRecorder : public vg::Component {
  public:
    std::vector<std::string> stops;
    std::vector<std::string> turns;
    int completed = 0;
    void StopOnEdge(const std::string& name) { stops.push_back(name); }
    void OnTurnLeft() { turns.push_back("left"); }
    void OnTurnRight() { turns.push_back("right"); }
    void Start() override;
};

// An object used on arrival.
class UseCounter : public vg::Component, public ArrivalUse {
  public:
    int uses = 0;
    void Use() override { ++uses; }
};

class WalkScene : public SceneWorld {
  public:
    explicit WalkScene(const std::string& file);

    PathMover& Hero();
    MoveRecorder& Recorder();
    // Press and release over a world point, one frame each.
    void Tap(glm::vec2 worldPoint) { TapWorld(worldPoint); }
    // Frames until the hero stands still (at most `limit` seconds).
    void WalkToEnd(float limit = 20.0f);
    glm::vec3 HeroPosition() { return Hero().GetTransform().Position(); }
};

}  // namespace veldgrim::test
