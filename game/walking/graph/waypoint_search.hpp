#pragma once
// The waypoint-to-waypoint search: a label-correcting shortest-path search with a first-in-first-
// out queue over the active edges a walker may use. An improved waypoint is moved to the back of
// the queue; instead of searching the queue for its old entry, the old entry is left in place and
// skipped when it comes up, which visits waypoints in the same order.
#include <vector>

namespace veldgrim {

class Edge;
class PathManager;
class PathUser;
class Waypoint;

struct WaypointSearchResult {
    static constexpr float kUnreached = 1000000.0f;
    // By waypoint index: path length from the start (kUnreached when not reached), the index of
    // the waypoint it is reached from (-1 for none), and the edge it is reached by.
    std::vector<float> Cost;
    std::vector<int> Predecessor;
    std::vector<Edge*> ReachedBy;
};

// Searches from `start` over `manager`'s graph. A start outside the graph reaches nothing.
// The graph's shape (which waypoints an edge joins) is kept between searches; positions, open
// edges and what the walker may use are read anew by every search.
WaypointSearchResult SearchWaypoints(const PathManager& manager, const Waypoint* start,
                                     const PathUser* user);

// The shape of some walking graph changed: a waypoint's edge list, a waypoint taken into a
// graph, or an edge, waypoint or manager destroyed. Every kept shape is read again.
void NoteGraphChange();

}  // namespace veldgrim
