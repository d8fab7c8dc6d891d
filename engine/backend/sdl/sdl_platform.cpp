/*
 * Carries out requests to the desktop through SDL: opening addresses, and controlling the cursor
 * and the screen saver. A custom cursor is owned here until the next image request or the
 * destructor frees it.
 */
#include "engine/backend/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace vg {

SdlPlatform::~SdlPlatform() {
    if (cursor_) SDL_FreeCursor(cursor_);
}

bool SdlPlatform::OpenUrl(const std::string& url) {
    // The application checked the scheme; SDL hands the address to the desktop's opener.
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Error("Cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlPlatform::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::SetCursorConfined(bool confined) {
    // Without a window there is nothing to confine the cursor to, and the request is dropped.
    if (window_) SDL_SetWindowGrab(window_, confined ? SDL_TRUE : SDL_FALSE);
}

void SdlPlatform::SetCursorImage(const std::string& spriteName, glm::vec2 hotspot) {
    // The old cursor goes first, whatever follows. SDL falls back to its default cursor when the
    // one in use is freed, so that one shows if the new image cannot be loaded.
    if (cursor_) {
        SDL_FreeCursor(cursor_);
        cursor_ = nullptr;
    }
    if (spriteName.empty()) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    auto file = world_.GetResources().Resolve("sprites/" + spriteName + ".png");
    SDL_Surface* image = file ? IMG_Load(file->string().c_str()) : nullptr;
    if (!image) {
        log::Error("Cursor image '" + spriteName + "' could not be loaded");
        return;
    }
    cursor_ =
        SDL_CreateColorCursor(image, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
    // The cursor has its own copy of the pixels by now.
    SDL_FreeSurface(image);
    if (cursor_) SDL_SetCursor(cursor_);
}

void SdlPlatform::SetSleepAllowed(bool allowed) {
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace vg
