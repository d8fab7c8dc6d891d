/*
 * Changes the two caption settings and shows their state on the settings row. Each press edits the
 * local settings in place, saves the game and then calls Refresh, which reads everything back from
 * the settings, so the row keeps no state of its own. Without a game controller the presses and
 * Refresh do nothing.
 */
#include "game/ui/caption_settings.hpp"

#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/scene_object.hpp"
#include "game/core/game_controller.hpp"
#include "game/ui/localized_text.hpp"

namespace veldgrim {
namespace {

// Points into the controller's live game state, so a write through it is what the next Save
// stores.
LocalSettings* Settings() {
    GameController* controller = GameController::Instance();
    return controller ? &controller->GetGameState().GetLocalSettings() : nullptr;
}

void Save() {
    if (GameController* controller = GameController::Instance()) controller->SaveGame();
}

}  // namespace

void CaptionSettings::SwitchReadAloud() {
    LocalSettings* settings = Settings();
    if (!settings) return;
    settings->CaptionsReadAloud = !settings->CaptionsReadAloud;
    Save();
    Refresh();
}

void CaptionSettings::NextCaptionSize() {
    LocalSettings* settings = Settings();
    if (!settings) return;
    // The count comes from the enumeration's names, so a new size joins the cycle by itself. With
    // three sizes the last one, 2, gives (2 + 1) % 3 = 0, the first.
    const int count = static_cast<int>(EnumNames<CaptionSize>::kNames.size());
    settings->CaptionTextSize =
        static_cast<CaptionSize>((static_cast<int>(settings->CaptionTextSize) + 1) % count);
    Save();
    Refresh();
}

void CaptionSettings::Refresh() {
    const LocalSettings* settings = Settings();
    if (!settings) return;
    if (vg::SceneObject* on = ReadAloudOn.Get()) on->SetActive(settings->CaptionsReadAloud);
    if (vg::SceneObject* off = ReadAloudOff.Get()) off->SetActive(!settings->CaptionsReadAloud);
    if (LocalizedText* label = SizeLabel.Get()) {
        // The translation key is built from the enumeration's name and lowercased, so renaming a
        // size also changes the key the texts must contain.
        std::string term = "ui.caption_size." + std::string(EnumName(settings->CaptionTextSize));
        for (char& c : term)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (label->Term != term) {
            label->Term = term;
            label->Apply();
        }
    }
}

}  // namespace veldgrim

using veldgrim::CaptionSettings;

VG_COMPONENT(CaptionSettings, vg::Component) {
    t.Field("ReadAloudOn", &CaptionSettings::ReadAloudOn);
    t.Field("ReadAloudOff", &CaptionSettings::ReadAloudOff);
    t.Field("SizeLabel", &CaptionSettings::SizeLabel);
    t.Method("SwitchReadAloud", &CaptionSettings::SwitchReadAloud);
    t.Method("NextCaptionSize", &CaptionSettings::NextCaptionSize);
}
