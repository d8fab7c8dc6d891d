// The cost of walking: one frame in which 50 characters walk along a graph of 40 waypoints,
// entering edges, turning and re-planning at the ends of their walks.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/graph/path_manager.hpp"
#include "game/walking/graph/waypoint.hpp"
#include "game/walking/path_mover.hpp"

namespace {

constexpr int kWaypoints = 40;
constexpr int kMovers = 50;

// Owns the world and its walkers. The two vectors run in parallel: outward[i] is the direction
// last given to movers[i].
struct WalkingCrowd {
    vg::World world;
    std::vector<vg::Ref<veldgrim::PathMover>> movers;
    std::vector<bool> outward;

    WalkingCrowd() {
        world.CreateObject("PathManager").AddComponent<veldgrim::PathManager>();
        std::vector<veldgrim::Waypoint*> points;
        // Waypoints lie 2 units apart in x, from 0 to 78, and every fourth is raised: W2 is at (4,
        // 0), W3 at (6, 3) and W4 at (8, 0).
        for (int i = 0; i < kWaypoints; ++i) {
            vg::SceneObject& o = world.CreateObject("W" + std::to_string(i));
            // A zigzag of flat and steep stretches.
            o.GetTransform().SetPosition({i * 2.0f, (i % 4 == 3) ? 3.0f : 0.0f, 0.0f});
            points.push_back(o.AddComponent<veldgrim::Waypoint>());
        }
        // Joins neighbours into one open chain of 39 edges. Every third edge, starting with E0,
        // also changes the walker's sorting order.
        for (int i = 0; i + 1 < kWaypoints; ++i) {
            auto* edge = world.CreateObject("E" + std::to_string(i)).AddComponent<veldgrim::Edge>();
            edge->Point1.Reset(points[static_cast<size_t>(i)]);
            edge->Point2.Reset(points[static_cast<size_t>(i + 1)]);
            edge->ChangeWalkerSortingOrder = i % 3 == 0;
            edge->SortingOrder = i;
        }
        // Walkers start at x 0 to 39, in the first half of the chain; numbers 40 to 49 share the
        // starting points of 0 to 9.
        for (int i = 0; i < kMovers; ++i) {
            vg::SceneObject& o = world.CreateObject("Walker" + std::to_string(i));
            o.GetTransform().SetPosition({static_cast<float>(i % kWaypoints), 0.0f, 0.0f});
            auto* mover = o.AddComponent<veldgrim::PathMover>();
            mover->NonPlayableCharacter = true;
            mover->DisableInput = true;
            mover->MovementSpeed = 6;
            movers.emplace_back(mover);
            outward.push_back(i % 2 == 0);
        }
        // Runs one frame before any walk is requested, so the timed loops do not include the
        // components' start.
        world.Step(1.0f / 60.0f);
    }

    // Turns each stopped walker round and sends it to the far end, x 78 or x 0. The flip comes
    // first, so even walkers, created with true, head for 0 on their first walk.
    void SendIdleWalkers() {
        for (size_t i = 0; i < movers.size(); ++i) {
            veldgrim::PathMover* mover = movers[i].Get();
            if (!mover || !mover->Stopped()) continue;
            outward[i] = !outward[i];
            mover->GoToPosition({outward[i] ? (kWaypoints - 1) * 2.0f : 0.0f, 0.0f, 0.0f});
        }
    }
};

void BM_FrameWithFiftyWalkingMovers(benchmark::State& state) {
    WalkingCrowd crowd;
    crowd.SendIdleWalkers();
    for (auto _ : state) {
        crowd.world.Step(1.0f / 60.0f);
        // Finding new walks for arrived walkers is kept off the clock; the call before the loop
        // ensures that the first timed frame already has walks to carry out.
        state.PauseTiming();
        crowd.SendIdleWalkers();
        state.ResumeTiming();
    }
    state.counters["movers"] = kMovers;
}
BENCHMARK(BM_FrameWithFiftyWalkingMovers);

// The same frame including the re-planning of the walkers that arrived.
void BM_FrameWithFiftyMoversReplanning(benchmark::State& state) {
    // Nothing is sent out beforehand, so the first timed iteration plans for every idle walker and
    // later ones only for those that have stopped.
    WalkingCrowd crowd;
    for (auto _ : state) {
        crowd.SendIdleWalkers();
        crowd.world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameWithFiftyMoversReplanning);

}  // namespace
