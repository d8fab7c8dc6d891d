// Engine core costs: per-frame dispatch, scene loading and template instantiation.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/opaque_tickers.hpp"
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

class Holder : public vg::Component {
  public:
    vg::Ref<vg::SceneObject> Other;
    glm::vec3 Offset{0.0f};
};

// The baseline: the same number of objects, each called through a virtual function the compiler
// cannot resolve (bench/opaque_tickers.hpp).
void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<veldgrim::bench::OpaqueBase>> items;
    for (int i = 0; i < state.range(0); ++i)
        items.push_back(veldgrim::bench::MakeOpaqueTicker(i));
    for (auto _ : state)
        for (auto& p : items)
            p->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10)->Arg(10000)->Arg(100000);

// The yardstick for the engine's per-frame overhead: the same components, called directly.
void BM_PlainLoopOverEngineComponents(benchmark::State& state) {
    vg::World world;
    std::vector<vg::Component*> items;
    for (int i = 0; i < state.range(0); ++i)
        items.push_back(world.CreateObject("t").AddComponent<Ticker>());
    for (auto _ : state)
        for (vg::Component* c : items)
            c->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLoopOverEngineComponents)->Arg(10000);

void BM_ParseSceneJsonOnly(benchmark::State& state);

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
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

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
    const auto file = std::filesystem::temp_directory_path() / "veldgrim_bench_scene.json";
    { std::ofstream(file) << text; }
    vg::World world;
    for (auto _ : state) {
        if (!world.Scenes().LoadSceneFile(file)) state.SkipWithError("load failed");
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadScene1000x3)->Unit(benchmark::kMillisecond);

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
    for (int i = 0; i < 49; ++i) {
        vg::SceneObject& o = world.CreateObject("child", i % 5 == 0 ? &root : parent);
        o.AddComponent<Ticker>();
        o.AddComponent<Holder>()->Other = &root;
        parent = &o;
    }
    root.SetActive(false);  // a hidden original, like a template
    for (auto _ : state) {
        vg::SceneObject& copy = world.Instantiate(root);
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
