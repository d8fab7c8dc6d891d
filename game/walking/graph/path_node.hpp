#pragma once
// One step of a path.
#include <glm/glm.hpp>

#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;
class Waypoint;

struct PathNode {
    // The point the walker heads for.
    glm::vec3 Position{0.0f};
    // The waypoint at Position, or none for a point inside an edge.
    vg::Ref<::veldgrim::Waypoint> WayPoint;
    // The edge walked to reach this node, or none.
    vg::Ref<::veldgrim::Edge> Edge;
};

}  // namespace veldgrim
