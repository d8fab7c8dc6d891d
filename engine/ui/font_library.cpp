/*
 * Opens fonts on demand and keeps them in a per-world cache. Get() looks in the record of failed
 * files first, then in the cache, and opens a file only when both miss. The library owns the fonts
 * it returns, so callers must not close them.
 */
#include "engine/ui/font_library.hpp"

#include <memory>

#include <SDL_ttf.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace vg {

FontLibrary& FontLibrary::Of(World& world) {
    if (auto* library = world.Service<FontLibrary>()) return *library;
    return world.SetService(std::make_shared<FontLibrary>());
}

FontLibrary::FontLibrary() {
    ready_ = TTF_Init() == 0;
    if (!ready_) log::Error(std::string("Text: cannot start the font engine: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit().
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(std::string_view file, int pixelSize, bool bold, bool italic) {
    if (!ready_ || pixelSize <= 0) return nullptr;
    std::string path(file.empty() ? kDefaultFont : file);
    if (failed_.count(path)) return nullptr;
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    auto key = std::make_tuple(path, pixelSize, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        log::Error("Text: cannot open font '" + path + "': " + TTF_GetError());
        // Recorded by path alone, so one failure rules the file out for every size and style and
        // the error is logged once.
        failed_[path] = true;
        return nullptr;
    }
    // The style is set on the font object itself, which is why it is part of the key and styles do
    // not share one.
    TTF_SetFontStyle(font, style);
    fonts_[key] = font;
    return font;
}

}  // namespace vg
