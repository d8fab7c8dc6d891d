#include "game/scenes/characters/story_caption.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/caption_reader.hpp"
#include "game/ui/localized_text.hpp"

namespace veldgrim {

void StoryCaption::Show(const std::string& term) {
    Term = term;
    LocalizedText* text = GetComponent<LocalizedText>();
    if (!text) {
        vg::log::Error("A story caption needs a LocalizedText beside it (" + Object().Path() + ")");
        return;
    }
    text->Caption = true;
    if (text->Term == term) return;
    text->Term = term;
    text->Apply();
    if (Object().ActiveInHierarchy())
        if (const vg::Text* shown = text->GetComponent<vg::Text>()) ReadAloud(*shown);
}

VG_COMPONENT(StoryCaption, vg::Component) {
    t.Field("Term", &StoryCaption::Term);
    t.Method("Show", &StoryCaption::Show);
}

}  // namespace veldgrim
