#include "tests/game/input/input_scene.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/scene_manager.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/input/swipe_component.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

InputScene::InputScene(glm::ivec2 screen, bool makeServices) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = fs::temp_directory_path() / ("veldgrim-input-" + std::to_string(::getpid()) + "-" +
                                            test->test_suite_name() + "-" + test->name());
    fs::remove_all(saveDir_);
    prefs_ = std::make_shared<vg::Preferences>(saveDir_);
    prefs_->onError = [](const std::string& message) { ADD_FAILURE() << message; };

    vg::WorldConfig config;
    config.dataDir = fs::path(VELDGRIM_TEST_DIR) / "fixtures/input";
    world_ = std::make_unique<vg::World>(config);
    world_->SetService(prefs_);
    world_->App().SetScreenSize(screen);
    if (!makeServices) return;
    CursorController::Instance();
    SwipeComponent::Instance();
    Pointer2DGameInput::Instance();
}

InputScene::~InputScene() {
    world_.reset();
    fs::remove_all(saveDir_);
}

void InputScene::Load(const std::string& file, int buildIndex) {
    std::string error;
    const fs::path path = fs::path(VELDGRIM_TEST_DIR) / "fixtures/input" / file;
    ASSERT_TRUE(world_->Scenes().LoadSceneFile(path, buildIndex, &error)) << error;
}

vg::SceneObject& InputScene::Object(const std::string& name) {
    vg::SceneObject* object = world_->Find(name);
    EXPECT_NE(object, nullptr) << "no active object " << name;
    if (!object) throw std::runtime_error("no active object " + name);
    return *object;
}

void InputScene::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        Frame(dt);
}

void InputScene::Press(glm::vec2 at) {
    world_->GetInput().PointerDown(at);
    Frame();
}

void InputScene::Move(glm::vec2 to) {
    world_->GetInput().PointerMove(to);
    Frame();
}

void InputScene::Release(glm::vec2 at) {
    world_->GetInput().PointerUp(at);
    Frame();
}

}  // namespace veldgrim::test
