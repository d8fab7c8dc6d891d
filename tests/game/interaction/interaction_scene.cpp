#include "tests/game/interaction/interaction_scene.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "game/input/cursor_controller.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/interaction/clickable_item.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

InteractionScene::InteractionScene(const std::string& file, bool gameData) {
    ClickableItem::CurrentClickable.Reset();
    ClickableItem::LastClickable = ClickableItem::ItemTypeEnum::Undefined;
    CursorController::OnUsable = false;
    CursorController::SettingFrame = false;

    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = fs::temp_directory_path() / ("veldgrim-interaction-" + std::to_string(::getpid()) +
                                            "-" + test->test_suite_name() + "-" + test->name());
    fs::remove_all(saveDir_);
    prefs_ = std::make_shared<vg::Preferences>(saveDir_);
    vg::WorldConfig config;
    config.dataDir = gameData ? fs::path(VELDGRIM_DATA_DIR)
                              : fs::path(VELDGRIM_TEST_DIR) / "fixtures/interaction";
    world_ = std::make_unique<vg::World>(config);
    world_->SetService(prefs_);
    world_->App().SetScreenSize({1280, 720});
    Pointer2DGameInput::Instance();
    std::string error;
    const fs::path path = fs::path(VELDGRIM_TEST_DIR) / "fixtures/interaction" / file;
    EXPECT_TRUE(world_->Scenes().LoadSceneFile(path, -1, &error)) << error;
    Frames(1);
}

InteractionScene::~InteractionScene() {
    world_.reset();
    fs::remove_all(saveDir_);
}

vg::SceneObject& InteractionScene::Object(const std::string& name) {
    vg::SceneObject* object = world_->Find(name);
    if (!object) throw std::runtime_error("no active object " + name);
    return *object;
}

ClickableItem& InteractionScene::Clickable(const std::string& name) {
    return *Object(name).GetComponent<ClickableItem>();
}

ReactionProbe& InteractionScene::Reaction(const std::string& name) {
    return *Object(name).GetComponent<ReactionProbe>();
}

PathMover& InteractionScene::Hero() { return *Object("Player").GetComponent<PathMover>(); }

void InteractionScene::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        world_->Step(dt);
}

void InteractionScene::Tap(glm::vec2 worldPoint) {
    vg::Camera* camera = vg::Camera::Main(*world_);
    ASSERT_NE(camera, nullptr);
    glm::vec2 screen(camera->WorldToScreenPoint({worldPoint, 0.0f}));
    world_->GetInput().PointerDown(screen);
    Frames(1);
    world_->GetInput().PointerUp(screen);
    Frames(1);
}

void InteractionScene::WalkToEnd(float limit) {
    for (float t = 0; t < limit && !Hero().Stopped(); t += kFrame)
        Frames(1);
}

VG_COMPONENT(ReactionProbe, UsableItem) {
    t.Field("Active", &ReactionProbe::Active);
    t.Field("BaseRule", &ReactionProbe::BaseRule);
}

VG_COMPONENT(CoinSlotProbe, vg::Component) {}

}  // namespace veldgrim::test
