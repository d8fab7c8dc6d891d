#pragma once
// The two inventory questions the use reactions ask, in one place.
#include <string>

namespace vg {
class World;
}

namespace veldgrim::InventoryAccess {

// The item of that name is in the scene's inventory and selected.
bool HasItem(vg::World& world, const std::string& name);
// Takes the item of that name out of the scene's inventory.
void RemoveItem(vg::World& world, const std::string& name);

}  // namespace veldgrim::InventoryAccess
