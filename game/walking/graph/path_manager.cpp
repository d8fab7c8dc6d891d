/*
 * Collects a scene's edges and their waypoints into one graph and finds the edge nearest to a
 * point in it. The graph is built once, on Start or on the first query, whichever comes first.
 * Edges and WayPoints are the shared state, and a waypoint's Index is its slot in WayPoints. Both
 * searches filter candidates with Measurable, then compare distances to the nearest point on each
 * segment; one scans the whole list, the other spreads out from a given edge.
 */
#include "game/walking/graph/path_manager.hpp"

#include <limits>
#include <unordered_set>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/edge_template_owner.hpp"
#include "game/walking/graph/waypoint.hpp"
#include "game/walking/graph/waypoint_search.hpp"

namespace veldgrim {

namespace {
// The scene's manager, cached; tests run many worlds in one process, so the cache is tied to one.
vg::Ref<PathManager> m_Instance;
unsigned long long instanceGeneration = 0;

// Dereferences both ends, so callers run Measurable first.
float DistanceToEdge(const Edge& edge, const glm::vec3& point) {
    glm::vec3 onEdge =
        PathManager::PointOnSegment(edge.Point1->Position(), edge.Point2->Position(), point);
    return glm::distance(onEdge, point);
}

bool Measurable(const Edge& edge, bool skipInactive, const PathUser* user) {
    if (!edge.HasBothEnds()) return false;
    if (skipInactive && !edge.IsActive) return false;
    return edge.IsUsable(user);
}
}  // namespace

PathManager* PathManager::Get() {
    vg::World* world = vg::World::Current();
    if (!world) return nullptr;
    // A new generation means another world: the cached manager belongs to the old one and is
    // dropped before the lookup.
    if (world->Generation() != instanceGeneration) {
        instanceGeneration = world->Generation();
        m_Instance.Reset();
    }
    // A failed search leaves the cache empty, so the next call searches again and can find a
    // manager created later.
    if (!m_Instance) m_Instance.Reset(world->FindObjectOfType<PathManager>());
    return m_Instance.Get();
}

PathManager::~PathManager() { NoteGraphChange(); }

void PathManager::Start() { EnsureGraph(); }

void PathManager::EnsureGraph() {
    if (_GraphBuilt) return;
    // Set before building, so a nested call to EnsureGraph returns instead of collecting the edges
    // twice.
    _GraphBuilt = true;
    BuildGraph();
}

// Every edge of the manager's scene (inactive objects too: scripts may show them later), in
// scene order. Edges below a holdable item or a slot are templates that AddEdge splices in.
void PathManager::BuildGraph() {
    vg::Scene* scene = Object().GetScene();
    for (Edge* edge : GetWorld().FindObjectsOfType<Edge>(true)) {
        if (edge->Object().GetScene() != scene) continue;
        if (edge->GetComponentInParent<EdgeTemplateOwner>(true)) continue;
        if (!edge->HasBothEnds()) continue;
        Edges.emplace_back(edge);
        TakeInWaypoint(*edge->Point1);
        TakeInWaypoint(*edge->Point2);
        edge->Point1->AddEdge(edge);
        edge->Point2->AddEdge(edge);
    }
}

void PathManager::TakeInWaypoint(Waypoint& waypoint) {
    // Waypoints shared between edges are taken in once: edges A-B and B-C give A, B and C the
    // indices 0, 1 and 2.
    if (IsGraphWaypoint(&waypoint)) return;
    // The size before the append is the slot the waypoint is about to get; reversing the two lines
    // would make every index one too high.
    waypoint.Index = static_cast<int>(WayPoints.size());
    WayPoints.emplace_back(&waypoint);
    NoteGraphChange();
}

bool PathManager::IsGraphWaypoint(const Waypoint* waypoint) const {
    if (!waypoint || waypoint->Index < 0) return false;
    auto index = static_cast<size_t>(waypoint->Index);
    // Comparing the slot's content with the pointer rejects an index that was set by another
    // manager, and avoids a scan of the list.
    return index < WayPoints.size() && WayPoints[index].Get() == waypoint;
}

bool PathManager::IsGraphEdge(const Edge* edge) const {
    if (!edge) return false;
    for (const auto& e : Edges)
        if (e.Get() == edge) return true;
    return false;
}

glm::vec3 PathManager::PointOnSegment(const glm::vec3& p1, const glm::vec3& p2,
                                      const glm::vec3& point) {
    glm::vec3 d = p2 - p1;
    float lengthSquared = glm::dot(d, d);
    // Both ends coincide, and the division below would be by zero.
    if (lengthSquared <= 0.0f) return p1;
    // Position along the segment, 0 at p1 and 1 at p2. From (0,0,0) to (4,0,0), the point (1,3,0)
    // gives 4 / 16 = 0.25 and so (1,0,0); (6,0,0) gives 1.5 and is clamped to p2.
    float t = glm::dot(point - p1, d) / lengthSquared;
    if (t < 0.0f) return p1;
    if (t > 1.0f) return p2;
    return p1 + t * d;
}

Edge* PathManager::FindClosestEdge(const glm::vec3& point, bool skipInactive,
                                   const PathUser* user) {
    EnsureGraph();
    Edge* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : Edges) {
        Edge* edge = ref.Get();
        if (!edge || !Measurable(*edge, skipInactive, user)) continue;
        float distance = DistanceToEdge(*edge, point);
        // Strictly less, so on a tie the edge earlier in the list wins. With no measurable edge
        // the result stays null.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = edge;
        }
    }
    return best;
}

// Breadth-first from refEdge; closed or unusable edges still pass the search on to their
// neighbours, they are only not candidates themselves.
Edge* PathManager::FindClosestEdgeOnGraph(Edge* refEdge, const glm::vec3& point, bool skipInactive,
                                          const PathUser* user) {
    EnsureGraph();
    if (!refEdge) return nullptr;
    std::vector<Edge*> queue{refEdge};
    std::unordered_set<const Edge*> visited{refEdge};
    Edge* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // Walks by index because the loop body appends to the queue, which may reallocate and would
    // invalidate iterators.
    for (size_t head = 0; head < queue.size(); ++head) {
        Edge* edge = queue[head];
        for (Waypoint* end : {edge->Point1.Get(), edge->Point2.Get()}) {
            if (!end) continue;
            for (const auto& ref : end->Edges) {
                Edge* next = ref.Get();
                // Marked when queued, not when processed, so an edge reachable through both of its
                // ends enters the queue once and loops in the graph terminate.
                if (next && visited.insert(next).second) queue.push_back(next);
            }
        }
        // Must come after the neighbours are queued; moved above that loop, a closed edge would
        // cut off what lies behind it.
        if (!Measurable(*edge, skipInactive, user)) continue;
        float distance = DistanceToEdge(*edge, point);
        // refEdge is a candidate too, and on a tie the edge reached first, fewer steps from it, is
        // kept.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = edge;
        }
    }
    return best;
}

}  // namespace veldgrim

using veldgrim::PathManager;
VG_COMPONENT(PathManager, vg::Component) {
    t.Field("Edges", &PathManager::Edges);
    t.Field("WayPoints", &PathManager::WayPoints);
}
