#pragma once
// The desktop window: a resizable SDL2 window (default 1280 x 720, "Veldgrim") painting the
// renderer's draw list on the GPU (SDL's accelerated renderer, else its software one) into a frame
// texture, shown with vsync only when the frame changed or the window lost its picture. Without
// a GPU, SDL's software renderer is no faster and less exact than the engine's rasterizer: the
// rasterizer paints the frame there and SDL only shows it. F11 toggles
// fullscreen; F12 toggles the debug overlay in development builds. Minimising pauses the game and
// restoring resumes it; the screen size follows the window's drawable size.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/backend/backend.hpp"
#include "engine/backend/sdl/debug_overlay.hpp"
#include "engine/backend/sdl/gpu_painter.hpp"
#include "engine/backend/sdl/sdl_events.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/surface.hpp"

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
    bool Present(const DrawList& list) override;
    bool Headless() const override { return false; }
    // The next Present(list) paints and shows even an unchanged frame (benchmarks, tests).
    void Invalidate() { stale_ = true; }
    // The name of SDL's render driver in use ("opengl", "software", ...).
    std::string RendererName() const;
    // The display's refresh rate in Hz (60 when the display does not say).
    int RefreshRate() const;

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
    // Makes the frame texture the size of `size`; false when the renderer has no render targets.
    bool EnsureFrameTarget(glm::ivec2 size);
    // The frame texture (or the software frame's) on the window, the overlay over it, shown.
    void Show(SDL_Texture* frame);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;  // the software frame's
    glm::ivec2 textureSize_{0};
    SDL_Texture* target_ = nullptr;  // the painted frame's
    glm::ivec2 targetSize_{0};
    std::unique_ptr<GpuPainter> painter_;  // none on SDL's software renderer
    Surface software_;                     // the rasterized frame there
    DrawList shown_;                       // the last list shown
    bool stale_ = true;                    // the window's picture must be painted again
    bool fullscreen_ = false;
    glm::ivec2 windowedSize_{0};
    bool development_ = false;
    bool overlayShown_ = false;
    std::unique_ptr<DebugOverlay> overlay_;
    SdlEventTranslator events_;
    bool controllers_ = false;
    Surface* capture_ = nullptr;
};

}  // namespace vg
