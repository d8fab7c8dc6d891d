#pragma once
// A point of the scene's walking graph; its scene object's position is the point.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace veldgrim {

class Edge;

class Waypoint : public vg::Component {
  public:
    // The graph edges that end here, in the order they were added; never the same edge twice.
    std::vector<vg::Ref<Edge>> Edges;
    // Place in PathManager::WayPoints; -1 until the graph takes the waypoint in.
    int Index = -1;
    // A walk may not end here.
    bool CantStop = false;
    // Editor marker only.
    bool PuzzlePoint = false;

    Waypoint() = default;
    ~Waypoint() override;

    // Appends `edge` unless it is already listed (or empty).
    void AddEdge(Edge* edge);
    // Takes `edge` out of Edges (every copy); used when the graph drops an edge.
    void RemoveEdgeFromList(const Edge* edge);
    // Whether `edge` is listed.
    bool HasEdge(const Edge* edge) const;

    glm::vec3 Position() const;
};

}  // namespace veldgrim
