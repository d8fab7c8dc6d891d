#pragma once
// Turns SDL events into what the world sees: the primary pointer (left mouse button, or the
// first finger while it is down; SDL's mouse events synthesised from touches are ignored so a
// tap never counts twice), keys by SDL key name ("Escape" is the back key), pause when the window
// is minimised and resume when it comes back, and window requests (quit, F11, F12). Game
// controllers, plugged in before or during the run, report their buttons as keys named "Pad A",
// "Pad Start", "Pad Left" (the d-pad), "Pad LeftTrigger" … and their left stick as the input's
// stick.
#include <cstdint>
#include <map>

#include <glm/glm.hpp>

union SDL_Event;
struct _SDL_GameController;

namespace vg {

class World;

struct WindowRequests {
    bool quit = false;
    bool toggleFullscreen = false;    // F11
    bool toggleDebugOverlay = false;  // F12
    bool resized = false;
    bool exposed = false;  // the window's picture was lost or uncovered: show it again
};

class SdlEventTranslator {
  public:
    // `pixelsPerPoint` converts window coordinates to drawable pixels (HiDPI); `drawable` is the
    // drawable size in pixels (finger positions arrive normalised to it).
    void Handle(const SDL_Event& event, World& world, glm::vec2 pixelsPerPoint, glm::ivec2 drawable,
                WindowRequests& requests);
    bool Minimised() const { return minimised_; }
    int ControllerCount() const { return static_cast<int>(controllers_.size()); }
    // Closes the controllers still open (before the controller subsystem shuts down).
    void CloseControllers();

  private:
    void HandleController(const SDL_Event& event, World& world);

    // Open controllers by joystick instance id.
    std::map<int32_t, _SDL_GameController*> controllers_;
    glm::vec2 stick_{0.0f};
    bool triggers_[2] = {false, false};
    bool fingerDown_ = false;
    int64_t finger_ = 0;
    bool mouseDown_ = false;
    bool minimised_ = false;
};

}  // namespace vg
