/*
 * Writes the active scene's index into a label once, when the component starts.
 */
#include "game/flow/placeholder_scene_label.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/language_fonts.hpp"
#include "game/ui/localized_text.hpp"

namespace veldgrim {

void PlaceholderSceneLabel::Start() {
    vg::Text* label = Label.Get();
    if (!label) return;
    // Format is a text key, shown as it stands only without a translation service.
    const vg::Localization* localization = GetWorld().Service<vg::Localization>();
    std::string text = localization ? localization->Translate(Format) : Format;
    // The index goes in after the translation, so the key is looked up unchanged: if the
    // translation is "Scene {index}" and scene 7 is active, the label reads "Scene 7".
    label->SetContent(ReplaceIndex(std::move(text), GetWorld().Scenes().ActiveSceneIndex()));
    ApplyLanguageFont(GetWorld(), *label, label->Font);
}

VG_COMPONENT(PlaceholderSceneLabel, vg::Component) {
    t.Field("Label", &PlaceholderSceneLabel::Label);
    t.Field("Format", &PlaceholderSceneLabel::Format);
}

}  // namespace veldgrim
