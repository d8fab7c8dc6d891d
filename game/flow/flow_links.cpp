/*
 * Returns the world's shared FlowLinks service, creating and registering it on first request.
 */
#include "game/flow/flow_links.hpp"

#include <memory>

#include "engine/core/world.hpp"

namespace veldgrim {

FlowLinks& FlowLinks::Of(vg::World& world) {
    if (auto* links = world.Service<FlowLinks>()) return *links;
    return world.SetService(std::make_shared<FlowLinks>());
}

}  // namespace veldgrim
