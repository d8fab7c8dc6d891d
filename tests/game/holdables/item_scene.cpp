#include "tests/game/holdables/item_scene.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "game/core/game_controller.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/input/swipe_component.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

namespace {
// Longer than any of the hero's action animations.
constexpr float kActionTime = 1.2f;
}  // namespace

ItemScene::ItemScene(const fs::path& scenePath, const std::function<void(ItemScene&)>& beforeLoad) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = fs::temp_directory_path() / ("veldgrim-items-" + std::to_string(::getpid()) + "-" +
                                            test->test_suite_name() + "-" + test->name());
    fs::remove_all(saveDir_);
    prefs_ = std::make_shared<vg::Preferences>(saveDir_);
    vg::WorldConfig config;
    config.dataDir = VELDGRIM_DATA_DIR;
    world_ = std::make_unique<vg::World>(config);
    world_->SetService(prefs_);
    world_->App().SetScreenSize({1280, 720});
    SwipeComponent::Instance();
    Pointer2DGameInput::Instance();
    if (beforeLoad) beforeLoad(*this);
    const fs::path path =
        scenePath.is_absolute() ? scenePath : fs::path(VELDGRIM_TEST_DIR) / "fixtures" / scenePath;
    std::string error;
    EXPECT_TRUE(world_->Scenes().LoadSceneFile(path, -1, &error)) << error;
    Frames(1);
}

ItemScene::~ItemScene() {
    world_.reset();
    std::error_code ec;
    fs::remove_all(saveDir_, ec);
}

vg::SceneObject& ItemScene::Object(const std::string& name) {
    vg::SceneObject* object = world_->Find(name);
    if (!object) throw std::runtime_error("no active object " + name);
    return *object;
}

void ItemScene::Frames(int count) {
    for (int i = 0; i < count; ++i)
        world_->Step(kFrame);
}

void ItemScene::Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

void ItemScene::Tap(glm::vec2 worldPoint) {
    vg::Camera* camera = vg::Camera::Main(*world_);
    ASSERT_NE(camera, nullptr);
    const glm::vec2 screen(camera->WorldToScreenPoint({worldPoint, 0.0f}));
    world_->GetInput().PointerDown(screen);
    Frames(1);
    world_->GetInput().PointerUp(screen);
    Frames(1);
}

void ItemScene::TapAndSettle(glm::vec2 worldPoint) {
    Tap(worldPoint);
    Settle();
}

void ItemScene::TapAndSettle(const std::string& objectName) {
    TapAndSettle(glm::vec2(Object(objectName).GetTransform().Position()) + glm::vec2(0, 0.3f));
}

void ItemScene::Settle(float limit) {
    for (float t = 0; t < limit && !Hero().Stopped(); t += kFrame)
        Frames(1);
    Seconds(kActionTime);
}

bool ItemScene::Unlocked(Achievement achievement) {
    const auto& flags = GameController::Instance()->GetGameState().GetAchievements();
    const auto index = static_cast<size_t>(achievement);
    return index < flags.size() && flags[index];
}

}  // namespace veldgrim::test
