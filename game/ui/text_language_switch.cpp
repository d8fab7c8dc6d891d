/*
 * Applies a chosen text language in three steps: the translation service first, then the saved
 * game state, then the fonts. A language the service refuses ends the call before anything is
 * stored.
 */
#include "game/ui/text_language_switch.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "game/audio/localization_controller.hpp"
#include "game/core/enum_names.hpp"
#include "game/core/game_controller.hpp"

namespace veldgrim {

void TextLanguageSwitch::Select(std::string language) {
    vg::Localization* localization = GetWorld().Service<vg::Localization>();
    if (!localization || !localization->SetLanguage(language)) {
        vg::log::Warning("TextLanguageSwitch: no text table for \"" + language + "\"");
        return;
    }
    // Asks the service for its current language rather than using the argument, which may be a
    // code. A language without an enum value is still shown, but not recorded or saved.
    const auto type = EnumFromName<TextLanguage::LanguageType>(localization->CurrentLanguage());
    if (GameController* controller = GameController::Instance(); controller && type) {
        controller->GetGameState().SetTextLanguage(*type);
        controller->SaveGame();
    }
    for (LocalizationController* fonts : GetWorld().FindObjectsOfType<LocalizationController>(true))
        fonts->ChangeFonts();
}

}  // namespace veldgrim

using veldgrim::TextLanguageSwitch;

VG_COMPONENT(TextLanguageSwitch, vg::Component) { t.Method("Select", &TextLanguageSwitch::Select); }
