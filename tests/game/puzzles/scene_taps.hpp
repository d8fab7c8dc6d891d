#pragma once
// Taps a player makes in a close-up's scene: a widget at its centre, an item taken from the scene,
// and an item's icon dragged out of the inventory bar onto a scene point.
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/rect_transform.hpp"
#include "game/inventory/inventory.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim::test {

inline glm::vec2 CentreOf(vg::SceneObject& widget) {
    const vg::ScreenRectF b = widget.GetComponent<vg::RectTransform>()->ScreenBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// A tap on an item lying in the scene; true once it is in the inventory and its icon settled.
inline bool TakeItem(PuzzleWorld& run, glm::vec2 at, const std::string& item) {
    run.TapWorld(at);
    run.FramesUntil([&] { return Inventory::Get() && Inventory::Get()->InInventory(item); }, 900);
    if (!Inventory::Get() || !Inventory::Get()->InInventory(item)) return false;
    run.Seconds(1.5f);
    return true;
}

// The item's icon dragged from the bar onto `target`; false without an icon.
inline bool DragItemTo(PuzzleWorld& run, const std::string& item, glm::vec2 target) {
    vg::SceneObject* icon = nullptr;
    for (const ItemInstance& held : Inventory::Get()->Items)
        if (held.Def.Name == item) icon = held.GUIObject.Get();
    if (!icon) return false;
    const glm::vec2 from = CentreOf(*icon), to = run.ScreenOf(target);
    run.Press(from);
    for (int i = 1; i <= 20; ++i)
        run.Move(from + (to - from) * (static_cast<float>(i) / 20));
    run.Release(to);
    return true;
}

}  // namespace veldgrim::test
