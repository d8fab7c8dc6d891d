/*
 * Copies the expansion-file answer once, at construction. Without a current world or its services,
 * files_ keeps its defaults and all three queries return false.
 */
#include "game/services/obb_lookup.hpp"

#include "engine/core/world.hpp"

namespace veldgrim {

ObbLookup::ObbLookup() {
    vg::World* world = vg::World::Current();
    if (const GameServices* services = world ? world->Service<GameServices>() : nullptr)
        files_ = services->Expansion();
}

}  // namespace veldgrim
