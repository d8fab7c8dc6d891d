#include "game/scenes/characters/story_caption.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/text.hpp"

namespace veldgrim {

void StoryCaption::Show(const std::string& term) { Term = term; }

void StoryCaption::LateUpdate() {
    const vg::Localization* localization = GetWorld().Service<vg::Localization>();
    vg::Text* text = GetComponent<vg::Text>();
    if (!localization || !text) return;
    if (Term == _ShownTerm && localization->CurrentLanguage() == _ShownLanguage) return;
    text->SetContent(Term.empty() ? std::string() : localization->Translate(Term));
    _ShownTerm = Term;
    _ShownLanguage = localization->CurrentLanguage();
}

struct StoryCaptionDescription {
    static void Describe(vg::TypeBuilder<StoryCaption>& t) {
        t.Field("Term", &StoryCaption::Term);
        t.Field("_ShownTerm", &StoryCaption::_ShownTerm);
        t.Field("_ShownLanguage", &StoryCaption::_ShownLanguage);
        t.Method("Show", &StoryCaption::Show);
    }
};

VG_COMPONENT(StoryCaption, vg::Component) { StoryCaptionDescription::Describe(t); }

}  // namespace veldgrim
