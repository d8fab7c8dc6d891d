// Every shipped scene drawn both ways: by the software rasterizer (screenshots, headless runs)
// and by the window's GPU painter on the renderer the window takes (on a virtual display without
// a GPU, SDL's OpenGL renderer over Mesa's software driver). A scene the painter draws otherwise
// than the rasterizer shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/display_lock.hpp"
#include "tests/support/gpu_paint.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/scene_list.hpp"
#include "tests/support/scene_world.hpp"

namespace veldgrim {
namespace {

namespace fs = std::filesystem;

// Blend rounding differs by a level or two and a stretched texel boundary may fall a pixel
// apart; beyond that only brightened see-through pixels (a highlight's soft edge) may differ.
constexpr int kTolerance = 6;
constexpr double kMostPixelsOff = 0.002;

class ShippedSceneOnTheGpu : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSceneOnTheGpu, LooksAsTheRasterizerDrawsIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb to open the window)";
    veldgrim::test::TakeTheDisplay();
    test::SceneWorld scene(test::SceneWorldOptions().Tag("gpu-" + GetParam()));
    scene.Load(fs::path(VELDGRIM_DATA_DIR) / "scenes" / (GetParam() + ".json"));
    scene.Seconds(1.0f);  // the interface laid out, the fades and the first animations under way
    vg::Renderer& renderer = vg::Renderer::Of(scene.World());
    const vg::Surface software = renderer.Render();
    const vg::DrawList& list = renderer.List();
    ASSERT_GT(list.Commands().size(), 1u) << "the scene draws something";

    std::string error;
    vg::WindowSettings settings;
    settings.size = list.Size();
    auto window = vg::SdlBackend::Open(settings, &error);
    ASSERT_TRUE(window) << error;
    if (window->RendererName() == "software")
        GTEST_SKIP() << "no GPU renderer: the window shows the rasterizer's own frame";
    const auto w = test::Compare(software, test::PaintWithRenderer(window->SdlRenderer(), list),
                                 kTolerance, 1);
    EXPECT_LE(w.shareOver, kMostPixelsOff) << window->RendererName() << ": " << w.Describe();
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedSceneOnTheGpu,
                         ::testing::ValuesIn(test::ShippedSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             return test::TestNameOf(param.param);
                         });

}  // namespace
}  // namespace veldgrim
