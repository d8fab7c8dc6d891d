/*
 * Loads a fixture scene into a test world and lets a test read the inventory from two sides. Icon
 * and CountLabel go through the held items, while IconPictures goes through the bar's child
 * objects, so a test can tell when the two disagree. The inventory is looked up anew on each call
 * and nothing is cached here. A missing inventory or bar throws, while an item that is not held
 * gives null or a marker text, except in IconCentre, which needs an icon and throws.
 */
#include "tests/game/inventory/inventory_scene.hpp"

#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/text.hpp"
#include "game/input/pointer_2d_game_input.hpp"
#include "game/input/swipe_component.hpp"

namespace veldgrim::test {

InventoryScene::InventoryScene(const std::string& file, glm::ivec2 screen)
    : SceneWorld(SceneWorldOptions().Fixtures("inventory").Tag("inventory").Screen(screen)) {
    // Both services are made before the load, so they already exist when the scene's components
    // first run.
    SwipeComponent::Instance();
    Pointer2DGameInput::Instance();
    std::string error;
    // A failed load is recorded as a test failure but does not stop the constructor, which still
    // runs its frame.
    EXPECT_TRUE(TryLoad(file, -1, &error)) << error;
    Frame();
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
        // An active icon without a sprite adds an empty name, so it still counts in the list's
        // length and order.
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

void InventoryScene::Seconds(float seconds) {
    // The small margin absorbs rounding in the summed frame times, which could otherwise end just
    // short of the target and run one frame too many. A part of a frame still costs a whole one.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame)
        Frame();
}

glm::vec2 InventoryScene::IconCentre(const std::string& itemName) {
    InventoryInput* icon = Icon(itemName);
    if (!icon) throw std::runtime_error("no icon for " + itemName);
    const vg::RectGeometry geometry = vg::GeometryOf(icon->Object());
    return geometry.ToScreen((geometry.min + geometry.max) * 0.5f);
}

void InventoryScene::DragTo(glm::vec2 from, glm::vec2 to) {
    constexpr int kSteps = 4;
    Press(from);
    // From x 100 to x 300 the moves land on 150, 200, 250 and 300. Without the cast, integer
    // division would give 0 for the first three steps and the pointer would jump at the end.
    for (int i = 1; i <= kSteps; ++i)
        Move(from + (to - from) * (static_cast<float>(i) / kSteps));
}

}  // namespace veldgrim::test
