#pragma once
// The records of the inventory: what an item is (authored per scene), a recipe, and one kind of
// item held with its icon in the bar. Items are known by name only; names are case-sensitive and
// may contain blanks.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"

namespace vg {
class SceneObject;
class Text;
}  // namespace vg

namespace veldgrim {

class InventoryInput;

struct ItemDefinition {
    std::string Name;
    vg::SpritePtr Icon;
    // A small picture drawn on top of the icon; none for most items.
    vg::SpritePtr OverIcon;
    // The icon goes on layer 9 instead of the icon template's layer.
    bool ExceptionLayer = false;
    // Owned but never shown in the bar.
    bool HideInGUI = false;
};

struct ItemCraftingDefinition {
    // Consumed when every one of them is held; each name counts once.
    std::vector<std::string> InputNames;
    std::string OutputName;
};

struct ItemInstance {
    ItemDefinition Def;
    // The icon in the bar, a copy of the icon template; none when the scene has no bar.
    vg::Ref<vg::SceneObject> GUIObject;
    // The count label, the icon's child "Text".
    vg::Ref<vg::Text> TextObject;
    int Count = 0;
    float Timer = 0;
    vg::Ref<InventoryInput> InvInput;
};

}  // namespace veldgrim
