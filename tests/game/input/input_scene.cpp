/*
 * Builds the scene world on the input fixtures, with store errors failing the test, then creates
 * the three input services if asked, and turns a lookup that finds no object into a test failure.
 */
#include "tests/game/input/input_scene.hpp"

#include <gtest/gtest.h>

#include "game/input/cursor_controller.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/input/swipe_component.hpp"

namespace veldgrim::test {

InputScene::InputScene(glm::ivec2 screen, bool makeServices)
    : SceneWorld(SceneWorldOptions()
                     .Data(FixturePath("input"))
                     .Fixtures("input")
                     .Tag("input")
                     .Screen(screen)
                     .StoreErrorsFail()) {
    if (!makeServices) return;
    CursorController::Instance();
    SwipeComponent::Instance();
    Pointer2DGameInput::Instance();
}

vg::SceneObject* InputScene::Find(const std::string& name) {
    vg::SceneObject* object = SceneWorld::Find(name);
    EXPECT_NE(object, nullptr) << "no active object " << name;
    // The expectation above does not end the test, so after a miss the caller still gets null.
    return object;
}

}  // namespace veldgrim::test
