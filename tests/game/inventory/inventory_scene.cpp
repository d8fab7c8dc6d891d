#include "tests/game/inventory/inventory_scene.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/text.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/input/swipe_component.hpp"

namespace veldgrim::test {

namespace fs = std::filesystem;

InventoryScene::InventoryScene(const std::string& file) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    saveDir_ = fs::temp_directory_path() / ("veldgrim-inventory-" + std::to_string(::getpid()) +
                                            "-" + test->test_suite_name() + "-" + test->name());
    fs::remove_all(saveDir_);
    prefs_ = std::make_shared<vg::Preferences>(saveDir_);
    vg::WorldConfig config;
    config.dataDir = VELDGRIM_DATA_DIR;
    world_ = std::make_unique<vg::World>(config);
    world_->SetService(prefs_);
    world_->App().SetScreenSize({1280, 720});
    SwipeComponent::Instance();
    Pointer2DGameInput::Instance();
    std::string error;
    const fs::path path = fs::path(VELDGRIM_TEST_DIR) / "fixtures/inventory" / file;
    EXPECT_TRUE(world_->Scenes().LoadSceneFile(path, -1, &error)) << error;
    Frame();
}

InventoryScene::~InventoryScene() {
    world_.reset();
    fs::remove_all(saveDir_);
}

vg::SceneObject& InventoryScene::Object(const std::string& name) {
    vg::SceneObject* object = world_->Find(name);
    if (!object) throw std::runtime_error("no active object " + name);
    return *object;
}

veldgrim::Inventory& InventoryScene::Inventory() {
    veldgrim::Inventory* inventory = veldgrim::Inventory::Get();
    if (!inventory) throw std::runtime_error("no inventory");
    return *inventory;
}

vg::SceneObject& InventoryScene::Bar() {
    vg::SceneObject* bar = Inventory().GuiInventoryObject();
    if (!bar) throw std::runtime_error("no inventory bar");
    return *bar;
}

InventoryInput* InventoryScene::Icon(const std::string& itemName) {
    for (const ItemInstance& item : Inventory().Items)
        if (item.Def.Name == itemName) return item.InvInput.Get();
    return nullptr;
}

std::vector<std::string> InventoryScene::IconPictures() {
    std::vector<std::string> pictures;
    for (vg::SceneObject* child : Bar().GetTransform().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        const auto* image = child->GetComponent<vg::Image>();
        if (image && child->GetComponent<InventoryInput>())
            pictures.push_back(image->Sprite ? image->Sprite->Name() : "");
    }
    return pictures;
}

std::string InventoryScene::CountLabel(const std::string& itemName) {
    for (const ItemInstance& item : Inventory().Items) {
        if (item.Def.Name != itemName) continue;
        const vg::Text* label = item.TextObject.Get();
        if (!label) return "<no label>";
        return label->Object().ActiveSelf() ? label->Content : "";
    }
    return "<not held>";
}

void InventoryScene::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        Frame(dt);
}

void InventoryScene::Seconds(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame)
        Frame();
}

void InventoryScene::Press(glm::vec2 at) {
    world_->GetInput().PointerDown(at);
    Frame();
}

void InventoryScene::Move(glm::vec2 to) {
    world_->GetInput().PointerMove(to);
    Frame();
}

void InventoryScene::Release(glm::vec2 at) {
    world_->GetInput().PointerUp(at);
    Frame();
}

glm::vec2 InventoryScene::IconCentre(const std::string& itemName) {
    InventoryInput* icon = Icon(itemName);
    if (!icon) throw std::runtime_error("no icon for " + itemName);
    const vg::RectGeometry geometry = vg::GeometryOf(icon->Object());
    return geometry.ToScreen((geometry.min + geometry.max) * 0.5f);
}

glm::vec2 InventoryScene::ScreenOf(glm::vec2 worldPoint) {
    vg::Camera* camera = vg::Camera::Main(*world_);
    if (!camera) throw std::runtime_error("no main camera");
    return glm::vec2(camera->WorldToScreenPoint({worldPoint, 0.0f}));
}

void InventoryScene::DragTo(glm::vec2 from, glm::vec2 to) {
    constexpr int kSteps = 4;
    Press(from);
    for (int i = 1; i <= kSteps; ++i)
        Move(from + (to - from) * (static_cast<float>(i) / kSteps));
}

}  // namespace veldgrim::test
