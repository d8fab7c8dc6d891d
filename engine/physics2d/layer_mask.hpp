#pragma once
// Layer masks for physics queries: bit i stands for layer index i (World::LayerIndex).
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vg {

class World;

struct LayerMask {
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr uint32_t kNothing = 0;
    // Every layer but "Ignore Raycast" (index 2): what queries and pointer events see by default.
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

    // The mask of the named layers in the current world. A name the world does not know adds no
    // bit and logs a warning (a typo would otherwise silently match nothing).
    static uint32_t GetMask(std::initializer_list<std::string_view> layerNames);
    static uint32_t GetMask(const World& world, std::initializer_list<std::string_view> layerNames);

    static constexpr bool Contains(uint32_t mask, int layer) {
        return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
    }
};

}  // namespace vg
