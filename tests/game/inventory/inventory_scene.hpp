#pragma once
// A world for the inventory scene tests: the game's own data (the in-game interface template and
// the item icons), a fixture scene from tests/fixtures/inventory, the pointer and swipe services
// as the game controller makes them, and pointer input in screen pixels (y down).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/preferences.hpp"
#include "engine/core/world.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"

namespace veldgrim::test {

class InventoryScene {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit InventoryScene(const std::string& file = "inventory.json");
    ~InventoryScene();
    InventoryScene(const InventoryScene&) = delete;
    InventoryScene& operator=(const InventoryScene&) = delete;

    vg::World& World() { return *world_; }
    vg::SceneObject& Object(const std::string& name);
    veldgrim::Inventory& Inventory();
    // The bar's panel and the icon of a held visible item (none when not held).
    vg::SceneObject& Bar();
    InventoryInput* Icon(const std::string& itemName);
    // The active icons under the bar, in sibling order, by their item's picture name.
    std::vector<std::string> IconPictures();
    // The count label of a held item: its text when shown, "" when hidden.
    std::string CountLabel(const std::string& itemName);

    void Frame(float dt = kFrame) { world_->Step(dt); }
    void Frames(int count, float dt = kFrame);
    // Frames of kFrame until `seconds` of frame time have passed.
    void Seconds(float seconds);
    void Press(glm::vec2 at);
    void Move(glm::vec2 to);
    void Release(glm::vec2 at);
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    // The screen point (pixels, y down) at the centre of an item's icon.
    glm::vec2 IconCentre(const std::string& itemName);
    // The screen point of a scene point, through the main camera.
    glm::vec2 ScreenOf(glm::vec2 worldPoint);
    // Presses at `from` and moves to `to` in a few frames, leaving the finger down.
    void DragTo(glm::vec2 from, glm::vec2 to);

  private:
    std::filesystem::path saveDir_;
    std::shared_ptr<vg::Preferences> prefs_;
    std::unique_ptr<vg::World> world_;
};

}  // namespace veldgrim::test
