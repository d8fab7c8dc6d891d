/*
 * Opens fonts through SDL_ttf and hands out the same font for repeated requests. File bytes are
 * cached for the whole process and shared by all worlds, while opened fonts and the list of failed
 * files belong to one library. Get looks through the failures, then the open fonts, and only then
 * reads and opens the file.
 */
#include "engine/ui/font_library.hpp"

#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include <SDL_ttf.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace vg {
namespace {

// A font file's bytes, read once per process: the font engine reads glyphs from memory instead of
// seeking in the file for every glyph of every size. Fonts are few and never change while the
// game runs; nullptr when the file cannot be read.
std::shared_ptr<const std::vector<char>> FontBytes(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const std::vector<char>>> files;
    // Held during the read as well, so two threads asking for the same file do not both load it.
    std::lock_guard lock(mutex);
    if (auto it = files.find(path); it != files.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    std::shared_ptr<const std::vector<char>> bytes;
    if (in)
        bytes = std::make_shared<const std::vector<char>>(std::istreambuf_iterator<char>(in),
                                                          std::istreambuf_iterator<char>());
    if (bytes && bytes->empty()) bytes.reset();
    // A failed read is stored too, as nullptr, so the file is not tried again.
    files[path] = bytes;
    return bytes;
}

}  // namespace

FontLibrary& FontLibrary::Of(World& world) {
    if (auto* library = world.Service<FontLibrary>()) return *library;
    return world.SetService(std::make_shared<FontLibrary>());
}

FontLibrary::FontLibrary() {
    ready_ = TTF_Init() == 0;
    if (!ready_) log::Error(std::string("Text: cannot start the font engine: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while the font engine is still running, so this comes before TTF_Quit.
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(std::string_view file, int pixelSize, bool bold, bool italic) {
    if (!ready_ || pixelSize <= 0) return nullptr;
    std::string path(file.empty() ? kDefaultFont : file);
    if (failed_.count(path)) return nullptr;
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // Size and style are part of the key: one file at 16 and 24 pixels, plain and bold, makes four
    // fonts.
    auto key = std::make_tuple(path, pixelSize, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::shared_ptr<const std::vector<char>> bytes = FontBytes(path);
    // SDL reads this memory in place without copying it, so the bytes must outlive the font; the
    // cache in FontBytes never drops an entry. The argument 1 lets SDL_ttf close the stream
    // itself.
    TTF_Font* font =
        bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())),
                               1, pixelSize)
              : nullptr;
    if (!font) {
        log::Error("Text: cannot open font '" + path + "': " +
                   (bytes ? std::string(TTF_GetError()) : std::string("cannot read the file")));
        // Keyed by path alone, so one failure rules out the file at every size and style.
        failed_[path] = true;
        return nullptr;
    }
    TTF_SetFontStyle(font, style);
    fonts_[key] = font;
    return font;
}

}  // namespace vg
