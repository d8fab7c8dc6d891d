/*
 * Finds the text widget in Awake and sets its font once in Start, so a language change after that
 * is not followed here.
 */
#include "game/audio/change_font_to_fit_language.hpp"

#include "engine/core/fields.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/language_fonts.hpp"
#include "game/audio/text_language_button.hpp"

namespace veldgrim {

void ChangeFontToFitLanguage::Awake() { _MyText.Reset(GetComponent<vg::Text>()); }

void ChangeFontToFitLanguage::Start() {
    vg::Text* text = _MyText.Get();
    if (!text) return;
    // An empty Cyrilics or Chinese is assigned as it is; it does not fall back to DefaultFont.
    text->Font = FontForLanguage(CurrentTextLanguage(GetWorld()), DefaultFont, Cyrilics, Chinese);
}

}  // namespace veldgrim

using veldgrim::ChangeFontToFitLanguage;

VG_COMPONENT(ChangeFontToFitLanguage, vg::Component) {
    t.Field("DefaultFont", &ChangeFontToFitLanguage::DefaultFont);
    t.Field("Cyrilics", &ChangeFontToFitLanguage::Cyrilics);
    t.Field("Chinese", &ChangeFontToFitLanguage::Chinese);
}
