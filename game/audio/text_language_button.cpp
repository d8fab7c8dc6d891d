/*
 * Asks the localization service for the current language every frame and picks the sprite by
 * comparing that name with the button's own. Polling means a language change needs no notification
 * to reach the button.
 */
#include "game/audio/text_language_button.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/image.hpp"

namespace veldgrim {

std::string CurrentTextLanguage(const vg::World& world) {
    const vg::Localization* localization = world.Service<vg::Localization>();
    return localization ? localization->CurrentLanguage() : std::string();
}

void TextLanguageButton::Awake() { _MyImage.Reset(GetComponent<vg::Image>()); }

void TextLanguageButton::Update() {
    // The comparison is case-sensitive: a button set to "english" shows Disabled while the service
    // reports "English".
    if (vg::Image* image = _MyImage.Get())
        image->SetSprite(CurrentTextLanguage(GetWorld()) == Language ? Active : Disabled);
}

}  // namespace veldgrim

using veldgrim::TextLanguageButton;

VG_COMPONENT(TextLanguageButton, vg::Component) {
    t.Field("Active", &TextLanguageButton::Active);
    t.Field("Disabled", &TextLanguageButton::Disabled);
    t.Field("Language", &TextLanguageButton::Language);
}
