#include "game/walking/graph/waypoint_search.hpp"

#include <glm/glm.hpp>

#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/waypoint.hpp"

namespace veldgrim {

WaypointSearchResult SearchWaypoints(const PathManager& manager, const Waypoint* start,
                                     const PathUser* user) {
    const size_t count = manager.WayPoints.size();
    WaypointSearchResult result;
    result.Cost.assign(count, WaypointSearchResult::kUnreached);
    result.Predecessor.assign(count, -1);
    result.ReachedBy.assign(count, nullptr);
    if (!manager.IsGraphWaypoint(start)) return result;

    // A waypoint is queued at most once: `ticket` holds the ticket of its live entry (0: not
    // queued). Improving a queued waypoint retires its entry and queues a new one at the back,
    // exactly where removing and re-appending would put it.
    struct Entry {
        int index;
        unsigned ticket;
    };
    std::vector<unsigned> ticket(count, 0);
    std::vector<Entry> queue;
    unsigned nextTicket = 1;
    auto enqueue = [&](int index) {
        ticket[static_cast<size_t>(index)] = nextTicket;
        queue.push_back({index, nextTicket++});
    };

    // Positions once per search: an edge's length is the distance of its ends.
    std::vector<glm::vec3> position(count, glm::vec3(0.0f));
    for (size_t i = 0; i < count; ++i)
        if (const Waypoint* w = manager.WayPoints[i].Get()) position[i] = w->Position();

    result.Cost[static_cast<size_t>(start->Index)] = 0.0f;
    enqueue(start->Index);
    for (size_t head = 0; head < queue.size(); ++head) {
        const Entry entry = queue[head];
        const auto i = static_cast<size_t>(entry.index);
        if (ticket[i] != entry.ticket) continue;
        ticket[i] = 0;
        const Waypoint* w = manager.WayPoints[i].Get();
        if (!w) continue;
        const float cost = result.Cost[i];
        for (const auto& ref : w->Edges) {
            Edge* edge = ref.Get();
            if (!edge || !edge->IsActive || !edge->IsUsable(user) || !edge->HasBothEnds()) continue;
            const Waypoint* next =
                edge->Point1.Get() == w ? edge->Point2.Get() : edge->Point1.Get();
            if (!manager.IsGraphWaypoint(next)) continue;
            const auto n = static_cast<size_t>(next->Index);
            const float reached = cost + edge->Length();
            if (result.Cost[n] > reached) {
                result.Cost[n] = reached;
                result.Predecessor[n] = entry.index;
                result.ReachedBy[n] = edge;
                enqueue(next->Index);
            }
        }
    }
    return result;
}

}  // namespace veldgrim
