#pragma once
// The game window's size and mode, kept between runs in the preferences store, so the window
// opens as the player left it.
#include <optional>

#include <glm/glm.hpp>

namespace vg {
class Preferences;
}

namespace vg::app {

struct WindowState {
    glm::ivec2 size{1280, 720};  // the size in window mode (also while full screen)
    bool fullscreen = false;
};

// The stored state; none when nothing usable is stored (a damaged entry is logged and skipped).
std::optional<WindowState> ReadWindowState(const Preferences& prefs);
// Stores the state; the caller saves the store.
void WriteWindowState(Preferences& prefs, const WindowState& state);

}  // namespace vg::app
