#pragma once
// Hands the hero's walking and carrying the scene's sound effects: one by name, and a variant
// drawn from a random group (the carried items' "HoldableSounds").
namespace vg {
class World;
}

namespace veldgrim {

void LinkAudioToWalking(vg::World& world);

}  // namespace veldgrim
