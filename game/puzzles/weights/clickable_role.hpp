#pragma once
// The weights and bowls switch their clickable between taking an item dropped on them and being
// picked from, as the hero's hands or the selected item change.
namespace veldgrim {

class ClickableItem;

void SetCombineTarget(ClickableItem* clickable, bool combine);

}  // namespace veldgrim
