/*
 * Plays the hero's hands against the running scene: Take taps and then polls the inventory frame
 * by frame through WaitFor, while Select sets the selection directly on the held item's input.
 */
#include "tests/game/scenes/scene_hands.hpp"

#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"

namespace veldgrim::test {

Inventory& SceneHands::Items() { return run_.Get<Inventory>("UI"); }

bool SceneHands::WaitFor(const std::function<bool()>& done, float seconds) {
    // The limit is a count of frames at 60 a second, so 10 seconds allow 600.
    return run_.StepUntil(done, static_cast<int>(seconds * 60));
}

bool SceneHands::Take(glm::vec2 at, const std::string& item, float pause) {
    if (pause > 0) run_.Seconds(pause);
    run_.TapWorld(at);
    if (!WaitFor([&] { return Items().InInventory(item); }, 10)) return false;
    run_.Seconds(1.5f);
    return true;
}

void SceneHands::Select(const std::string& item) {
    for (const ItemInstance& held : Items().Items)
        if (held.Def.Name == item) held.InvInput->SetSelect(true);
    run_.Frames(2);
}

}  // namespace veldgrim::test
