/*
 * Keeps a waypoint's edge list and reports each change to it, so that the waypoint search rebuilds
 * the graph shape it keeps between runs.
 */
#include "game/walking/graph/waypoint.hpp"

#include <algorithm>

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/waypoint_search.hpp"

namespace veldgrim {

// The kept shape holds raw waypoint pointers, so it must be discarded before the next search reads
// one.
Waypoint::~Waypoint() { NoteGraphChange(); }

void Waypoint::AddEdge(Edge* edge) {
    if (!edge || HasEdge(edge)) return;
    // List order settles ties: the search replaces a route only for a strictly lower cost.
    Edges.emplace_back(edge);
    NoteGraphChange();
}

void Waypoint::RemoveEdgeFromList(const Edge* edge) {
    std::erase_if(Edges, [edge](const vg::Ref<Edge>& e) { return e.Get() == edge; });
    NoteGraphChange();
}

bool Waypoint::HasEdge(const Edge* edge) const {
    return std::any_of(Edges.begin(), Edges.end(),
                       [edge](const vg::Ref<Edge>& e) { return e.Get() == edge; });
}

glm::vec3 Waypoint::Position() const { return GetTransform().Position(); }

}  // namespace veldgrim

using veldgrim::Waypoint;
VG_COMPONENT(Waypoint, vg::Component) {
    t.Field("Edges", &Waypoint::Edges);
    t.Field("Index", &Waypoint::Index);
    t.Field("CantStop", &Waypoint::CantStop);
    t.Field("PuzzlePoint", &Waypoint::PuzzlePoint);
}
