// PathManager::FindPath between two waypoints.
#include <algorithm>

#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/waypoint.hpp"
#include "game/walking/graph/waypoint_search.hpp"

namespace veldgrim {

std::vector<PathNode> PathManager::FindPath(Waypoint* point1, Waypoint* point2,
                                            const PathUser* user) {
    EnsureGraph();
    if (!point2) return {};
    if (!IsGraphWaypoint(point2)) return {PathNode{point2->Position(), point2, nullptr}};

    WaypointSearchResult search = SearchWaypoints(*this, point1, user);
    std::vector<PathNode> path;
    for (int i = point2->Index; i != -1; i = search.Predecessor[static_cast<size_t>(i)]) {
        Waypoint* waypoint = WayPoints[static_cast<size_t>(i)].Get();
        // Each node is labelled with the edge the search walked to reach it, so that of two
        // parallel edges the path never names a closed or unusable one.
        path.push_back(
            PathNode{waypoint->Position(), waypoint, search.ReachedBy[static_cast<size_t>(i)]});
    }
    std::reverse(path.begin(), path.end());
    path.front().Edge.Reset();
    return path;
}

}  // namespace veldgrim
