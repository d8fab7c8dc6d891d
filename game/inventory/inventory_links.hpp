#pragma once
// Hands the hero's walking what it asks of the inventory: pickups go into the scene's inventory,
// and taps wait while an icon is dragged.
namespace vg {
class World;
}

namespace veldgrim {

void LinkInventoryToWalking(vg::World& world);

}  // namespace veldgrim
