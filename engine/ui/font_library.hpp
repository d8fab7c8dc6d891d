#pragma once
// TrueType fonts through SDL2_ttf, opened once per file, size and style and kept for the world's
// life. A font file that cannot be opened logs one error naming it; its text is not drawn.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct _TTF_Font;

namespace vg {

class World;

class FontLibrary {
  public:
    static constexpr std::string_view kDefaultFont =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static FontLibrary& Of(World& world);
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Size in pixels. Empty `file`: the default font. nullptr when the file cannot be used.
    _TTF_Font* Get(std::string_view file, int pixelSize, bool bold, bool italic);

  private:
    bool ready_ = false;
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> fonts_;
    std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace vg
