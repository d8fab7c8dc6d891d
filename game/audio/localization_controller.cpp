/*
 * ChangeFonts derives MyId from the current language, joins it with MySetting and looks that key
 * up in the table's entries. Start runs it once, and it can be called again by its registered
 * name.
 */
#include "game/audio/localization_controller.hpp"

#include "engine/core/fields.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/localization_variables.hpp"
#include "game/audio/text_language_button.hpp"

namespace veldgrim {

void LocalizationController::Start() { ChangeFonts(); }

void LocalizationController::ChangeFonts() {
    const std::string language = CurrentTextLanguage(GetWorld());
    // Overwrites an authored MyId; an empty one means no override.
    MyId = language == "Russian" ? "russian" : language == "Chinese" ? "chinese" : "";
    vg::Text* text = GetComponent<vg::Text>();
    if (!text) return;
    if (MyId.empty()) {
        text->FontSize = OriginalFontSize;
        return;
    }
    const LocalizationVariables* table = LocPrefab.Get();
    if (!table) return;
    // For example, "chinese" with the setting "2" looks for "chinese2".
    const std::string key = MyId + MySetting;
    // The search does not stop at a match, so the last of several equal keys wins. Without a match
    // the widget stays as it is.
    for (const Setting& entry : table->Settings) {
        if (entry.MyTotalId != key) continue;
        text->Font = entry.MyFont;
        if (MySetting != "0") text->FontSize = entry.MyFontSize;
    }
}

}  // namespace veldgrim

using veldgrim::LocalizationController;

VG_COMPONENT(LocalizationController, vg::Component) {
    t.Field("MySetting", &LocalizationController::MySetting);
    t.Field("MyId", &LocalizationController::MyId);
    t.Field("LocPrefab", &LocalizationController::LocPrefab);
    t.Field("OriginalFontSize", &LocalizationController::OriginalFontSize);
    t.Method("ChangeFonts", &LocalizationController::ChangeFonts);
}
