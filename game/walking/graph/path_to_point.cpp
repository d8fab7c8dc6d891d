// PathManager::FindPath from a walker's edge to a point: the route over the waypoints, trimmed
// at both ends, and the rules that keep a walk from ending where stopping is not allowed.
#include <algorithm>

#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/path_user.hpp"
#include "game/walking/graph/waypoint.hpp"

namespace veldgrim {

namespace {

// Point1 when strictly nearer to `point`, else Point2.
Waypoint* NearerEnd(const Edge& edge, const glm::vec3& point) {
    glm::vec3 d1 = edge.Point1->Position() - point;
    glm::vec3 d2 = edge.Point2->Position() - point;
    return glm::dot(d1, d1) < glm::dot(d2, d2) ? edge.Point1.Get() : edge.Point2.Get();
}

bool Holds(const std::vector<PathNode>& path, const Waypoint* waypoint) {
    return std::any_of(path.begin(), path.end(),
                       [waypoint](const PathNode& n) { return n.WayPoint.Get() == waypoint; });
}

PathNode NodeAt(Waypoint* waypoint, Edge* edge) {
    return PathNode{waypoint->Position(), waypoint, edge};
}

// The first edge of `waypoint` (active or not) that leads off the path.
Edge* FirstEdgeOffPath(const Waypoint& waypoint, const std::vector<PathNode>& path) {
    for (const auto& ref : waypoint.Edges) {
        Edge* edge = ref.Get();
        if (edge && edge->HasBothEnds() && !Holds(path, edge->OtherEnd(&waypoint))) return edge;
    }
    return nullptr;
}

// Among the active edges of `waypoint` that lead off the path, the first stoppable one, else the
// first one.
Edge* BestActiveEdgeOffPath(const Waypoint& waypoint, const std::vector<PathNode>& path) {
    Edge* first = nullptr;
    for (const auto& ref : waypoint.Edges) {
        Edge* edge = ref.Get();
        if (!edge || !edge->IsActive || !edge->HasBothEnds()) continue;
        if (Holds(path, edge->OtherEnd(&waypoint))) continue;
        if (!edge->CantStop) return edge;
        if (!first) first = edge;
    }
    return first;
}

Edge* FirstStoppableEdge(const Waypoint& waypoint) {
    for (const auto& ref : waypoint.Edges)
        if (Edge* edge = ref.Get(); edge && !edge->CantStop) return edge;
    return nullptr;
}

// Tapped on the walker's own edge.
std::vector<PathNode> PathAlongOwnEdge(Edge& edge, const glm::vec3& to, bool cutLastNode,
                                       bool& wasCut) {
    glm::vec3 q = PathManager::PointOnSegment(edge.Point1->Position(), edge.Point2->Position(), to);
    if (!edge.CantStop) {
        if (cutLastNode) {
            wasCut = true;
            return {};
        }
        return {PathNode{q, nullptr, &edge}};
    }
    // A ladder: get off at the nearer end, and on over every end where stopping is not allowed.
    std::vector<PathNode> path{NodeAt(NearerEnd(edge, q), &edge)};
    while (path.back().WayPoint->CantStop) {
        Waypoint& last = *path.back().WayPoint;
        Edge* next = FirstEdgeOffPath(last, path);
        if (!next) break;
        path.push_back(NodeAt(next->OtherEnd(&last), next));
    }
    return path;
}

// The target edge is a ladder: end at its nearer end, carry on while neither the waypoint nor
// the edge allows stopping, and finally stand on a stoppable edge.
void EndOnStoppableGround(std::vector<PathNode>& path, Edge& target, const glm::vec3& to) {
    glm::vec3 q =
        PathManager::PointOnSegment(target.Point1->Position(), target.Point2->Position(), to);
    Waypoint* end = NearerEnd(target, q);
    Edge* lastEdge = path.back().Edge.Get();
    if (!(lastEdge && lastEdge->HasEnd(end))) path.push_back(NodeAt(end, &target));

    while (path.back().WayPoint && path.back().WayPoint->CantStop && path.back().Edge &&
           path.back().Edge->CantStop) {
        Waypoint& last = *path.back().WayPoint;
        Edge* next = BestActiveEdgeOffPath(last, path);
        if (!next) break;
        path.push_back(NodeAt(next->OtherEnd(&last), next));
    }

    const PathNode& last = path.back();
    if (last.Edge && last.Edge->CantStop && last.WayPoint && !last.WayPoint->CantStop) {
        if (Edge* ground = FirstStoppableEdge(*last.WayPoint))
            path.push_back(PathNode{last.Position, last.WayPoint, ground});
    }
}

}  // namespace

std::vector<PathNode> PathManager::FindPath(Edge* fromEdge, const glm::vec3& to,
                                            const PathUser* user, bool cutLastNode, bool& wasCut,
                                            Edge* forcedEdge) {
    wasCut = false;
    EnsureGraph();
    if (!fromEdge || !fromEdge->HasBothEnds()) return {};
    Edge* target = forcedEdge ? forcedEdge : FindClosestEdgeOnGraph(fromEdge, to, false, user);
    if (!target || !target->HasBothEnds()) return {};
    // A tap nearest to a closed way does nothing.
    if (!target->IsActive && !cutLastNode) return {};
    if (target == fromEdge) return PathAlongOwnEdge(*target, to, cutLastNode, wasCut);

    // Without a walker the walk starts from the middle of its edge.
    glm::vec3 from = user ? user->WalkerPosition()
                          : (fromEdge->Point1->Position() + fromEdge->Point2->Position()) * 0.5f;
    Waypoint* start = NearerEnd(*fromEdge, from);
    Waypoint* goal = NearerEnd(*target, to);
    std::vector<PathNode> path = FindPath(start, goal, user);
    if (!path.empty()) path.front().Edge.Reset(fromEdge);

    // Cut along the own edge; enter the target edge from its far end.
    if (Holds(path, fromEdge->Point1.Get()) && Holds(path, fromEdge->Point2.Get()))
        path.erase(path.begin());
    if (Holds(path, target->Point1.Get()) && Holds(path, target->Point2.Get()) && !target->CantStop)
        path.pop_back();
    if (path.empty() ||
        (!Holds(path, fromEdge->Point1.Get()) && !Holds(path, fromEdge->Point2.Get())))
        return {};

    if (!target->CantStop) {
        if (cutLastNode) {
            wasCut = true;
            return path;
        }
        glm::vec3 q = PointOnSegment(target->Point1->Position(), target->Point2->Position(), to);
        path.push_back(PathNode{q, nullptr, target});
        return path;
    }
    EndOnStoppableGround(path, *target, to);
    return path;
}

}  // namespace veldgrim
