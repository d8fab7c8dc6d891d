// 2D physics costs: contact bookkeeping per fixed step, and the point query behind every tap.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"

namespace {

// Counts the callbacks it gets, as a game script reacting to contacts would be called.
class ContactCounter : public vg::Component {
  public:
    int Calls = 0;
    void OnTriggerEnter2D(vg::Collider2D&) override { ++Calls; }
    void OnTriggerStay2D(vg::Collider2D&) override { ++Calls; }
    void OnTriggerExit2D(vg::Collider2D&) override { ++Calls; }
    void OnCollisionEnter2D(const vg::Collision2D&) override { ++Calls; }
    void OnCollisionStay2D(const vg::Collision2D&) override { ++Calls; }
    void OnCollisionExit2D(const vg::Collision2D&) override { ++Calls; }
};

// A scene-sized strip (200 × 40 units) of `count` colliders: boxes, circles and small polygons,
// a third of them triggers, some turned and scaled. The first `moving` of them walk about.
struct Strip {
    vg::World world;
    std::vector<vg::SceneObject*> movers;
    std::vector<glm::vec2> velocity;
    std::mt19937 rng{42};

    Strip(int count, int moving) {
        std::uniform_real_distribution<float> x(-100, 100), y(-20, 20), angle(0, 360),
            size(0.5f, 3.0f), speed(-4, 4);
        for (int i = 0; i < count; ++i) {
            vg::SceneObject& o = world.CreateObject("C" + std::to_string(i));
            o.GetTransform().SetLocalPosition({x(rng), y(rng), 0});
            o.GetTransform().SetLocalEulerAngles({0, 0, angle(rng)});
            vg::Collider2D* c;
            switch (i % 3) {
                case 0:
                    c = o.AddComponent<vg::BoxCollider2D>();
                    break;
                case 1:
                    c = o.AddComponent<vg::CircleCollider2D>();
                    break;
                default:
                    c = o.AddComponent<vg::PolygonCollider2D>();
                    static_cast<vg::PolygonCollider2D*>(c)->Points = {{0, 0}, {2, 0}, {2, 1},
                                                                      {1, 1}, {1, 2}, {0, 2}};
                    break;
            }
            c->IsTrigger = i % 3 != 1;
            o.GetTransform().SetLocalScale({size(rng), size(rng), 1});
            o.AddComponent<ContactCounter>();
            if (i < moving) {
                movers.push_back(&o);
                velocity.emplace_back(speed(rng), speed(rng));
            }
        }
        Physics().Step();  // the first step announces every contact of the scene at once
    }
    vg::PhysicsWorld2D& Physics() { return vg::PhysicsWorld2D::Of(world); }
    void Move() {
        const float dt = vg::Time::kFixedDeltaTime;
        for (size_t i = 0; i < movers.size(); ++i) {
            vg::Transform& t = movers[i]->GetTransform();
            glm::vec3 p = t.LocalPosition() + glm::vec3(velocity[i] * dt, 0);
            if (p.x < -100 || p.x > 100) velocity[i].x = -velocity[i].x;
            if (p.y < -20 || p.y > 20) velocity[i].y = -velocity[i].y;
            t.SetLocalPosition(p);
        }
    }
};

// The required figure: one fixed step of bookkeeping (moving the 50 included) stays under 0.5 ms.
void BM_ContactBookkeepingPerFixedStep(benchmark::State& state) {
    Strip strip(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        strip.Move();
        strip.Physics().Step();
    }
    state.counters["contacts"] = static_cast<double>(strip.Physics().ContactCount());
}
BENCHMARK(BM_ContactBookkeepingPerFixedStep)
    ->Args({500, 50})
    ->Args({500, 0})
    ->Args({2000, 200})
    ->Unit(benchmark::kMicrosecond);

void BM_OverlapPointAll(benchmark::State& state) {
    Strip strip(static_cast<int>(state.range(0)), 0);
    std::uniform_real_distribution<float> x(-100, 100), y(-20, 20);
    std::mt19937 rng(3);
    size_t hits = 0;
    for (auto _ : state)
        hits += strip.Physics().OverlapPointAll({x(rng), y(rng)}).size();
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_OverlapPointAll)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

VG_COMPONENT(ContactCounter, vg::Component) {}

namespace {

// Unloading a scene of N unit trigger boxes packed half a unit apart in rows of 60, so that each
// touches its eight neighbours (about four contacts per collider). The time per collider plus
// contact stays flat as N grows.
void BM_UnloadPackedTriggers(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    size_t contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vg::World world;
        vg::Scene& scene = world.CreateScene("Packed", "", -1);
        world.SetActiveScene(scene);
        for (int i = 0; i < n; ++i) {
            vg::SceneObject& o = world.CreateObject("T" + std::to_string(i));
            o.GetTransform().SetLocalPosition(
                {static_cast<float>(i % 60) * 0.5f, static_cast<float>(i / 60) * 0.5f, 0});
            o.AddComponent<vg::BoxCollider2D>()->IsTrigger = true;
            o.AddComponent<ContactCounter>();
        }
        vg::PhysicsWorld2D::Of(world).Step();
        contacts = vg::PhysicsWorld2D::Of(world).ContactCount();
        state.ResumeTiming();
        world.UnloadScene(scene);
    }
    state.counters["contacts"] = static_cast<double>(contacts);
    state.counters["per_collider_plus_contact_ns"] = benchmark::Counter(
        static_cast<double>(n) + static_cast<double>(contacts),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UnloadPackedTriggers)->Arg(300)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

}  // namespace
