/*
 * Hands made-up SDL events to the translator and checks where they come out: in the world's input,
 * in the application's pause state or in the returned window requests. Pointer and key events are
 * fed first and become readable once Frame has stepped the world, so several events can fall into
 * one frame. Pausing and window requests are checked straight after Feed, without a step.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/sdl_events.hpp"
#include "engine/core/world.hpp"

using namespace vg;

namespace {

// Feeds SDL events the way the window does, without opening one.
class RenderSdlEvents : public ::testing::Test {
  protected:
    // The requests start empty for each event, so a flag that is set comes from this event. Mouse
    // positions are multiplied by pixelsPerPoint, while finger positions are fractions of the 1280
    // x 720 drawable.
    WindowRequests Feed(const SDL_Event& e, glm::vec2 pixelsPerPoint = glm::vec2(1)) {
        WindowRequests r;
        translator.Handle(e, world, pixelsPerPoint, {1280, 720}, r);
        return r;
    }
    // SDL_Event is a union, so the member filled in must be the one that belongs to the type. A
    // which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made up from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0,
                           Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    void Frame() { world.Step(1.0f / 60); }

    World world;
    SdlEventTranslator translator;
};

// At two pixels a point, (100, 50) becomes (200, 100). The right button goes down while the left
// is held, and the left button's release must still be seen.
TEST_F(RenderSdlEvents, TheLeftMouseButtonIsThePrimaryPointerInDrawablePixels) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), glm::vec2(2));  // a HiDPI window
    Frame();
    EXPECT_TRUE(world.GetInput().PointerPressed());
    EXPECT_EQ(world.GetInput().PointerPosition(), glm::vec2(200, 100));
    Feed(Mouse(SDL_MOUSEMOTION, 110, 60), glm::vec2(2));
    Frame();
    EXPECT_TRUE(world.GetInput().PointerHeld());
    EXPECT_EQ(world.GetInput().PointerPosition(), glm::vec2(220, 120));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 110, 60), glm::vec2(2));
    Frame();
    EXPECT_TRUE(world.GetInput().PointerReleased());
    EXPECT_EQ(world.GetInput().PointerPosition(), glm::vec2(220, 120)) << "right button ignored";
}

// Finger 7 at (0.5, 0.25) gives (0.5 * 1280, 0.25 * 720) = (640, 180). The mouse copy at (3, 3)
// must not move the pointer there, and finger 8 is neither counted nor followed.
TEST_F(RenderSdlEvents, TheFirstFingerIsThePrimaryPointerAndItsMouseCopiesAreIgnored) {
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 3, 3, SDL_TOUCH_MOUSEID));
    Feed(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
    Frame();
    EXPECT_TRUE(world.GetInput().PointerPressed());
    EXPECT_EQ(world.GetInput().PointerPosition(), glm::vec2(640, 180));
    EXPECT_EQ(world.GetInput().TouchCount(), 1);
    Feed(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    Feed(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    Frame();
    EXPECT_TRUE(world.GetInput().PointerHeld()) << "the second finger lifting changes nothing";
    EXPECT_EQ(world.GetInput().PointerPosition(), glm::vec2(320, 360));
    Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 3, 3, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_TRUE(world.GetInput().PointerReleased());
    EXPECT_EQ(world.GetInput().PointerPosition(), glm::vec2(320, 360));
    EXPECT_TRUE(world.GetInput().PointerIsTouch()) << "its mouse copies do not make it a mouse";
    Feed(Mouse(SDL_MOUSEMOTION, 10, 10));
    Frame();
    EXPECT_FALSE(world.GetInput().PointerIsTouch()) << "a real mouse moving takes over";
}

TEST_F(RenderSdlEvents, KeysArriveBySdlNameAndEscapeIsTheBackKey) {
    Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
    Frame();
    EXPECT_TRUE(world.GetInput().BackPressed());
    EXPECT_TRUE(world.GetInput().KeyPressed("Space"));
    // The key has not been released since the first press, and BackPressed holds for the frame of
    // the press only.
    Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat is not a new press
    Frame();
    EXPECT_FALSE(world.GetInput().BackPressed());
    Feed(Key(SDL_KEYUP, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(world.GetInput().KeyReleased("Escape"));
}

TEST_F(RenderSdlEvents, MinimisingPausesAndRestoringResumes) {
    Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(world.App().IsPaused());
    EXPECT_TRUE(translator.Minimised());
    Feed(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(world.App().IsPaused());
    // A second restore arrives with nothing to undo and must leave the application running.
    Feed(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(world.App().IsPaused()) << "restoring a window that was never minimised";
}

TEST_F(RenderSdlEvents, WindowRequestsComeBackToTheBackend) {
    EXPECT_TRUE(Feed(Key(SDL_KEYDOWN, SDLK_F11)).toggleFullscreen);
    EXPECT_TRUE(Feed(Key(SDL_KEYDOWN, SDLK_F12)).toggleDebugOverlay);
    EXPECT_TRUE(Feed(Window(SDL_WINDOWEVENT_SIZE_CHANGED)).resized);
    // Quitting can arrive as SDL_QUIT or as the window's close event, and both end in the same
    // request.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Feed(quit).quit);
    EXPECT_TRUE(Feed(Window(SDL_WINDOWEVENT_CLOSE)).quit);
}

}  // namespace
