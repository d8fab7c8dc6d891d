#pragma once
// A world for the input scene tests: a preferences store in a scratch directory (the game
// controller saves into it), the fixture data of tests/fixtures/input, the screen size of the
// test, the three input services made as the game controller makes them, and pointer input fed
// one frame at a time in screen pixels (y down).
#include <string>

#include <glm/glm.hpp>

#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

class InputScene : public SceneWorld {
  public:
    // Without `makeServices` the scene data brings them.
    explicit InputScene(glm::ivec2 screen = {1280, 720}, bool makeServices = true);

    // Loads tests/fixtures/input/<file> as the scene of `buildIndex`; fails the test when it
    // does not load.
    void Load(const std::string& file, int buildIndex = -1) { SceneWorld::Load(file, buildIndex); }
    // Active objects only; a miss fails the test.
    vg::SceneObject* Find(const std::string& name) override;

    void Tap(glm::vec2 at) { TapScreen(at); }
};

}  // namespace veldgrim::test
