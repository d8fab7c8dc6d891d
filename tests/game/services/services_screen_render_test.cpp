// The game services' screens drawn over the game: a dark panel with light text on top of
// everything, removed by a tap.
#include <gtest/gtest.h>

#include "engine/render/renderer.hpp"
#include "game/services/services_screen.hpp"
#include "tests/game/services/services_world.hpp"

namespace veldgrim {
namespace {

TEST(RenderServicesScreen, AScreenCoversTheGameWithItsTextUntilTapped) {
    test::ScratchDir dir("services-screen");
    test::ServicesWorld::Setup setup = test::ServicesWorld::In(dir);
    // The scene with nothing but a camera has no controller to sign in, so no other interface gets
    // into the picture.
    setup.scene = "plain";
    test::ServicesWorld run(setup);
    run.Frames(1);
    bool closed = false;
    ScreenIntent intent{"Achievements", {"[x] Magic", "[ ] Soldier"}};
    run.Services().StartIntentForResult(intent, [&] { closed = true; });
    run.Frames(1);

    // Every second pixel in both directions is read, a quarter of the frame: 1280 by 720 would
    // give 640 * 360 = 230400 samples.
    const vg::Surface& frame = vg::Renderer::Of(run.World()).Render();
    int dark = 0, light = 0;
    for (int y = 0; y < frame.Height(); y += 2)
        for (int x = 0; x < frame.Width(); x += 2) {
            const vg::Rgba8 p = frame.Pixel(x, y);
            // No pixel counts twice, since dark needs red below 40 and light needs it above 180.
            // Blended edges of letters may count as neither.
            if (p.r < 40 && p.g < 40 && p.b < 50) ++dark;
            if (p.r > 180 && p.g > 170) ++light;
        }
    const int samples = (frame.Width() / 2) * (frame.Height() / 2);
    // Four fifths leave room for the text itself.
    EXPECT_GT(dark, samples * 8 / 10) << "the panel covers the screen";
    EXPECT_GT(light, 200) << "the title and lines are drawn";

    // Press and release get frames of their own, so that the check between them can show that only
    // the release closes the screen.
    run.World().GetInput().PointerDown({640, 360});
    run.Frames(1);
    EXPECT_FALSE(closed) << "a press alone does not close it";
    run.World().GetInput().PointerUp({640, 360});
    run.Frames(2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(run.Services().OpenScreen(), nullptr);
    EXPECT_EQ(run.World().Find("Game Services Screen"), nullptr);
}

}  // namespace
}  // namespace veldgrim
