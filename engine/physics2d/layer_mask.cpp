/*
 * Turns layer names into the 32-bit masks that physics queries filter by, one bit per layer index.
 */
#include "engine/physics2d/layer_mask.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace vg {

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    World* world = World::Current();
    if (!world) {
        log::Error("LayerMask::GetMask: no world is running");
        return kNothing;
    }
    return GetMask(*world, layerNames);
}

uint32_t LayerMask::GetMask(const World& world,
                            std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = kNothing;
    for (std::string_view name : layerNames) {
        bool found = false;
        // Looked up by name only: asking for a mask must not create layers.
        for (int i = 0; i < 32 && !found; ++i) {
            // An empty name is refused outright, or it would match a layer whose own name is
            // empty. Names found at indices 0 and 5 give 1 | 32 = 33; a repeated name changes
            // nothing because the bits are ORed.
            if (!name.empty() && world.LayerName(i) == name) {
                mask |= 1u << i;
                found = true;
            }
        }
        if (!found) log::Warning("LayerMask: unknown layer '" + std::string(name) + "'");
    }
    return mask;
}

}  // namespace vg
