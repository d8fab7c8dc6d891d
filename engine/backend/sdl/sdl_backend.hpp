#pragma once
// The desktop window: a resizable SDL2 window (default 1280 x 720, "Veldgrim") presenting the
// renderer's frame with vsync. F11 toggles fullscreen; F12 toggles the debug overlay in
// development builds. Minimising pauses the game and restoring resumes it; the screen size
// follows the window's drawable size.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/backend/backend.hpp"
#include "engine/backend/sdl/debug_overlay.hpp"
#include "engine/backend/sdl/sdl_events.hpp"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace vg {

struct WindowSettings {
    glm::ivec2 size{1280, 720};
    std::string title = "Veldgrim";
    bool fullscreen = false;
    bool vsync = true;
};

class SdlBackend : public Backend {
  public:
    // Opens the window; nullptr and `error` filled when the platform has no display.
    static std::unique_ptr<SdlBackend> Open(const WindowSettings& settings, std::string* error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PumpEvents(World& world) override;
    void Present(const Surface& frame) override;
    bool Headless() const override { return false; }

    void SetFullscreen(bool on);
    bool Fullscreen() const { return fullscreen_; }
    // The window's size in window mode, in points; while full screen, the size it returns to.
    glm::ivec2 WindowedSize() const { return windowedSize_; }
    // Size of the window's drawable area in pixels (the game's screen size).
    glm::ivec2 DrawableSize() const;

    // The overlay shows only in development builds, toggled by F12.
    void SetDebugOverlay(std::unique_ptr<DebugOverlay> overlay) { overlay_ = std::move(overlay); }
    bool DebugOverlayShown() const { return overlayShown_; }

    // Copies what the next Present puts on the screen into `into` (tests, bug reports).
    void CaptureNextPresent(Surface& into) { capture_ = &into; }

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* SdlRenderer() const { return renderer_; }

  private:
    SdlBackend() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    glm::ivec2 textureSize_{0};
    bool fullscreen_ = false;
    glm::ivec2 windowedSize_{0};
    bool development_ = false;
    bool overlayShown_ = false;
    std::unique_ptr<DebugOverlay> overlay_;
    SdlEventTranslator events_;
    Surface* capture_ = nullptr;
};

}  // namespace vg
