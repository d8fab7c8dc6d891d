// One frame of a 1,000-sprite scene drawn headless into a 1280 x 720 surface.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

// A full-screen background, then `count` placeholder props scattered over the view with random
// sorting orders and depths; every fourth one turned, every third one glowing.
void BuildScene(vg::World& world, int count, bool turned) {
    world.App().SetScreenSize({1280, 720});
    vg::SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 0, -10});
    // Together with the 1280 x 720 surface this sets the visible area that the scatter ranges
    // below are chosen for.
    cam.AddComponent<vg::Camera>()->OrthographicSize = 5;

    vg::SpriteLibrary& sprites = vg::SpriteLibrary::Of(world);
    auto* back = world.CreateObject("Background").AddComponent<vg::SpriteRenderer>();
    back->Sprite = sprites.Load("Placeholder/Background");
    back->SortingLayerName = "Background";

    const char* names[] = {"Placeholder/Item", "Placeholder/Clickable", "Placeholder/Hero",
                           "Placeholder/Door", "Placeholder/Marker"};
    vg::MaterialPtr glow = vg::MaterialLibrary::Of(world).Load("Highlight");
    vg::Material::SetGlobalFloat("_SpriteHighlightAmplitude", 0.3f);
    vg::Material::SetGlobalFloat("_SpriteHighlightAdditiveFactor", 1.0f);
    // A fixed seed gives both benchmarks the same layout. Turning a prop draws no random number,
    // so the two scenes differ only in rotation.
    std::mt19937 random(7);
    // The ranges follow the view: 5 units up and down, and 5 * 1280 / 720, about 8.9, to each
    // side.
    std::uniform_real_distribution<float> x(-8.9f, 8.9f), y(-5.0f, 5.0f), z(-1.0f, 1.0f);
    // Both ends are inclusive, so `pick` has to stay in step with the five names above.
    std::uniform_int_distribution<int> order(-50, 50), pick(0, 4);
    for (int i = 0; i < count; ++i) {
        vg::SceneObject& o = world.CreateObject("Prop");
        o.GetTransform().SetPosition({x(random), y(random), z(random)});
        // The angle is the prop's index in degrees: prop 4 turns by 4, while props 0, 360 and 720
        // get 0 and stay upright.
        if (turned && i % 4 == 0) o.GetTransform().SetEulerAngles({0, 0, float(i % 360)});
        auto* r = o.AddComponent<vg::SpriteRenderer>();
        r->Sprite = sprites.Load(names[pick(random)]);
        r->SortingOrder = order(random);
        // With 1,000 props this gives 334 glowing ones, all sharing one material. Props whose
        // index divides by 12 are both glowing and, in the turned scene, rotated.
        if (i % 3 == 0) r->SetSharedMaterial(glow);
    }
}

// The world and its scene are built before the loop, so only Render is timed, and nothing here
// changes the scene between frames. The sprite counter is read after the last one.
void RenderFrame(benchmark::State& state, bool turned) {
    vg::WorldConfig config;
    config.dataDir = std::string(VELDGRIM_SOURCE_DIR) + "/data";
    vg::World world(config);
    BuildScene(world, static_cast<int>(state.range(0)), turned);
    vg::Renderer& renderer = vg::Renderer::Of(world);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.Render().Data());
    state.counters["sprites"] = renderer.Stats().sprites;
}

void BM_RenderFrameSprites(benchmark::State& state) { RenderFrame(state, false); }
void BM_RenderFrameSpritesSomeTurned(benchmark::State& state) { RenderFrame(state, true); }

BENCHMARK(BM_RenderFrameSprites)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameSpritesSomeTurned)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
