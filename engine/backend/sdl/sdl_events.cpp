#include "engine/backend/sdl/sdl_events.hpp"

#include <SDL.h>

#include "engine/core/world.hpp"

namespace vg {

namespace {

void HandleWindowEvent(const SDL_WindowEvent& e, World& world, bool& minimised,
                       WindowRequests& requests) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            world.SetApplicationPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            requests.exposed = true;  // back from minimised too: nothing was painted meanwhile
            if (minimised) {
                minimised = false;
                world.SetApplicationPaused(false);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            requests.resized = true;
            requests.exposed = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            requests.exposed = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            requests.quit = true;
            break;
        default:
            break;
    }
}

}  // namespace

void SdlEventTranslator::Handle(const SDL_Event& event, World& world, glm::vec2 pixelsPerPoint,
                                glm::ivec2 drawable, WindowRequests& requests) {
    Input& input = world.GetInput();
    auto mousePosition = [&](int x, int y) { return glm::vec2(x, y) * pixelsPerPoint; };
    auto fingerPosition = [&](float x, float y) { return glm::vec2(x, y) * glm::vec2(drawable); };
    switch (event.type) {
        case SDL_QUIT:
            requests.quit = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window, world, minimised_, requests);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F11) requests.toggleFullscreen = true;
            if (event.key.keysym.sym == SDLK_F12) requests.toggleDebugOverlay = true;
            input.KeyDown(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            input.KeyUp(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                fingerDown_)
                break;
            mouseDown_ = true;
            input.SetPointerTouch(false);
            input.PointerDown(mousePosition(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            input.PointerUp(mousePosition(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
            input.SetPointerTouch(false);
            input.PointerMove(mousePosition(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (fingerDown_ || mouseDown_) break;  // later fingers are not the primary pointer
            fingerDown_ = true;
            finger_ = event.tfinger.fingerId;
            input.SetPointerTouch(true);
            input.PointerDown(fingerPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && event.tfinger.fingerId == finger_)
                input.PointerMove(fingerPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            input.PointerUp(fingerPosition(event.tfinger.x, event.tfinger.y));
            break;
        default:
            break;
    }
}

}  // namespace vg
