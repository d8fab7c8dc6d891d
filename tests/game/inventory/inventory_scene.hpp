#pragma once
// A world for the inventory scene tests: the game's own data (the in-game interface template and
// the item icons), a fixture scene from tests/fixtures/inventory, the pointer and swipe services
// as the game controller makes them, and pointer input in screen pixels (y down).
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim::test {

class InventoryScene : public SceneWorld {
  public:
    explicit InventoryScene(const std::string& file = "inventory.json",
                            glm::ivec2 screen = {1280, 720});

    veldgrim::Inventory& Inventory();
    // The bar's panel and the icon of a held visible item (none when not held).
    vg::SceneObject& Bar();
    InventoryInput* Icon(const std::string& itemName);
    // The active icons under the bar, in sibling order, by their item's picture name.
    std::vector<std::string> IconPictures();
    // The count label of a held item: its text when shown, "" when hidden.
    std::string CountLabel(const std::string& itemName);

    // Frames of kFrame until `seconds` of frame time have passed.
    void Seconds(float seconds);
    void Tap(glm::vec2 at) { TapScreen(at); }
    // The screen point (pixels, y down) at the centre of an item's icon.
    glm::vec2 IconCentre(const std::string& itemName);
    // Presses at `from` and moves to `to` in a few frames, leaving the finger down.
    void DragTo(glm::vec2 from, glm::vec2 to);
};

}  // namespace veldgrim::test
