// The debug panel drawn in the window of a development build (needs a display: run under Xvfb).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include "engine/backend/sdl/debug_overlay.hpp"
#include "engine/backend/sdl/imgui_overlay.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/render/surface.hpp"
#include "game/core/game_controller.hpp"
#include "game/debug/debug_panel.hpp"
#include "tests/support/display_lock.hpp"

namespace veldgrim {
namespace {

TEST(RenderDebugPanel, F12ShowsTheTuningValuesStateAndActionsOverTheGame) {
    // Without a display the test is skipped rather than failed, and this check comes before the
    // display is claimed or a window is opened.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb to open the window)";
    veldgrim::test::TakeTheDisplay();
    if (!vg::ImGuiOverlayAvailable()) GTEST_SKIP() << "built without Dear ImGui";
    std::string error;
    vg::WindowSettings settings;
    settings.size = {640, 480};
    auto backend = vg::SdlBackend::Open(settings, &error);
    ASSERT_TRUE(backend) << error;
    vg::World world(vg::WorldConfig{VELDGRIM_DATA_DIR});
    world.App().SetDevelopmentBuild(true);
    const int panel = DebugPanel::Add();
    ASSERT_NE(panel, 0);

    // The frame is plain opaque black, so a pixel of another colour in the captured picture can
    // only come from the overlay.
    vg::Surface frame(640, 480, vg::Rgba8(0, 0, 0, 255));
    vg::Surface shown;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    // The key goes through SDL's own event queue, so PumpEvents meets it the way it meets a real
    // key press.
    SDL_PushEvent(&key);
    backend->PumpEvents(world);
    ASSERT_TRUE(backend->DebugOverlayShown());
    for (int i = 0; i < 3; ++i) {  // ImGui lays a window out on its first frame, shows it after
        // The capture is requested anew before each present, because one request covers only the
        // next present.
        backend->CaptureNextPresent(shown);
        backend->Present(frame);
    }
    int drawn = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            drawn += shown.Pixel(x, y) != vg::Rgba8(0, 0, 0, 255);
    // The window has 640 x 480 = 307200 pixels, so the bound asks for under two percent of them:
    // enough to rule out a stray mark without fixing the panel's layout.
    EXPECT_GT(drawn, 5000) << "the panel is drawn over the frame";
    EXPECT_NE(GameController::Instance(), nullptr) << "its state section reads the game's state";

    DebugPanel::Remove(panel);
    // The panel list is reached through a static call and not through this test's world, so a
    // panel left in it could show up in later tests.
    const auto& panels = vg::DebugPanels::All();
    EXPECT_TRUE(std::none_of(panels.begin(), panels.end(),
                             [&](const vg::DebugPanels::Panel& p) { return p.id == panel; }));
}

}  // namespace
}  // namespace veldgrim
