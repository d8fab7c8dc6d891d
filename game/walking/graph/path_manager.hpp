#pragma once
// The walking graph of one scene: collects the scene's waypoints and edges, finds the edge
// closest to a point, computes paths, and splices item edges in and out while the game runs.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/walking/graph/path_node.hpp"

namespace veldgrim {

class Edge;
class PathUser;
class Waypoint;

class PathManager : public vg::Component {
  public:
    // One entry of the waypoint search's queue.
    struct VPair {
        float Cost = 0.0f;
        int Index = -1;
        VPair() = default;
        VPair(float cost, int index) : Cost(cost), Index(index) {}
        bool operator==(const VPair&) const = default;
    };

    // Graph edges and waypoints; a waypoint's Index is its place in WayPoints.
    std::vector<vg::Ref<Edge>> Edges;
    std::vector<vg::Ref<Waypoint>> WayPoints;

    PathManager() = default;
    ~PathManager() override;

    // The scene's path manager (cached; looked up again once the cached one is gone), or none.
    static PathManager* Get();

    // Collects the scene's graph (once). Called at Start and by every search, so a walker that
    // starts before the manager still finds the whole graph.
    void EnsureGraph();
    bool GraphBuilt() const { return _GraphBuilt; }

    // The path for walker `user` standing on `fromEdge` to reach `to`, ending on `forcedEdge` when
    // given, else on the nearest edge connected to `fromEdge`. With `cutLastNode` the final point
    // inside the target edge is left out and `wasCut` tells so. Empty: no walk.
    std::vector<PathNode> FindPath(Edge* fromEdge, const glm::vec3& to, const PathUser* user,
                                   bool cutLastNode, bool& wasCut, Edge* forcedEdge = nullptr);
    // Shortest waypoint-to-waypoint route; an unreachable point2 gives point2 alone.
    std::vector<PathNode> FindPath(Waypoint* point1, Waypoint* point2, const PathUser* user);

    // The graph edge nearest to `point` (the earliest in Edges on ties), or none.
    Edge* FindClosestEdge(const glm::vec3& point, bool skipInactive, const PathUser* user);
    // The nearest edge among those connected to `refEdge` (the first met breadth-first on ties).
    Edge* FindClosestEdgeOnGraph(Edge* refEdge, const glm::vec3& point, bool skipInactive,
                                 const PathUser* user);
    // The point of segment p1-p2 closest to `point`.
    static glm::vec3 PointOnSegment(const glm::vec3& p1, const glm::vec3& p2,
                                    const glm::vec3& point);

    // Splices a copy of template edge `edge` into the graph and returns it; none when `edge` is
    // already a graph edge.
    Edge* AddEdge(Edge* edge);
    // Takes a graph edge (or the graph copy lying where template `edge` lies) out again.
    void RemoveEdge(Edge* edge);

    bool IsGraphEdge(const Edge* edge) const;
    bool IsGraphWaypoint(const Waypoint* waypoint) const;

    void Start() override;

  private:
    void BuildGraph();
    void TakeInWaypoint(Waypoint& waypoint);
    bool _GraphBuilt = false;
};

}  // namespace veldgrim
