/*
 * Applies a translation at start and compares languages every frame instead of listening for a
 * change. Apply records the language it used, and LateUpdate calls it again when that differs from
 * the current one.
 */
#include "game/ui/localized_text.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/text.hpp"

namespace veldgrim {

void LocalizedText::Start() { Apply(); }

void LocalizedText::LateUpdate() {
    const vg::Localization* localization = GetWorld().Service<vg::Localization>();
    // _Applied covers a Start that came too early, for example before the localization service
    // existed: the attempt is repeated each frame.
    if (localization && (!_Applied || localization->CurrentLanguage() != _AppliedLanguage)) Apply();
}

void LocalizedText::Apply() {
    const vg::Localization* localization = GetWorld().Service<vg::Localization>();
    vg::Text* text = GetComponent<vg::Text>();
    // Returns before _Applied is set, so an empty Term keeps the widget's authored text until a
    // term is given.
    if (!localization || !text || Term.empty()) return;
    text->SetContent(localization->Translate(Term));
    _AppliedLanguage = localization->CurrentLanguage();
    _Applied = true;
}

}  // namespace veldgrim

using veldgrim::LocalizedText;

VG_COMPONENT(LocalizedText, vg::Component) { t.Field("Term", &LocalizedText::Term); }
