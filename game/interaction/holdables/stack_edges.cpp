#include "game/interaction/holdables/stack_edges.hpp"

#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"

namespace veldgrim {

namespace {
std::vector<Edge*> EdgesBelow(vg::SceneObject& owner) {
    return owner.GetComponentsInChildren<Edge>(true);
}
}  // namespace

void SpliceEdgesBelow(vg::SceneObject& owner) {
    PathManager* graph = PathManager::Get();
    if (!graph) return;
    for (Edge* edge : EdgesBelow(owner)) {
        // Set down twice without being lifted: one copy in the graph, not two.
        if (Edge* stale = edge->HelperEdge.Get()) graph->RemoveEdge(stale);
        edge->HelperEdge.Reset(graph->AddEdge(edge));
    }
}

void RemoveEdgesBelow(vg::SceneObject& owner) {
    PathManager* graph = PathManager::Get();
    for (Edge* edge : EdgesBelow(owner)) {
        if (Edge* copy = edge->HelperEdge.Get(); copy && graph) graph->RemoveEdge(copy);
        edge->HelperEdge.Reset();
    }
}

void CloseEdgesBelow(vg::SceneObject& owner) {
    for (Edge* edge : EdgesBelow(owner))
        if (Edge* copy = edge->HelperEdge.Get()) {
            copy->DisabledOnHoldable = true;
            copy->IsActive = false;
        }
}

void ReopenEdgesBelow(vg::SceneObject& owner) {
    for (Edge* edge : EdgesBelow(owner))
        if (Edge* copy = edge->HelperEdge.Get()) {
            // The cancelling mark sits on the template; parallel graph edges carry their own.
            if (!edge->DisabledOnDouble && !copy->DisabledOnDouble) copy->IsActive = true;
            copy->DisabledOnHoldable = false;
        }
}

}  // namespace veldgrim
