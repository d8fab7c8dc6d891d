/*
 * Checks how nested masks clip by counting red pixels in a rendered frame. The expected area comes
 * from the masks' own screen bounds: the test intersects them, counts red inside and outside the
 * overlap, then turns the outer mask off and expects the inner one alone to clip.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "ui_fixture.hpp"

using namespace vg;
using namespace vg::test;

namespace {

ScreenRectF Intersect(ScreenRectF a, ScreenRectF b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Clamped because rectangles apart on both axes would otherwise give two negative sides, whose
    // product is a positive area.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A red picture larger than the two nested masks it sits in draws only where both let it.
TEST(RectMask, NestedMasksClipTheirWidgetsToWhereTheyOverlap) {
    UiWorld ui{{400, 300}};
    SceneObject& canvas = ui.AddCanvas("Canvas");
    RectTransform& outer = ui.AddRect(canvas, "Outer", {{40, 40}, {200, 120}});
    outer.Object().AddComponent<RectMask>();
    // Placed relative to the outer mask: columns 140 to 340 and rows 40 to 240 on screen, against
    // the outer's 40 to 240 and 140 to 260, share 100 by 100 pixels.
    RectTransform& inner = ui.AddRect(outer.Object(), "Inner", {{100, 20}, {200, 200}});
    inner.Object().AddComponent<RectMask>();
    Image& red = ui.AddImage(inner.Object(), "Red", {{-300, -300}, {900, 900}});
    red.Color = {1, 0, 0, 1};
    ui.Frame();

    const ScreenRectF shown = Intersect(outer.ScreenBounds(), inner.ScreenBounds());
    ASSERT_GT(shown.width * shown.height, 1000.0f) << "the fixture's masks overlap";
    const Surface& frame = Renderer::Of(ui.world()).Render();
    int in = 0, out = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const Rgba8 p = frame.Pixel(x, y);
            if (!(p.r > 180 && p.g < 70 && p.b < 70)) continue;
            const bool inside = x >= shown.x && x < shown.x + shown.width && y >= shown.y &&
                                y < shown.y + shown.height;
            ++(inside ? in : out);
        }
    EXPECT_EQ(out, 0) << "red outside the masks' overlap";
    // Allows about half a pixel of error along the outline: 200 out of 10000 here.
    EXPECT_NEAR(in, shown.width * shown.height, shown.width + shown.height);

    outer.Object().GetComponent<RectMask>()->SetEnabled(false);
    const Surface& wider = Renderer::Of(ui.world()).Render();
    int total = 0;
    for (int y = 0; y < wider.Height(); ++y)
        for (int x = 0; x < wider.Width(); ++x)
            total += wider.Pixel(x, y).r > 180 && wider.Pixel(x, y).g < 70 ? 1 : 0;
    const ScreenRectF alone = inner.ScreenBounds();
    EXPECT_NEAR(total, alone.width * alone.height, alone.width + alone.height)
        << "a disabled mask clips nothing; the inner one still does";
}

}  // namespace
