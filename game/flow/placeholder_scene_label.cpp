/*
 * Fills a label once at start, putting the active scene's index into each "{index}" of the format.
 */
#include "game/flow/placeholder_scene_label.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace veldgrim {

void PlaceholderSceneLabel::Start() {
    vg::Text* label = Label.Get();
    if (!label) return;
    std::string text = Format;
    const std::string index = std::to_string(GetWorld().Scenes().ActiveSceneIndex());
    // The 7 is the length of "{index}". For scene 3, "Scene {index}" becomes "Scene 3"; digits
    // cannot form a new match, so the loop ends.
    for (size_t at = text.find("{index}"); at != std::string::npos; at = text.find("{index}"))
        text.replace(at, 7, index);
    label->SetContent(text);
}

VG_COMPONENT(PlaceholderSceneLabel, vg::Component) {
    t.Field("Label", &PlaceholderSceneLabel::Label);
    t.Field("Format", &PlaceholderSceneLabel::Format);
}

}  // namespace veldgrim
