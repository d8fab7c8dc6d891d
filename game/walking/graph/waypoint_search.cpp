#include "game/walking/graph/waypoint_search.hpp"

#include <glm/glm.hpp>

#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/waypoint.hpp"

namespace veldgrim {

namespace {

unsigned long long graphChanges = 1;

// One way out of a waypoint, in the order of its edge list.
struct Step {
    int next;
    int edge;  // place in Shape::edges
    bool fromPoint1;
};

// A graph's shape, flat: each waypoint's ways out with every reference resolved. Its raw
// pointers are safe because any edge, waypoint or manager being destroyed discards it
// (NoteGraphChange) before it is read again.
struct Shape {
    const PathManager* manager = nullptr;
    unsigned long long changes = 0;
    std::vector<const Waypoint*> waypoint;
    std::vector<Edge*> edges;
    std::vector<size_t> firstStep;
    std::vector<Step> steps;
};

// A waypoint is queued at most once: `ticket` holds the ticket of its live entry (0: not queued).
struct Entry {
    int index;
    unsigned ticket;
};

// Working memory kept between searches, so a large graph's buffers are not faulted in anew each
// time.
struct Scratch {
    Shape shape;
    std::vector<glm::vec3> position;
    std::vector<unsigned char> open;
    std::vector<unsigned> ticket;
    std::vector<Entry> queue;
};

void ReadShape(const PathManager& manager, Shape& s) {
    const size_t count = manager.WayPoints.size();
    s.manager = &manager;
    s.changes = graphChanges;
    s.waypoint.assign(count, nullptr);
    for (size_t i = 0; i < count; ++i)
        s.waypoint[i] = manager.WayPoints[i].Get();
    s.edges.clear();
    s.firstStep.assign(count + 1, 0);
    s.steps.clear();
    for (size_t i = 0; i < count; ++i) {
        s.firstStep[i] = s.steps.size();
        const Waypoint* w = s.waypoint[i];
        if (!w) continue;
        for (const auto& ref : w->Edges) {
            Edge* edge = ref.Get();
            if (!edge) continue;
            const Waypoint* p1 = edge->Point1.Get();
            const Waypoint* p2 = edge->Point2.Get();
            if (!p1 || !p2) continue;
            const Waypoint* next = p1 == w ? p2 : p1;
            // Only a waypoint of the graph (its place in WayPoints holds it) is reached.
            if (next->Index < 0 || static_cast<size_t>(next->Index) >= count ||
                s.waypoint[static_cast<size_t>(next->Index)] != next)
                continue;
            s.steps.push_back({next->Index, static_cast<int>(s.edges.size()), p1 == w});
            s.edges.push_back(edge);
        }
    }
    s.firstStep[count] = s.steps.size();
}

}  // namespace

void NoteGraphChange() { ++graphChanges; }

WaypointSearchResult SearchWaypoints(const PathManager& manager, const Waypoint* start,
                                     const PathUser* user) {
    const size_t count = manager.WayPoints.size();
    WaypointSearchResult result;
    result.Cost.assign(count, WaypointSearchResult::kUnreached);
    result.Predecessor.assign(count, -1);
    result.ReachedBy.assign(count, nullptr);
    if (!manager.IsGraphWaypoint(start)) return result;

    thread_local Scratch s;
    Shape& shape = s.shape;
    if (shape.manager != &manager || shape.changes != graphChanges ||
        shape.waypoint.size() != count)
        ReadShape(manager, shape);

    // What may change between searches without a note: positions, open edges, the walker.
    s.position.assign(count, glm::vec3(0.0f));
    for (size_t i = 0; i < count; ++i)
        if (shape.waypoint[i]) s.position[i] = shape.waypoint[i]->Position();
    s.open.resize(shape.edges.size());
    for (size_t e = 0; e < shape.edges.size(); ++e)
        s.open[e] = shape.edges[e]->IsActive && shape.edges[e]->IsUsable(user);

    // Improving a queued waypoint retires its entry and queues a new one at the back, exactly
    // where removing and re-appending would put it.
    s.ticket.assign(count, 0);
    s.queue.clear();
    unsigned nextTicket = 1;
    auto enqueue = [&](int index) {
        s.ticket[static_cast<size_t>(index)] = nextTicket;
        s.queue.push_back({index, nextTicket++});
    };

    result.Cost[static_cast<size_t>(start->Index)] = 0.0f;
    enqueue(start->Index);
    for (size_t head = 0; head < s.queue.size(); ++head) {
        const Entry entry = s.queue[head];
        const auto i = static_cast<size_t>(entry.index);
        if (s.ticket[i] != entry.ticket) continue;
        s.ticket[i] = 0;
        const float cost = result.Cost[i];
        for (size_t k = shape.firstStep[i]; k < shape.firstStep[i + 1]; ++k) {
            const Step& step = shape.steps[k];
            if (!s.open[static_cast<size_t>(step.edge)]) continue;
            const auto n = static_cast<size_t>(step.next);
            // The same operands, in the same order, as Edge::Length.
            const float length = step.fromPoint1 ? glm::distance(s.position[i], s.position[n])
                                                 : glm::distance(s.position[n], s.position[i]);
            const float reached = cost + length;
            if (result.Cost[n] > reached) {
                result.Cost[n] = reached;
                result.Predecessor[n] = entry.index;
                result.ReachedBy[n] = shape.edges[static_cast<size_t>(step.edge)];
                enqueue(step.next);
            }
        }
    }
    return result;
}

}  // namespace veldgrim
