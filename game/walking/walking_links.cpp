/*
 * Finds the world's shared WalkingLinks service, registering an empty one on the first request.
 */
#include "game/walking/walking_links.hpp"

#include <memory>

#include "engine/core/world.hpp"

namespace veldgrim {

WalkingLinks& WalkingLinks::Of(vg::World& world) {
    if (auto* links = world.Service<WalkingLinks>()) return *links;
    return world.SetService(std::make_shared<WalkingLinks>());
}

}  // namespace veldgrim
