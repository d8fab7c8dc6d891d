// PathManager::AddEdge and RemoveEdge: item edges spliced into the graph while the item rests
// on a slot, and taken out again when it is picked up.
#include <algorithm>

#include "engine/core/world.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/path_user.hpp"
#include "game/walking/graph/waypoint.hpp"

namespace veldgrim {

namespace {

constexpr float kJoinDistance = 0.2f;

void AddOnce(std::vector<Edge*>& edges, Edge* edge) {
    if (std::find(edges.begin(), edges.end(), edge) == edges.end()) edges.push_back(edge);
}

// The DisableOnDouble edges listed at `a` that join it to `b`, then those listed at `b`.
std::vector<Edge*> CancellingEdgesBetween(const Waypoint& a, const Waypoint& b) {
    std::vector<Edge*> found;
    for (const Waypoint* at : {&a, &b})
        for (const auto& ref : at->Edges)
            if (Edge* edge = ref.Get(); edge && edge->DisableOnDouble && edge->Joins(&a, &b))
                AddOnce(found, edge);
    return found;
}

// The copy of `component` in `copy`, a clone of the component's object.
template <class T>
T* Counterpart(const T& component, const vg::SceneObject& copy) {
    std::vector<T*> originals = component.Object().template GetComponents<T>();
    std::vector<T*> copies = copy.GetComponents<T>();
    for (size_t i = 0; i < originals.size() && i < copies.size(); ++i)
        if (originals[i] == &component) return copies[i];
    return nullptr;
}

// A walker that stopped on an edge rides along as its child: hand it back to the scene root
// before the edge's object goes, or it would be destroyed with it.
void ReleaseWalkers(vg::SceneObject& edgeObject) {
    std::vector<vg::SceneObject*> children = edgeObject.GetTransform().Children();
    for (vg::SceneObject* child : children) {
        bool isWalker = std::any_of(
            child->Components().begin(), child->Components().end(),
            [](const auto& c) { return dynamic_cast<const PathUser*>(c.get()) != nullptr; });
        if (isWalker) child->GetTransform().SetParent(nullptr, true);
    }
}

}  // namespace

Edge* PathManager::AddEdge(Edge* edge) {
    EnsureGraph();
    if (!edge || IsGraphEdge(edge) || !edge->HasBothEnds()) return nullptr;
    vg::World& world = GetWorld();

    Waypoint* templateEnds[2] = {edge->Point1.Get(), edge->Point2.Get()};
    Waypoint* ends[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        if (IsGraphWaypoint(templateEnds[k])) {
            ends[k] = templateEnds[k];
            continue;
        }
        glm::vec3 at = templateEnds[k]->Position();
        for (const auto& ref : WayPoints) {
            Waypoint* candidate = ref.Get();
            if (candidate && glm::distance(candidate->Position(), at) < kJoinDistance) {
                ends[k] = candidate;
                break;
            }
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (ends[k]) continue;
        const Waypoint& original = *templateEnds[k];
        vg::SceneObject& copy = world.Instantiate(original.Object());
        copy.GetTransform().SetPosition(original.Position());
        Waypoint* made = Counterpart(original, copy);
        made->Edges.clear();
        made->CantStop = original.CantStop;
        TakeInWaypoint(*made);
        ends[k] = made;
    }

    vg::SceneObject& edgeCopy = world.Instantiate(edge->Object());
    Edge* made = Counterpart(*edge, edgeCopy);
    made->Point1.Reset(ends[0]);
    made->Point2.Reset(ends[1]);
    made->HelperEdge.Reset();
    edgeCopy.GetTransform().SetPosition((ends[0]->Position() + ends[1]->Position()) * 0.5f);
    Edges.emplace_back(made);

    std::vector<Edge*> parallel = CancellingEdgesBetween(*ends[0], *ends[1]);
    ends[0]->AddEdge(made);
    ends[1]->AddEdge(made);
    // Two cancelling edges on one pair of waypoints close the way (an item set down across it).
    if (!parallel.empty() && edge->DisableOnDouble) {
        made->IsActive = false;
        edge->DisabledOnDouble = true;
        for (Edge* other : parallel) {
            other->DisabledOnDouble = true;
            other->IsActive = false;
        }
    }
    return made;
}

void PathManager::RemoveEdge(Edge* edge) {
    EnsureGraph();
    if (!edge) return;
    auto takeOut = [this](Edge& graphEdge) {
        for (Waypoint* end : {graphEdge.Point1.Get(), graphEdge.Point2.Get()})
            if (end) end->RemoveEdgeFromList(&graphEdge);
        std::erase_if(Edges,
                      [&graphEdge](const vg::Ref<Edge>& e) { return e.Get() == &graphEdge; });
    };
    auto destroy = [this](Edge& graphEdge) {
        ReleaseWalkers(graphEdge.Object());
        GetWorld().Destroy(graphEdge.Object());
    };

    if (IsGraphEdge(edge)) {
        takeOut(*edge);
        if (edge->HasBothEnds()) {
            std::vector<Edge*> remaining = CancellingEdgesBetween(*edge->Point1, *edge->Point2);
            if (remaining.size() == 1 && edge->DisableOnDouble) {
                Edge& other = *remaining.front();
                other.DisabledOnDouble = false;
                if (!other.DisabledOnHoldable) other.IsActive = true;
            }
        }
        destroy(*edge);
        return;
    }

    // A template edge: its graph copy sits where it does.
    glm::vec3 at = edge->GetTransform().Position();
    for (const auto& ref : Edges) {
        Edge* candidate = ref.Get();
        if (candidate && glm::distance(candidate->GetTransform().Position(), at) < kJoinDistance) {
            takeOut(*candidate);
            destroy(*candidate);
            return;
        }
    }
}

}  // namespace veldgrim
