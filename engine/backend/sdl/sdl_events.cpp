/*
 * Sorts SDL events by type and passes them to the world's input, or notes them in the window
 * requests for the caller to act on. What a single event cannot tell is remembered between calls:
 * which pointer is down, whether the window is minimised, the stick's two axes and the state of
 * the triggers. Mouse and finger share one pointer, and the one that pressed first keeps it until
 * it is released. Controller events branch off into their own handler, which also opens and closes
 * the devices.
 */
#include "engine/backend/sdl/sdl_events.hpp"

#include <SDL.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace vg {

namespace {

// A share of full deflection: raw values from -8191 to 8191 count as rest, so a stick that does
// not centre exactly causes no drift.
constexpr float kStickDeadZone = 0.25f;
// Raw trigger values run from 0 at rest to 32767, so this is a little under halfway.
constexpr int kTriggerThreshold = 16000;

// Buttons without a name here give nullptr, and the caller drops their events.
const char* PadButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "Pad A";
        case SDL_CONTROLLER_BUTTON_B:
            return "Pad B";
        case SDL_CONTROLLER_BUTTON_X:
            return "Pad X";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Pad Y";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Pad Back";
        case SDL_CONTROLLER_BUTTON_START:
            return "Pad Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "Pad LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "Pad RightStick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "Pad LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "Pad RightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "Pad Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "Pad Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "Pad Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "Pad Right";
        default:
            return nullptr;
    }
}

// Outside the dead zone the value is not rescaled: 8192 gives about 0.25, the smallest nonzero
// size. SDL's lowest value, -32768, comes out just past -1, hence the clamp.
float StickAxis(Sint16 value) {
    const float v = static_cast<float>(value) / 32767.0f;
    return v > -kStickDeadZone && v < kStickDeadZone ? 0.0f : glm::clamp(v, -1.0f, 1.0f);
}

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
            // These events also come for a window that was not minimised, such as when it is
            // maximised; the check keeps them from resuming a world that was paused for another
            // reason.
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
    // Mouse positions come in window points and finger positions as fractions of the window; both
    // leave here in drawable pixels. With a 2560 x 1440 drawable over a 1280 x 720 window, mouse
    // (100, 50) becomes (200, 100) and finger (0.5, 0.25) becomes (1280, 360).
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
            // A held key repeats its down event; acting on those would flip fullscreen back and
            // forth.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F11) requests.toggleFullscreen = true;
            if (event.key.keysym.sym == SDLK_F12) requests.toggleDebugOverlay = true;
            input.KeyDown(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            input.KeyUp(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A press is refused while a finger holds the pointer, and since mouseDown_ then stays
            // false, its release is ignored too.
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
            // Other fingers move and lift without effect; only the one that pressed is followed.
            if (fingerDown_ && event.tfinger.fingerId == finger_)
                input.PointerMove(fingerPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            HandleController(event, world);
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

void SdlEventTranslator::HandleController(const SDL_Event& event, World& world) {
    Input& input = world.GetInput();
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
            if (!pad) {
                log::Warning(std::string("Cannot open the game controller: ") + SDL_GetError());
                break;
            }
            // The added event carries a device index, which serves only to open the device. Later
            // events carry the instance id, so the map is keyed by that.
            const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            // SDL counts the openings of a device, so this close undoes only the second one and
            // the pad in the map stays usable.
            if (controllers_.count(id)) {
                SDL_GameControllerClose(pad);  // reported twice: at start and as plugged in
                break;
            }
            controllers_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers_.find(event.cdevice.which);
            if (it == controllers_.end()) break;
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            log::Info("Game controller disconnected");
            // Centred here so that a direction held while unplugging does not stay in the input.
            stick_ = glm::vec2(0.0f);
            input.SetStick(stick_);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (const char* name = PadButtonName(event.cbutton.button)) input.KeyDown(name);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = PadButtonName(event.cbutton.button)) input.KeyUp(name);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const Uint8 axis = event.caxis.axis;
            // Each event carries one axis, so the other keeps its last value in stick_ and the
            // pair is sent together.
            if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = StickAxis(event.caxis.value);
            if (axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = StickAxis(event.caxis.value);
            input.SetStick(stick_);
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ||
                axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
                const bool down = event.caxis.value > kTriggerThreshold;
                bool& was = triggers_[left ? 0 : 1];
                // Triggers report changes of position, but a key goes down or up only on crossing
                // the threshold: from rest, the values 9000, 17000, 20000, 12000 give nothing, a
                // press, nothing, a release.
                if (down == was) break;
                was = down;
                const char* name = left ? "Pad LeftTrigger" : "Pad RightTrigger";
                if (down)
                    input.KeyDown(name);
                else
                    input.KeyUp(name);
            }
            break;
        }
        default:
            break;
    }
}

// The map is emptied as well, so a second call closes nothing twice.
void SdlEventTranslator::CloseControllers() {
    for (auto& [id, pad] : controllers_)
        SDL_GameControllerClose(pad);
    controllers_.clear();
}

}  // namespace vg
