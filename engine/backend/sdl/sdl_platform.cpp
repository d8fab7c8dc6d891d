/*
 * Carries out desktop services through SDL calls on the window it was given. A message box runs to
 * its end inside ShowAlert, which then passes the answer to the request's callback. The state that
 * changes between calls is the custom cursor, which this class owns: SetCursorImage replaces it
 * and the destructor frees the last one.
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

void SdlPlatform::ShowAlert(AlertRequest request) {
    SDL_MessageBoxButtonData buttons[3];
    int count = 0;
    struct Choice {
        const std::string* label;
        AlertAnswer answer;
    };
    for (Choice c : {Choice{&request.positive, AlertAnswer::Positive},
                     Choice{&request.neutral, AlertAnswer::Neutral},
                     Choice{&request.negative, AlertAnswer::Negative}}) {
        if (c.label->empty()) continue;
        Uint32 flags = 0;
        if (c.answer == AlertAnswer::Positive) flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // The answer's own number serves as the button id, so the pressed id casts straight back
        // to an answer. The label is pointed to, not copied; it lives in request, which outlasts
        // the modal call.
        buttons[count++] = {flags, static_cast<int>(c.answer), c.label->c_str()};
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = window_;
    data.title = request.title.c_str();
    data.message = request.message.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        log::Error(std::string("Cannot show a message box: ") + SDL_GetError());
        // A box that could not be shown counts as cancelled, so the callback still runs.
        pressed = -1;
    }
    // Escape or closing the box presses no button: the dialog is cancelled, as the back key
    // dismisses a phone's dialog without choosing for the player.
    AlertAnswer answer = pressed < 0 ? AlertAnswer::Cancelled : static_cast<AlertAnswer>(pressed);
    if (request.onAnswer) request.onAnswer(answer);
}

void SdlPlatform::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlPlatform::SetCursorConfined(bool confined) {
    if (window_) SDL_SetWindowGrab(window_, confined ? SDL_TRUE : SDL_FALSE);
}

void SdlPlatform::SetCursorImage(const std::string& spriteName, glm::vec2 hotspot) {
    // The old cursor goes before the new image loads, so a failed load leaves no custom cursor.
    // Clearing the pointer keeps the destructor from freeing it twice.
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
    // SDL has copied the pixels by now, so the surface can go whether or not the cursor was made.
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
