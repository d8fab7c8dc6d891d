#include "tests/game/walking/hero/walk_scene.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "game/input/pointer_2d_game_input.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

void MoveRecorder::Start() {
    if (auto* mover = GetComponent<PathMover>()) {
        vg::Ref<MoveRecorder> self(this);
        mover->SendMoveCompleteEv.AddListener([self] {
            if (self) ++self->completed;
        });
    }
}

WalkScene::WalkScene(const std::string& file) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = fs::temp_directory_path() / ("veldgrim-walk-" + std::to_string(::getpid()) + "-" +
                                            test->test_suite_name() + "-" + test->name());
    fs::remove_all(saveDir_);
    prefs_ = std::make_shared<vg::Preferences>(saveDir_);
    vg::WorldConfig config;
    config.dataDir = fs::path(VELDGRIM_TEST_DIR) / "fixtures/hero";
    world_ = std::make_unique<vg::World>(config);
    world_->SetService(prefs_);
    world_->App().SetScreenSize({1280, 720});
    Pointer2DGameInput::Instance();
    std::string error;
    const fs::path path = fs::path(VELDGRIM_TEST_DIR) / "fixtures/hero" / file;
    EXPECT_TRUE(world_->Scenes().LoadSceneFile(path, -1, &error)) << error;
    Frames(1);
}

WalkScene::~WalkScene() {
    world_.reset();
    fs::remove_all(saveDir_);
}

vg::SceneObject& WalkScene::Object(const std::string& name) {
    vg::SceneObject* object = world_->Find(name);
    if (!object) throw std::runtime_error("no active object " + name);
    return *object;
}

PathMover& WalkScene::Hero() { return *Object("Player").GetComponent<PathMover>(); }

MoveRecorder& WalkScene::Recorder() { return *Object("Player").GetComponent<MoveRecorder>(); }

void WalkScene::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        world_->Step(dt);
}

void WalkScene::Tap(glm::vec2 worldPoint) {
    vg::Camera* camera = vg::Camera::Main(*world_);
    ASSERT_NE(camera, nullptr);
    glm::vec2 screen(camera->WorldToScreenPoint({worldPoint, 0.0f}));
    world_->GetInput().PointerDown(screen);
    Frames(1);
    world_->GetInput().PointerUp(screen);
    Frames(1);
}

void WalkScene::WalkToEnd(float limit) {
    for (float t = 0; t < limit && !Hero().Stopped(); t += 1.0f / 60.0f)
        Frames(1);
}

using veldgrim::test::MoveRecorder;
VG_COMPONENT(MoveRecorder, vg::Component) {
    t.Method("StopOnEdge", &MoveRecorder::StopOnEdge);
    t.Method("OnTurnLeft", &MoveRecorder::OnTurnLeft);
    t.Method("OnTurnRight", &MoveRecorder::OnTurnRight);
}
using veldgrim::test::UseCounter;
VG_COMPONENT(UseCounter, vg::Component) {}

}  // namespace veldgrim::test
