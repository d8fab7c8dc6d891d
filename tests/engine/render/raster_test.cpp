#include "engine/render/raster.hpp"

#include <gtest/gtest.h>

namespace vg {
namespace {

const Rgba8 kBlack{0, 0, 0, 255};

// How many pixels of row `y` are no longer black.
int Covered(const Surface& surface, int y) {
    int n = 0;
    for (int x = 0; x < surface.Width(); ++x)
        n += surface.Pixel(x, y) != kBlack;
    return n;
}

// A flat fill as wide as the screen (a full-width banner) reaches both edges at any width; the
// texel step used to round far enough to stop it short at some widths.
TEST(Raster, AFlatFillAcrossTheScreenReachesBothEdges) {
    for (int width : {960, 1280, 1300, 1440, 1920, 2560}) {
        SCOPED_TRACE(width);
        Surface surface(width, 4, kBlack);
        const ScreenQuad quad{{0.0f, 0.0f}, {float(width), 0.0f}, {0.0f, 4.0f}};
        DrawQuad(surface, {0, 0, width, 4}, quad, nullptr, {}, {});
        EXPECT_EQ(Covered(surface, 2), width);
    }
}

// A two-texel picture stretched over a wide quad splits exactly in the middle and fills it all.
TEST(Raster, AStretchedPictureSplitsWhereItsTexelsMeet) {
    Surface picture(2, 1);
    picture.Row(0)[0] = PackRgba({255, 0, 0, 255});
    picture.Row(0)[1] = PackRgba({0, 0, 255, 255});
    const int width = 2560;
    Surface surface(width, 1, kBlack);
    DrawQuad(surface, {0, 0, width, 1}, {{0.0f, 0.0f}, {float(width), 0.0f}, {0.0f, 1.0f}},
             &picture, {0, 0, 2, 1}, {});
    EXPECT_EQ(surface.Pixel(width / 2 - 1, 0), Rgba8(255, 0, 0, 255));
    EXPECT_EQ(surface.Pixel(width / 2, 0), Rgba8(0, 0, 255, 255));
    EXPECT_EQ(surface.Pixel(width - 1, 0), Rgba8(0, 0, 255, 255));
}

}  // namespace
}  // namespace vg
