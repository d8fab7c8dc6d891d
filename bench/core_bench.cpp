// Engine core costs: per-frame dispatch, scene loading and template instantiation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_io.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"

namespace {

class Ticker : public vg::Component {
  public:
    int Ticks = 0;
    float Rate = 1;
    std::string Label = "t";
    void Update() override { benchmark::DoNotOptimize(Ticks); }
    void Tick() { ++Ticks; }
};

// Gives loading and copying a reference to another object to deal with, besides plain values.
class Holder : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Other;
    glm::vec3 Offset{0.0f};
};

// The baseline for dispatch: the same number of heap objects called through a virtual function
// the compiler cannot see through: three implementations, not inlinable, mixed in an order known
// only at run time, so every call is an indirect call as in the engine's update lists.
struct PlainBase {
    // Needed because the items are deleted through pointers to the base.
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
template <int Kind>
struct PlainTicker : PlainBase {
    int ticks = Kind;
    [[gnu::noinline]] void Update() override { benchmark::DoNotOptimize(ticks); }
};

std::vector<std::unique_ptr<PlainBase>> MakePlainObjects(int64_t count) {
    std::vector<std::unique_ptr<PlainBase>> items;
    unsigned mix = static_cast<unsigned>(std::random_device{}());
    for (int64_t i = 0; i < count; ++i) {
        mix = mix * 1664525u + 1013904223u;
        switch (mix >> 30) {
            case 0:
                items.push_back(std::make_unique<PlainTicker<0>>());
                break;
            case 1:
                items.push_back(std::make_unique<PlainTicker<1>>());
                break;
            default:
                items.push_back(std::make_unique<PlainTicker<2>>());
                break;
        }
    }
    return items;
}

[[gnu::noinline]] void RunPlainLoop(const std::vector<std::unique_ptr<PlainBase>>& items) {
    for (const auto& p : items)
        p->Update();
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    const auto items = MakePlainObjects(state.range(0));
    for (auto _ : state)
        RunPlainLoop(items);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10)->Arg(100000);

void BM_UpdateDispatch(benchmark::State& state) {
    vg::World world;
    for (int i = 0; i < state.range(0); ++i)
        world.CreateObject("t").AddComponent<Ticker>();
    world.Step(0.0f);  // Start everything
    // The frame without fixed steps: dt 0 keeps the accumulator empty.
    for (auto _ : state)
        world.Step(0.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateDispatch)->Arg(10)->Arg(100000);

// A whole frame of a world of N updating components (the frame's fixed costs included) beside
// the raw loop over N objects, alternately in one loop so both run under the same load. The ratio
// is per component: frame time over raw loop time.
void BM_DispatchToVirtualLoopRatio(benchmark::State& state) {
    const auto n = state.range(0);
    vg::World world;
    for (int64_t i = 0; i < n; ++i)
        world.CreateObject("t").AddComponent<Ticker>();
    world.Step(0.0f);
    const auto items = MakePlainObjects(n);
    // Short passes are timed in batches, so the clock's own cost stays out of the figure.
    const int batch = n < 1000 ? 1000 : 1;
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::micro> frames{0}, plain{0};
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int b = 0; b < batch; ++b)
            world.Step(0.0f);
        auto t1 = Clock::now();
        for (int b = 0; b < batch; ++b)
            RunPlainLoop(items);
        auto t2 = Clock::now();
        frames += t1 - t0;
        plain += t2 - t1;
    }
    const double runs = static_cast<double>(state.iterations()) * batch;
    state.counters["frame_us"] = frames.count() / runs;
    state.counters["plain_us"] = plain.count() / runs;
    state.counters["ratio"] = plain.count() > 0 ? frames.count() / plain.count() : 0;
}
BENCHMARK(BM_DispatchToVirtualLoopRatio)->Arg(10)->Arg(100000);

// Builds objects with three components each. Object 3 has the id "o3", sits at x 0.3 and refers to
// "o2"; object 0 has no predecessor and refers to itself. The type and field names must match the
// registrations at the end.
nlohmann::json MakeScene(int objects) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects; ++i) {
        std::string id = "o" + std::to_string(i);
        list.push_back({{"id", id},
                        {"name", "Object " + std::to_string(i)},
                        {"position", {i * 0.1, 0, 0}},
                        {"components",
                         {{{"type", "Ticker"}, {"Rate", 2.0}, {"Label", id}},
                          {{"type", "Holder"},
                           {"Other", i ? "o" + std::to_string(i - 1) : id},
                           {"Offset", {1, 2, 3}}},
                          {{"type", "Ticker"}, {"Ticks", i}}}}});
    }
    return {{"name", "Bench"}, {"objects", list}};
}

void BM_LoadScene1000x3(benchmark::State& state) {
    const std::string text = MakeScene(1000).dump();
    // The stream lives in its own scope so that it is flushed and closed before the first load
    // reads the file.
    const auto file = std::filesystem::temp_directory_path() / "veldgrim_bench_scene.json";
    { std::ofstream(file) << text; }
    vg::World world;
    for (auto _ : state) {
        if (!world.Scenes().LoadSceneFile(file)) state.SkipWithError("load failed");
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadScene1000x3)->Unit(benchmark::kMillisecond);

// Parses the same text that the load benchmark reads from disk, showing how much of that time is
// JSON parsing alone.
void BM_ParseSceneJsonOnly(benchmark::State& state) {
    const std::string text = MakeScene(1000).dump();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BM_ParseSceneJsonOnly)->Unit(benchmark::kMillisecond);

void BM_Instantiate50(benchmark::State& state) {
    vg::World world;
    vg::SceneObject& root = world.CreateObject("root");
    vg::SceneObject* parent = &root;
    // Together with the root this makes 50 objects. Every fifth child hangs from the root and the
    // others from the previous child, giving nine chains of five and one of four. Each Holder
    // points back at the root, so the copied tree contains references to its own top.
    for (int i = 0; i < 49; ++i) {
        vg::SceneObject& o = world.CreateObject("child", i % 5 == 0 ? &root : parent);
        o.AddComponent<Ticker>();
        o.AddComponent<Holder>()->Other = &root;
        parent = &o;
    }
    root.SetActive(false);  // a hidden original, like a template
    for (auto _ : state) {
        vg::SceneObject& copy = world.Instantiate(root);
        // Removing the copy happens with the clock stopped, so only Instantiate is timed.
        state.PauseTiming();
        world.Destroy(copy);
        world.Step(0.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

vg::Routine WaitLong() { co_await vg::WaitSeconds{100.0f}; }

// Unloading a scene of N root objects, each with a routine waiting and a delayed call pending;
// the time per object stays flat as N grows.
void BM_UnloadRoots(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        vg::World world;
        vg::Scene& scene = world.CreateScene("Many", "", -1);
        world.SetActiveScene(scene);
        for (int i = 0; i < n; ++i) {
            auto* ticker = world.CreateObject("root").AddComponent<Ticker>();
            ticker->StartRoutine(WaitLong());
            ticker->Invoke("Tick", 100.0f);
        }
        state.ResumeTiming();
        world.UnloadScene(scene);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UnloadRoots)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace

VG_COMPONENT(Ticker, vg::Component) {
    t.Field("Ticks", &Ticker::Ticks);
    t.Field("Rate", &Ticker::Rate);
    t.Field("Label", &Ticker::Label);
    t.Method("Tick", &Ticker::Tick);
}
VG_COMPONENT(Holder, vg::Component) {
    t.Field("Other", &Holder::Other);
    t.Field("Offset", &Holder::Offset);
}
