/*
 * Drives a real SDL window and a headless backend through the frame loop of a game and checks what
 * ends up on screen. In the window tests a frame pumps SDL events, steps or records the scene
 * where there is one, and presents the result; a Surface handed to CaptureNextPresent beforehand
 * receives the pixels shown. Input is faked by pushing SDL events, so it takes effect at the next
 * pump. The tests that open a window skip without DISPLAY and call TakeTheDisplay first, while the
 * headless one does neither.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "engine/backend/headless/headless_backend.hpp"
#include "engine/backend/sdl/imgui_overlay.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_fixture.hpp"
#include "tests/support/display_lock.hpp"
#include "tests/support/gpu_paint.hpp"

using namespace vg;
using namespace vg::test;

namespace vg::test {
// Turns its sprite red on a tap that lands on it.
class TapTarget : public Component {
  public:
    void Update() override {
        Input& input = GetWorld().GetInput();
        if (!input.PointerPressed()) return;
        Camera* camera = Camera::Main(GetWorld());
        // Depth 10 is the distance from a camera at z -10 to the sprites at z 0, so the world
        // point lands in the sprite's own plane.
        glm::vec3 p = camera->ScreenToWorldPoint(glm::vec3(input.PointerPosition(), 10));
        auto* r = GetComponent<SpriteRenderer>();
        // The bounds' own centre is used for z, so the hit is decided by x and y alone and
        // rounding in depth cannot cause a miss.
        if (r->GetBounds().Contains({p.x, p.y, r->GetBounds().center.z}))
            r->Color = glm::vec4(1, 0, 0, 1);
    }
};
}  // namespace vg::test

using vg::test::TapTarget;
VG_COMPONENT(TapTarget, vg::Component) {}

namespace {

// Queues a left button event at window position x, y. Nothing reaches the world until the next
// PumpEvents, so a caller has to run a frame after each push; press and release go into separate
// frames here, so that the game sees the button held in between.
void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

TEST(RenderWindow, OpensDrawsAFixtureSceneAndAnswersATap) {
    // The skip comes before any SDL call, so a machine without a display reports a skipped test
    // and not a failed window.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb to open the window)";
    veldgrim::test::TakeTheDisplay();
    std::string error;
    WindowSettings settings;
    settings.size = {320, 180};
    auto backend = SdlBackend::Open(settings, &error);
    ASSERT_TRUE(backend) << error;
    EXPECT_FALSE(backend->Headless());

    World world(RenderWorldConfig());
    SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>()->BackgroundColor = glm::vec4(0, 0, 0.2f, 1);
    SceneObject& target = world.CreateObject("Target");
    target.GetTransform().SetLocalScale({2, 2, 1});  // 2 x 2 units: 36 x 36 pixels at 180 high
    auto* sprite = target.AddComponent<SpriteRenderer>();
    sprite->Sprite = SpriteLibrary::Of(world).Load("grey");
    target.AddComponent<TapTarget>();
    // Present takes List() without a Record() call of its own, so the step has to leave a freshly
    // recorded list behind in each frame.
    Renderer::Of(world).SetRecordEveryFrame(true);

    Surface shown;
    // The order matters: events are pumped before the step so that a tap is seen by this frame's
    // Update, and the capture is requested before the Present it should record. The frame is
    // finished even when pumping reports a quit, and that report is the return value.
    auto frame = [&] {
        bool running = backend->PumpEvents(world);
        world.Step(1.0f / 60);
        backend->CaptureNextPresent(shown);
        backend->Present(Renderer::Of(world).List());
        return running;
    };
    ASSERT_TRUE(frame());
    EXPECT_EQ(world.App().ScreenSize(), glm::ivec2(320, 180)) << "the drawable size";
    // The centre pixel lies inside the 36 pixel square, and (10, 10) lies well outside it, where
    // the background blue of 0.2 becomes 0.2 * 255 = 51.
    EXPECT_EQ(shown.Pixel(160, 90), (Rgba8{100, 100, 100, 255}));
    EXPECT_EQ(shown.Pixel(10, 10), (Rgba8{0, 0, 51, 255}));

    Push(SDL_MOUSEBUTTONDOWN, 160, 90);
    ASSERT_TRUE(frame());
    Push(SDL_MOUSEBUTTONUP, 160, 90);
    ASSERT_TRUE(frame());
    // The sprite colour multiplies the texture: grey (100, 100, 100) times red (1, 0, 0) leaves
    // (100, 0, 0).
    EXPECT_EQ(shown.Pixel(160, 90), (Rgba8{100, 0, 0, 255})) << "the tap reached the game";

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);
    frame();
    EXPECT_TRUE(backend->Fullscreen());
    // Back to a window before the quit event, so that the last frame does not run in fullscreen.
    backend->SetFullscreen(false);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(frame()) << "closing the window ends the loop";
}

// An idle game rests: a frame that shows nothing new is neither painted nor presented, until it
// changes or the window loses its picture.
TEST(RenderWindow, ShowsAFrameOnlyWhenItChangedOrTheWindowLostIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb to open the window)";
    veldgrim::test::TakeTheDisplay();
    std::string error;
    WindowSettings settings;
    settings.size = {320, 180};
    auto backend = SdlBackend::Open(settings, &error);
    ASSERT_TRUE(backend) << error;
    World world(RenderWorldConfig());
    SceneObject& cam = world.CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>()->BackgroundColor = glm::vec4(0, 0, 0.2f, 1);
    auto* sprite = world.CreateObject("Prop").AddComponent<SpriteRenderer>();
    sprite->Sprite = SpriteLibrary::Of(world).Load("grey");
    Renderer::Of(world).SetRecordEveryFrame(true);
    // One frame, returning whether Present really showed something. No capture is requested here,
    // because a capture makes an unchanged frame count as one to show.
    auto shown = [&] {
        backend->PumpEvents(world);
        world.Step(1.0f / 60);
        return backend->Present(Renderer::Of(world).List());
    };
    // The window's first events (shown, exposed) ask again, and so may other test windows
    // opening over it on a shared display: an unchanged frame must stop being shown soon.
    auto settles = [&] {
        // Succeeds at the first frame that is not shown and gives up after ten, so a few late
        // window events are tolerated but endless repainting is not.
        for (int i = 0; i < 10; ++i)
            if (!shown()) return true;
        return false;
    };
    EXPECT_TRUE(shown()) << "the first frame";
    EXPECT_TRUE(settles()) << "nothing changed";
    sprite->Color = glm::vec4(1, 0, 0, 1);
    EXPECT_TRUE(shown()) << "recoloured";
    EXPECT_TRUE(settles());
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    // The event carries this window's id, because SDL window events are addressed to one window.
    exposed.window.windowID = SDL_GetWindowID(backend->Window());
    SDL_PushEvent(&exposed);
    EXPECT_TRUE(shown()) << "the window was uncovered";
    Surface capture;
    // The picture is unchanged since the last Present, so a true result here can come from the
    // capture request alone.
    backend->CaptureNextPresent(capture);
    EXPECT_TRUE(shown()) << "a capture shows the frame again";
    EXPECT_EQ(capture.Pixel(160, 90), (Rgba8{100, 0, 0, 255}));
}

// Frame after frame only the part that changed is painted again, on the GPU and without one
// (SDL's software renderer stands in on a display without GL; the window then shows the
// rasterizer's own frame): what the window shows after a picture moved and turned and another
// came and went is what a screenshot of that moment shows.
TEST(RenderWindow, RepaintingWhatChangedShowsWhatAScreenshotShows) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb to open the window)";
    veldgrim::test::TakeTheDisplay();
    for (const char* driver : {"", "software"}) {
        SCOPED_TRACE(*driver ? driver : "the window's own renderer");
        // SDL reads this hint when a renderer is created, so it has to be set before Open. It is
        // reset straight afterwards, before the assertion can leave the test, so that windows
        // opened later are not affected.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        std::string error;
        WindowSettings settings;
        settings.size = {320, 180};
        auto backend = SdlBackend::Open(settings, &error);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        ASSERT_TRUE(backend) << error;
        if (*driver) {
            EXPECT_EQ(backend->RendererName(), driver);
        }
        World world(RenderWorldConfig());
        // No World::Step runs in this test, so the screen size is given by hand for recording and
        // for the final screenshot to match the window.
        world.App().SetScreenSize(backend->DrawableSize());
        SceneObject& cam = world.CreateObject("Main Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>()->BackgroundColor = glm::vec4(0, 0, 0.2f, 1);
        world.CreateObject("Still").AddComponent<SpriteRenderer>()->Sprite =
            SpriteLibrary::Of(world).Load("grey");
        SceneObject& prop = world.CreateObject("Prop");
        prop.AddComponent<SpriteRenderer>()->Sprite = SpriteLibrary::Of(world).Load("quadrants");
        SceneObject& blinking = world.CreateObject("Blinking");
        blinking.GetTransform().SetPosition({3, -2, 0});
        blinking.AddComponent<SpriteRenderer>()->Sprite = SpriteLibrary::Of(world).Load("grey");
        Surface shown;
        for (int i = 0; i < 6; ++i) {
            // Inactive for i = 1 and 4, so the picture disappears and returns twice, and it is
            // visible again in the last frame.
            blinking.SetActive(i % 3 != 1);  // a picture that comes and goes
            prop.GetTransform().SetPosition({-3.0f + float(i), 0.5f * float(i % 2), 0});
            prop.GetTransform().SetEulerAngles({0, 0, 15.0f * float(i)});
            backend->PumpEvents(world);
            // Only the last frame is captured. The five before it go through the ordinary
            // presenting path, so anything they failed to erase or repaint would still be in the
            // captured picture.
            if (i == 5) backend->CaptureNextPresent(shown);
            backend->Present(Renderer::Of(world).Record());
        }
        // Nothing has moved since i = 5, with the prop at (2, 0.5) turned by 75 degrees, so this
        // renders the very scene that was captured.
        const Surface& screenshot = Renderer::Of(world).Render();
        // The software driver gets zero for both limits and so has to match exactly, while the
        // window's own renderer is given a little slack.
        const auto d = veldgrim::test::Compare(shown, screenshot, *driver ? 0 : 6, *driver ? 0 : 1);
        EXPECT_EQ(d.shareOver, 0.0) << d.Describe();
    }
}

TEST(RenderWindow, F12ShowsTheDebugOverlayOnlyInDevelopmentBuilds) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under Xvfb to open the window)";
    veldgrim::test::TakeTheDisplay();
    if (!ImGuiOverlayAvailable()) GTEST_SKIP() << "built without Dear ImGui";
    std::string error;
    WindowSettings settings;
    settings.size = {320, 180};
    auto backend = SdlBackend::Open(settings, &error);
    ASSERT_TRUE(backend) << error;
    World world;
    Surface frame(320, 180, Rgba8(0, 0, 0, 255));
    Surface shown;
    // Sends one key press and presents the same black frame with a capture, so whatever is not
    // black in the result was drawn on top of it.
    auto pressF12 = [&] {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F12;
        SDL_PushEvent(&key);
        backend->PumpEvents(world);
        backend->CaptureNextPresent(shown);
        backend->Present(frame);
    };
    pressF12();
    EXPECT_FALSE(backend->DebugOverlayShown()) << "players never see it";
    world.App().SetDevelopmentBuild(true);
    pressF12();
    EXPECT_TRUE(backend->DebugOverlayShown());
    backend->CaptureNextPresent(shown);
    backend->Present(frame);  // ImGui lays a new window out on its first frame, shows it after
    // Counts the pixels that differ from the opaque black base frame, out of 320 * 180 = 57600.
    // The bound is low on purpose, as the test does not depend on the overlay's layout.
    int drawn = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x)
            drawn += shown.Pixel(x, y) != Rgba8(0, 0, 0, 255);
    EXPECT_GT(drawn, 500) << "the overlay's window is drawn over the frame";
    pressF12();
    EXPECT_FALSE(backend->DebugOverlayShown());
}

TEST(RenderWindow, HeadlessBackendRunsUntilTheGameQuits) {
    World world;
    HeadlessBackend backend;
    EXPECT_TRUE(backend.Headless());
    EXPECT_TRUE(backend.PumpEvents(world));
    // Renders to a surface and presents that, so the loop works without a window and the test runs
    // on machines with no display.
    backend.Present(Renderer::Of(world).Render());
    EXPECT_EQ(backend.PresentedFrames(), 1u);
    world.App().Quit();
    EXPECT_FALSE(backend.PumpEvents(world));
}

}  // namespace
