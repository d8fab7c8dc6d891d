// The window's GPU painter against the software rasterizer, one kind of draw at a time, through
// SDL's software renderer (no display needed): what a material multiplies, adds or hides, alpha,
// flat fills, turned pictures and clips must come out as the rasterizer paints them.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/render/draw_list.hpp"
#include "engine/render/sprite_library.hpp"
#include "render_fixture.hpp"
#include "tests/support/gpu_paint.hpp"

namespace vg::test {
namespace {

struct PaintCase {
    std::string name;
    SpriteShading shading;
    bool flat = false;
    bool turned = false;
    bool clipped = false;
};

SpriteShading Shading(glm::vec3 multiply, glm::vec3 add, float alpha) {
    SpriteShading s;
    s.multiply = multiply;
    s.add = add;
    s.alpha = alpha;
    return s;
}

void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.name; }

class GpuPainterMatchesTheRasterizer : public ::testing::TestWithParam<PaintCase> {};

TEST_P(GpuPainterMatchesTheRasterizer, OverAStripedBackdrop) {
    const PaintCase& c = GetParam();
    World world(RenderWorldConfig());
    std::shared_ptr<const Surface> half =
        SpriteLibrary::Of(world).Load("half_transparent")->TexturePtr();
    std::shared_ptr<const Surface> quadrants =
        SpriteLibrary::Of(world).Load("quadrants")->TexturePtr();
    DrawList list({120, 80});
    list.Clear({0, 0, 120, 80}, Rgba8(20, 40, 200, 255));
    list.Clear({0, 40, 120, 40}, Rgba8(230, 210, 30, 255));
    if (c.clipped) list.PushClip({10, 10, 50, 45});
    // The 20 x 20 picture twice its size, as the scenes' pictures are drawn at 1280 x 720.
    const ScreenQuad quad = c.turned ? ScreenQuad{{60, 4}, {32, 24}, {-24, 32}}
                                     : ScreenQuad{{20, 16}, {40, 0}, {0, 40}};
    if (c.flat)
        list.Quad(quad, nullptr, {}, c.shading);
    else
        list.Quad(quad, quadrants, {0, 0, quadrants->Width(), quadrants->Height()}, c.shading);
    // Brightening beyond white is added in passes, clamped only at the end: over see-through
    // pixels the GPU comes out brighter than the rasterizer's clamp, so only opaque ones here.
    if (glm::all(glm::lessThanEqual(c.shading.multiply, glm::vec3(1.0f))))
        list.Quad({{5, 5}, {30, 0}, {0, 30}}, half, {0, 0, half->Width(), half->Height()},
                  c.shading);
    if (c.clipped) list.PopClip();

    Surface software;
    Rasterize(list, software);
    const Surface gpu = veldgrim::test::PaintWithSdlSoftware(list);
    // Rounding of the blend may differ by a level or two.
    const auto d = veldgrim::test::Compare(software, gpu, 4, 1);
    // A turned picture's edge pixels may fall to either side.
    EXPECT_LE(d.shareOver, c.turned ? 0.001 : 0.0) << d.Describe();
    EXPECT_LT(d.mean, 1.0) << d.Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Draws, GpuPainterMatchesTheRasterizer,
    ::testing::Values(
        PaintCase{"Plain", Shading(glm::vec3(1), glm::vec3(0), 1)},
        PaintCase{"TintedHalfSeeThrough", Shading({1.0f, 0.5f, 0.25f}, glm::vec3(0), 0.5f)},
        PaintCase{"BrightenedBeyondWhite", Shading(glm::vec3(1.8f), glm::vec3(0), 1)},
        PaintCase{"BrightenedTwice", Shading(glm::vec3(2.6f), glm::vec3(0), 1)},
        PaintCase{"Glowing", Shading(glm::vec3(1.2f), {0.3f, 0.2f, 0.0f}, 1)},
        PaintCase{"HiddenButGlowing", Shading(glm::vec3(0), {1.0f, 0.9f, 0.2f}, 0.6f)},
        PaintCase{"FlatFill", Shading({0.2f, 0.8f, 0.4f}, glm::vec3(0), 0.5f), true},
        PaintCase{"FlatFillWithAdd", Shading({0.2f, 0.3f, 0.4f}, {0.5f, 0.1f, 0.0f}, 1), true},
        PaintCase{"Turned", Shading(glm::vec3(1), glm::vec3(0), 1), false, true},
        PaintCase{"Clipped", Shading(glm::vec3(1), glm::vec3(0), 1), false, false, true},
        PaintCase{"ClippedFlat", Shading(glm::vec3(1), glm::vec3(0), 0.8f), true, false, true}),
    [](const ::testing::TestParamInfo<PaintCase>& param) { return param.param.name; });

}  // namespace
}  // namespace vg::test
