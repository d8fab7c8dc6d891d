/*
 * Works in two steps: PumpEvents takes SDL's queue through the event translator into the world and
 * then acts on the window requests gathered, and Present puts a draw list on the window. The list
 * is painted in one of three ways, depending on what could be created: by the painter into a kept
 * texture, by the painter straight onto the window, or by the rasterizer into a surface that is
 * uploaded. Both steps share stale_: what spoils the window's picture sets it, and the next list
 * is then painted whole.
 */
#include "engine/backend/sdl/sdl_backend.hpp"

#include <SDL.h>

#include "engine/backend/sdl/imgui_overlay.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/surface.hpp"

namespace vg {

namespace {
// While minimised nothing is drawn: wait for events instead of spinning.
constexpr int kMinimisedWaitMs = 50;
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowSettings& settings, std::string* error) {
    // Touches are read as fingers; SDL's mouse copies of them would count every tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on an early return lets the destructor undo what was opened so far. The
    // constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    // Without controllers the game is still played by mouse and keys.
    b->controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y, flags);
    if (!b->window_) {
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;  // the destructor shuts video down again
    }
    b->fullscreen_ = settings.fullscreen;
    b->windowedSize_ = settings.size;
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (settings.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, rendererFlags);
    if (!b->renderer_) {
        // No GPU (a virtual display): SDL's software renderer still presents the frame.
        log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); presenting through SDL's software renderer");
        b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!b->renderer_) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(b->renderer_, &info) == 0)
        log::Info(std::string("Drawing through SDL's \"") + info.name + "\" renderer");
    // The driver's own flags decide, not which of the two calls above succeeded. Without a
    // painter, Present lets the rasterizer paint the list.
    if (!(info.flags & SDL_RENDERER_SOFTWARE))
        b->painter_ = std::make_unique<GpuPainter>(b->renderer_);
    b->overlay_ = MakeImGuiOverlay(b->window_, b->renderer_);  // shown by F12 in dev builds
    return b;
}

// Also cleans up after an Open that stopped halfway, hence the null checks. Textures go before
// their renderer, because destroying a renderer frees its textures and would leave these pointers
// dangling.
SdlBackend::~SdlBackend() {
    overlay_.reset();  // before the renderer it draws with
    painter_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    events_.CloseControllers();
    // SDL counts subsystem starts, so only a start that succeeded is matched by a quit.
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlBackend::DrawableSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

int SdlBackend::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void SdlBackend::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warning(std::string("Cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    // Set only once SDL has agreed, so a refused change leaves the flag as it was.
    fullscreen_ = on;
}

bool SdlBackend::PumpEvents(World& world) {
    development_ = world.App().IsDevelopmentBuild();
    // With no event to fill in, the wait leaves what arrived in the queue for the loop below.
    if (events_.Minimised()) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
    WindowRequests requests;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (overlayShown_ && overlay_ && overlay_->HandleEvent(event)) continue;
        // The scale is measured again for each event, as the window may change size or display
        // between two of them. A 1280 x 720 window with a 2560 x 1440 drawable gives a factor of
        // 2; a zero-sized window gives 1 instead of a division by zero.
        glm::ivec2 drawable = DrawableSize();
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        glm::vec2 pixelsPerPoint(ww > 0 ? float(drawable.x) / float(ww) : 1.0f,
                                 wh > 0 ? float(drawable.y) / float(wh) : 1.0f);
        events_.Handle(event, world, pixelsPerPoint, drawable, requests);
    }
    if (requests.toggleFullscreen) SetFullscreen(!fullscreen_);
    // Desktop fullscreen contains the plain fullscreen bit, so this one test covers both. Without
    // it the full-screen size would overwrite the size to return to.
    if (!fullscreen_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0) windowedSize_ = {ww, wh};
    }
    if (requests.toggleDebugOverlay && development_ && overlay_) {
        overlayShown_ = !overlayShown_;
        // Hiding the overlay changes nothing in the draw list, so without this its last picture
        // could stay on the window.
        stale_ = true;
    }
    if (requests.exposed) stale_ = true;
    // Read after the fullscreen change, so a size that is already new reaches the world in the
    // same pump. A zero size is held back.
    glm::ivec2 drawable = DrawableSize();
    if (drawable.x > 0 && drawable.y > 0 && drawable != world.App().ScreenSize())
        world.App().SetScreenSize(drawable);
    return !requests.quit && !world.App().QuitRequested();
}

void SdlBackend::Show(SDL_Texture* frame) {
    // Null means the painter has already drawn onto the window, and clearing would wipe that.
    if (frame) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, frame, nullptr, nullptr);
    }
    if (overlayShown_ && overlay_) overlay_->Draw();
    // Read before SDL_RenderPresent, after which the back buffer's content is undefined. The
    // request is used up even when the read fails.
    if (capture_) {
        glm::ivec2 size = DrawableSize();
        capture_->Resize(size.x, size.y);
        // SDL writes into the surface's rows; Row() hands out the writable buffer.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, capture_->Row(0),
                                 capture_->PitchBytes()) != 0)
            log::Error(std::string("Cannot read the window back: ") + SDL_GetError());
        capture_ = nullptr;
    }
    SDL_RenderPresent(renderer_);
}

void SdlBackend::Present(const Surface& frame) {
    if (frame.Empty() || events_.Minimised()) return;
    if (!texture_ || textureSize_ != frame.Size()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     frame.Width(), frame.Height());
        if (!texture_) {
            log::Error(std::string("Cannot create the window texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        textureSize_ = frame.Size();
    }
    SDL_UpdateTexture(texture_, nullptr, frame.Data(), frame.PitchBytes());
    Show(texture_);
    stale_ = true;  // the window no longer shows the painted frame
}

bool SdlBackend::EnsureFrameTarget(glm::ivec2 size) {
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    if (target_ && targetSize_ == size) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                size.x, size.y);
    if (!target_) {
        log::Warning(std::string("No frame texture (") + SDL_GetError() +
                     "); painting straight onto the window");
        return false;
    }
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    targetSize_ = size;
    // A new texture holds no earlier frame, so the next paint must cover it whole.
    stale_ = true;
    return true;
}

bool SdlBackend::Present(const DrawList& list) {
    if (list.Size().x <= 0 || list.Size().y <= 0 || events_.Minimised()) return false;
    // Has to come before stale_ is read, because making a new texture sets it.
    const bool targeted = painter_ && EnsureFrameTarget(list.Size());
    const IntRect whole{0, 0, list.Size().x, list.Size().y};
    // Only what changed is painted again where the last frame is kept (the frame texture, or
    // the rasterizer's frame).
    const bool kept = (targeted || !painter_) && !stale_;
    const IntRect changed = kept ? list.ChangedSince(shown_) : whole;
    // The overlay and a waiting capture need a frame even when the list is unchanged. With
    // neither, the window simply keeps its picture.
    if (IsEmpty(changed) && !(overlayShown_ && overlay_) && !capture_) return false;
    if (!painter_) {
        if (!IsEmpty(changed)) Rasterize(list, software_, changed);
        Present(software_);
    } else if (targeted) {
        if (!IsEmpty(changed)) {
            SDL_SetRenderTarget(renderer_, target_);
            painter_->Paint(list, changed);
            SDL_SetRenderTarget(renderer_, nullptr);
        }
        Show(target_);
    } else {
        painter_->Paint(list);
        Show(nullptr);
    }
    if (!IsEmpty(changed)) shown_ = list;
    // Cleared last, because the surface overload of Present, used for the rasterized frame, sets
    // it; cleared earlier, each software frame would be painted whole.
    stale_ = false;
    return true;
}

}  // namespace vg
