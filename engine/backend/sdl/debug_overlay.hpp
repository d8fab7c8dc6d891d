#pragma once
// The development build's debug overlay in the window: F12 shows and hides it. The backend
// hands it events first (it may take them from the game while shown) and lets it draw over each
// frame before presenting. The Dear ImGui overlay (imgui_overlay.hpp) implements it; its panels
// come from DebugPanels.
#include <functional>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace vg {

class DebugOverlay {
  public:
    virtual ~DebugOverlay() = default;
    // True when the overlay used the event and the game must not see it.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    // Draws over the presented frame.
    virtual void Draw() = 0;
};

// Panels of the debug overlay, added by tools and game debugging code. Each draws itself with
// the overlay's toolkit when the overlay is shown.
class DebugPanels {
  public:
    static int Add(std::string name, std::function<void()> draw);
    static void Remove(int id);
    struct Panel {
        int id;
        std::string name;
        std::function<void()> draw;
    };
    static const std::vector<Panel>& All();
};

}  // namespace vg
