/*
 * Registers the members of PathNode under their own names as the fields of its record.
 */
#include "game/walking/graph/path_node.hpp"

#include "engine/core/fields.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/waypoint.hpp"

using veldgrim::PathNode;
VG_RECORD(PathNode) {
    t.Field("Position", &PathNode::Position);
    t.Field("WayPoint", &PathNode::WayPoint);
    t.Field("Edge", &PathNode::Edge);
}
