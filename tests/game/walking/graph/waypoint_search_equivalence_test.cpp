// The waypoint search against a literal queue implementation: the old entry of an improved
// waypoint is searched for, removed, and a new one appended.
#include <list>
#include <random>

#include <gtest/gtest.h>

#include "game/walking/graph/waypoint_search.hpp"
#include "tests/game/walking/graph/graph_doubles.hpp"

namespace veldgrim::test {
namespace {
using glm::vec3;

// Both lists are addressed by Waypoint::Index. A cost of 1000000 means not reached; a predecessor
// of -1 marks the start and the unreached points.
struct LiteralResult {
    std::vector<float> cost;
    std::vector<int> predecessor;
};

// Works through a first-in, first-out queue rather than taking the cheapest entry first, so a
// waypoint can be improved after it was handled and then joins the queue again. It still ends:
// lengths are not negative, and an entry is added only when a cost strictly drops.
LiteralResult LiteralSearch(const PathManager& m, const Waypoint& start, const PathUser* user) {
    using VPair = PathManager::VPair;
    LiteralResult r{std::vector<float>(m.WayPoints.size(), 1000000.0f),
                    std::vector<int>(m.WayPoints.size(), -1)};
    r.cost[static_cast<size_t>(start.Index)] = 0;
    std::list<VPair> queue{VPair(0, start.Index)};
    while (!queue.empty()) {
        VPair entry = queue.front();
        queue.pop_front();
        const Waypoint& w = *m.WayPoints[static_cast<size_t>(entry.Index)];
        for (const auto& ref : w.Edges) {
            const Edge& e = *ref;
            if (!e.IsActive || !e.IsUsable(user)) continue;
            // An edge may join a waypoint to itself. Then `other` is the same waypoint and the
            // length is 0, so the strict comparison below ignores it.
            const Waypoint& other = e.Point1.Get() == &w ? *e.Point2 : *e.Point1;
            auto n = static_cast<size_t>(other.Index);
            float length = glm::length(e.Point1->Position() - e.Point2->Position());
            // Strictly greater, so an equally long route leaves the first predecessor in place: a
            // point reached at cost 4 keeps it when another way also costs 4.
            if (r.cost[n] > entry.Cost + length) {
                // The lookup needs the old cost, so it has to come before the cost is overwritten.
                // An unreached waypoint has no entry and nothing is erased.
                auto old = std::find(queue.begin(), queue.end(), VPair(r.cost[n], other.Index));
                if (old != queue.end()) queue.erase(old);
                r.cost[n] = entry.Cost + length;
                r.predecessor[n] = entry.Index;
                queue.emplace_back(r.cost[n], other.Index);
            }
        }
    }
    return r;
}

// Waypoints on a small integer lattice (many equal lengths, so ties and queue order matter),
// random edges including parallel ones, some closed and some barred to a walker with an item.
TEST(PathGraphSearchEquivalence, MatchesTheLiteralSearchOnRandomGraphs) {
    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // may give other numbers with a different one.
    std::mt19937 random(20261223);
    for (int graph = 0; graph < 300; ++graph) {
        vg::World world;
        GraphBuilder g{world};
        std::uniform_int_distribution<int> countOf(2, 40);
        const int points = countOf(random);
        // 49 places for up to 40 points, so several waypoints can share one place and edges of
        // length zero occur.
        std::uniform_int_distribution<int> coordinate(0, 6);
        std::uniform_int_distribution<int> pick(0, points - 1);
        std::uniform_int_distribution<int> percent(0, 99);
        std::vector<Waypoint*> waypoints;
        for (int i = 0; i < points; ++i) {
            vec3 at(static_cast<float>(coordinate(random)), static_cast<float>(coordinate(random)),
                    0.0f);
            waypoints.push_back(&g.Point("w" + std::to_string(i), at));
        }
        // Ten points, for example, get between 10 and 28 edges.
        const int edges = points + pick(random) * 2;
        for (int i = 0; i < edges; ++i) {
            Edge& e = g.Join(*waypoints[static_cast<size_t>(pick(random))],
                             *waypoints[static_cast<size_t>(pick(random))]);
            e.IsActive = percent(random) >= 15;
            e.DisabledWithHeldItem = percent(random) < 15;
        }
        PathGraphTestWalker& walker = g.Walker({0, 0, 0});
        walker.HoldingItem = graph % 2 == 1;
        PathManager& m = g.Manager();
        if (m.WayPoints.empty()) continue;

        for (int query = 0; query < 4; ++query) {
            // The modulo keeps the index inside WayPoints even if the graph holds fewer points
            // than were created.
            Waypoint& start = *m.WayPoints[static_cast<size_t>(pick(random)) % m.WayPoints.size()];
            Waypoint& goal = *m.WayPoints[static_cast<size_t>(pick(random)) % m.WayPoints.size()];
            LiteralResult expected = LiteralSearch(m, start, &walker);
            WaypointSearchResult got = SearchWaypoints(m, &start, &walker);
            // Costs are compared exactly, so both searches must add up the lengths in the same
            // order.
            ASSERT_EQ(got.Cost, expected.cost) << "graph " << graph;
            ASSERT_EQ(got.Predecessor, expected.predecessor) << "graph " << graph;

            std::vector<const Waypoint*> route;
            // Walks back from the goal until -1. For an unreachable goal this leaves the goal
            // alone, which is also what FindPath returns.
            for (int i = goal.Index; i != -1; i = expected.predecessor[static_cast<size_t>(i)])
                route.insert(route.begin(), m.WayPoints[static_cast<size_t>(i)].Get());
            auto path = m.FindPath(&start, &goal, &walker);
            ASSERT_EQ(path.size(), route.size()) << "graph " << graph;
            for (size_t i = 0; i < path.size(); ++i) {
                ASSERT_EQ(path[i].WayPoint.Get(), route[i]) << "graph " << graph;
                if (i == 0) continue;
                // The first node has no edge. For the others any active, usable edge between the
                // two points will do, as parallel ones are equally long.
                const Edge* via = path[i].Edge.Get();
                ASSERT_TRUE(via && via->Joins(route[i - 1], route[i]) && via->IsActive &&
                            via->IsUsable(&walker))
                    << "graph " << graph;
            }
        }
    }
}

}  // namespace
}  // namespace veldgrim::test
