/*
 * Maps a language name to one of three fonts and puts the result on a text widget, with the
 * authored font as the fallback.
 */
#include "game/audio/language_fonts.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/text_language_button.hpp"

namespace veldgrim {

// Returns a reference to one of the font arguments, so these must outlive the result. Names match
// exactly: "russian" gets defaultFont.
const std::string& FontForLanguage(std::string_view language, const std::string& defaultFont,
                                   const std::string& cyrillic, const std::string& chinese) {
    if (language == "Russian") return cyrillic;
    if (language == "Chinese" || language == "Chinese (Simplified)" ||
        language == "Chinese (Traditional)")
        return chinese;
    return defaultFont;
}

const LanguageFonts* LanguageFonts::Shipped(vg::World& world) {
    // The cast also gives nullptr when the asset of that name has another type.
    return dynamic_cast<const LanguageFonts*>(
        world.GetResources().LoadAsset("LanguageFonts").get());
}

void ApplyLanguageFont(vg::World& world, vg::Text& text, const std::string& authoredFont) {
    const LanguageFonts* fonts = LanguageFonts::Shipped(world);
    const std::string& scriptFont = fonts ? fonts->For(CurrentTextLanguage(world)) : authoredFont;
    // With Cyrilics empty, for example, "Russian" leaves the widget on authoredFont.
    text.Font = scriptFont.empty() ? authoredFont : scriptFont;
}

}  // namespace veldgrim

using veldgrim::LanguageFonts;

VG_ASSET(LanguageFonts, vg::DataAsset) {
    t.Field("DefaultFont", &LanguageFonts::DefaultFont);
    t.Field("Cyrilics", &LanguageFonts::Cyrilics);
    t.Field("Chinese", &LanguageFonts::Chinese);
}
