#pragma once
// Which font a language's script needs: DejaVu draws Latin and Cyrillic, but Chinese needs a CJK
// font. The shipped table is the data asset "LanguageFonts" (data/assets/LanguageFonts.json);
// an empty font means the widget keeps its authored one.
#include <string>
#include <string_view>

#include "engine/core/data_asset.hpp"

namespace vg {
class Text;
class World;
}  // namespace vg

namespace veldgrim {

// Cyrillic for "Russian", the Chinese font for "Chinese" and either of its script names, the
// default for everything else. The game's own language name is "Chinese": a switch that knew
// only the script names would leave Chinese text in a font without its glyphs.
const std::string& FontForLanguage(std::string_view language, const std::string& defaultFont,
                                   const std::string& cyrillic, const std::string& chinese);

class LanguageFonts : public vg::DataAsset {
  public:
    std::string DefaultFont;
    std::string Cyrilics;
    std::string Chinese;

    const std::string& For(std::string_view language) const {
        return FontForLanguage(language, DefaultFont, Cyrilics, Chinese);
    }

    // The shipped table; nullptr when it is missing or broken (the loader has logged why).
    static const LanguageFonts* Shipped(vg::World& world);
};

// Gives a text widget the shipped font of the current text language, or `authoredFont` where the
// language needs none of its own.
void ApplyLanguageFont(vg::World& world, vg::Text& text, const std::string& authoredFont);

}  // namespace veldgrim
