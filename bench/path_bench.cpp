// Path search on a 100 x 100 grid of waypoints (10,000 points, 19,800 edges), corner to corner:
// the game's label-correcting search next to a binary-heap Dijkstra over the same graph. The
// grid is uniform (arg 0), or jittered (arg 1): each point moved by up to a third of a step, so
// that lengths differ and the label-correcting search revisits waypoints.
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "engine/core/world.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/waypoint.hpp"

namespace {

using veldgrim::Edge;
using veldgrim::PathManager;
using veldgrim::Waypoint;

constexpr int kSide = 100;

// Holds one graph in two forms: waypoint and edge components in the world, which FindPath
// searches, and adjacency lists, which Dijkstra searches. The raw pointers refer to components of
// `world`, so they are valid only as long as the Grid lives.
struct Grid {
    vg::World world;
    PathManager* manager = nullptr;
    Waypoint* first = nullptr;
    Waypoint* last = nullptr;
    // The same graph as flat adjacency lists for the reference search.
    std::vector<std::vector<std::pair<int, float>>> adjacency;

    explicit Grid(bool jittered) {
        // The fixed seed repeats the same jitter on each run, so timings from separate runs of one
        // build are for the same graph.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> jitter(-0.33f, 0.33f);
        std::vector<Waypoint*> points;
        // Points are added row by row, so (x, y) sits at points[y * kSide + x]: (3, 2) is number
        // 203. The joining loop below relies on this order.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                vg::SceneObject& o = world.CreateObject("w");
                const float dx = jittered ? jitter(random) : 0.0f;
                const float dy = jittered ? jitter(random) : 0.0f;
                o.GetTransform().SetPosition(
                    {static_cast<float>(x) + dx, static_cast<float>(y) + dy, 0});
                points.push_back(o.AddComponent<Waypoint>());
            }
        auto join = [&](int a, int b) {
            auto* e = world.CreateObject("e").AddComponent<Edge>();
            e->Point1.Reset(points[static_cast<size_t>(a)]);
            e->Point2.Reset(points[static_cast<size_t>(b)]);
        };
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                int i = y * kSide + x;
                // Each point joins only its next neighbour in x and in y, so no edge is made
                // twice. The last column and row have no such neighbour, which leaves 2 * 99 * 100
                // = 19,800 edges.
                if (x + 1 < kSide) join(i, i + 1);
                if (y + 1 < kSide) join(i, i + kSide);
            }
        manager = world.CreateObject("PathManager").AddComponent<PathManager>();
        // Called once all points and edges exist, and before WayPoints, Edges and Index are read
        // for the copy below.
        manager->EnsureGraph();
        first = points.front();
        last = points.back();
        // The lists are addressed by the manager's own Index, not by the order in `points`. Each
        // edge is entered at both ends, so it can be walked either way.
        adjacency.resize(manager->WayPoints.size());
        for (const auto& ref : manager->Edges) {
            const Edge& e = *ref;
            int a = e.Point1->Index, b = e.Point2->Index;
            adjacency[static_cast<size_t>(a)].push_back({b, e.Length()});
            adjacency[static_cast<size_t>(b)].push_back({a, e.Length()});
        }
    }

    // Returns the node numbers from `to` back to `from`, the order in which the predecessors are
    // followed. If `to` cannot be reached, its predecessor stays -1 and the route holds `to`
    // alone. Lengths must not be negative, or a node's cost would not be final when it leaves the
    // heap.
    std::vector<int> Dijkstra(int from, int to) const {
        std::vector<float> cost(adjacency.size(), std::numeric_limits<float>::max());
        std::vector<int> predecessor(adjacency.size(), -1);
        using Item = std::pair<float, int>;
        // std::greater puts the smallest pair on top; cost comes first in the pair, so it decides
        // the order and the node number only breaks ties.
        std::priority_queue<Item, std::vector<Item>, std::greater<>> heap;
        cost[static_cast<size_t>(from)] = 0;
        heap.push({0.0f, from});
        while (!heap.empty()) {
            auto [c, i] = heap.top();
            heap.pop();
            // Entries are never updated in the heap; a cheaper way pushes a second one. A node
            // pushed at cost 5 and then at 4 is expanded at 4, and the leftover 5 is skipped here.
            if (c > cost[static_cast<size_t>(i)]) continue;
            // The cost of `to` is final once it is popped, so the rest of the heap need not be
            // searched.
            if (i == to) break;
            for (auto [n, length] : adjacency[static_cast<size_t>(i)])
                if (c + length < cost[static_cast<size_t>(n)]) {
                    cost[static_cast<size_t>(n)] = c + length;
                    predecessor[static_cast<size_t>(n)] = i;
                    heap.push({c + length, n});
                }
        }
        std::vector<int> route;
        for (int i = to; i != -1; i = predecessor[static_cast<size_t>(i)])
            route.push_back(i);
        return route;
    }
};

// The first call builds both grids, whichever is asked for, and they live until the program ends.
// The benchmarks call this before their timed loops, which keeps the building out of the figures.
Grid& SharedGrid(bool jittered) {
    static auto uniform = std::make_unique<Grid>(false);
    static auto jitteredGrid = std::make_unique<Grid>(true);
    return jittered ? *jitteredGrid : *uniform;
}

void BM_FindPathGridCorners(benchmark::State& state) {
    Grid& grid = SharedGrid(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.manager->FindPath(grid.first, grid.last, nullptr));
}
BENCHMARK(BM_FindPathGridCorners)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("jittered")
    ->Unit(benchmark::kMillisecond);

// Takes its ends from the manager's first and last waypoint, so it answers the same query as
// BM_FindPathGridCorners.
void BM_DijkstraGridCorners(benchmark::State& state) {
    Grid& grid = SharedGrid(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.Dijkstra(grid.first->Index, grid.last->Index));
}
BENCHMARK(BM_DijkstraGridCorners)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("jittered")
    ->Unit(benchmark::kMillisecond);

// Both searches alternately in one loop, so that the ratio is measured under the same load.
void BM_FindPathToDijkstraRatio(benchmark::State& state) {
    Grid& grid = SharedGrid(state.range(0) != 0);
    using Clock = std::chrono::steady_clock;
    double findPath = 0, dijkstra = 0;
    // The benchmark's own reported time covers both searches together; the separate figures come
    // from the clock readings, where t1 ends the first span and starts the second.
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(grid.manager->FindPath(grid.first, grid.last, nullptr));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(grid.Dijkstra(grid.first->Index, grid.last->Index));
        auto t2 = Clock::now();
        findPath += std::chrono::duration<double, std::milli>(t1 - t0).count();
        dijkstra += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["findpath_ms"] = findPath / n;
    state.counters["dijkstra_ms"] = dijkstra / n;
    // Above 1 means that FindPath is the slower one: 3 ms against 2 ms gives 1.5. The test avoids
    // dividing by a zero total.
    state.counters["ratio"] = dijkstra > 0 ? findPath / dijkstra : 0;
}
BENCHMARK(BM_FindPathToDijkstraRatio)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("jittered")
    ->Unit(benchmark::kMillisecond);

}  // namespace
