/*
 * Turns the credits document into one rich text and scrolls it through the area. Generate reads,
 * translates and lays out the document in that order, then fills the label; Start calls it, and
 * OnEnable calls it again if the language has changed since. OnEnable also starts the Scroll
 * routine, which runs until the text has left the area or OnDisable stops it and rewinds the
 * label.
 */
#include "game/ui/credits.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/language_fonts.hpp"

namespace veldgrim {
namespace {

vg::RectTransform* LabelRect(const vg::Ref<vg::Text>& label) {
    vg::Text* text = label.Get();
    return text ? text->GetComponent<vg::RectTransform>() : nullptr;
}

}  // namespace

CreditsLayout Credits::Layout() const {
    CreditsLayout layout;
    layout.TitleFontSize = _TitleFontSize;
    layout.SubtitleFontSize = _SubtitleFontSize;
    layout.CompanyFontSize = _CompanyFontSize;
    layout.DisciplineFontSize = _DisciplineFontSize;
    layout.DefaultFontSize = _DefaultFontSize;
    layout.AfterTitleSpaceCount = _AfterTitleSpaceCount;
    layout.BeforeCompanyNameSpaceCount = _BeforeCompanyNameSpaceCount;
    layout.AfterCompanyNameSpaceCount = _AfterCompanyNameSpaceCount;
    layout.DefaultSpaceCount = _DefaultSpaceCount;
    layout.DisciplineSpaceSize = _DisciplineSpaceSize;
    return layout;
}

void Credits::Generate() {
    CreditsDocument document;
    // Nothing is changed until the document has been read, so after a failure the label and the
    // remembered text and language stay as they were. The format error carries only a position in
    // the document, hence the source path added to its message.
    try {
        document = ReadCreditsDocument(GetWorld().GetResources().ReadJson(_CreditsSource));
    } catch (const CreditsFormatError& error) {
        vg::log::Error("Credits: " + _CreditsSource + ": " + error.what() +
                       "; the credits keep their authored text");
        return;
    } catch (const std::exception& error) {
        vg::log::Error(std::string("Credits: ") + error.what() +
                       "; the credits keep their authored text");
        return;
    }
    const vg::Localization* localization = GetWorld().Service<vg::Localization>();
    if (localization) TranslateCredits(document, *localization);
    _CreditsBuilder = BuildCreditsText(document, Layout());
    // Remembered so that OnEnable can tell when the text is out of date.
    _GeneratedLanguage = localization ? localization->CurrentLanguage() : std::string();
    if (vg::Text* label = _TargetText.Get()) {
        // Taken once, before the first language font is applied. Taken on a later run, it could
        // pick up the font of the previous language in place of the authored one.
        if (!_LabelFont) _LabelFont = label->Font;
        label->SetContent(_CreditsBuilder);
        ApplyLanguageFont(GetWorld(), *label, *_LabelFont);
    }
}

void Credits::Start() { Generate(); }

void Credits::OnEnable() {
    // The language may have changed in the menu since the text was made.
    const vg::Localization* localization = GetWorld().Service<vg::Localization>();
    // While no text has been made yet, the first Generate is left to Start.
    if (!_CreditsBuilder.empty() && localization &&
        localization->CurrentLanguage() != _GeneratedLanguage)
        Generate();
    // The flag keeps a second routine from moving the same label. It stays set after the scroll
    // has run out, so only OnDisable makes a restart possible.
    if (_IsScrolling) return;
    _IsScrolling = true;
    _ScrollRoutine = StartRoutine(Scroll());
}

void Credits::OnDisable() {
    _IsScrolling = false;
    StopRoutine(_ScrollRoutine);
    if (vg::RectTransform* rect = LabelRect(_TargetText))
        rect->AnchoredPosition = {0.0f, _InitialYPosition};
}

// Both heights are measured once, before the first frame of scrolling. With a label 3000 high in
// an area of 1000, the end comes once y passes 3000 + 1000 + 200 = 4200, counted from the start at
// -200.
vg::Routine Credits::Scroll() {
    const vg::RectTransform* area = GetComponent<vg::RectTransform>();
    const float visibleHeight = area ? area->Size().y : 0.0f;
    const vg::RectTransform* startRect = LabelRect(_TargetText);
    const float labelHeight = startRect ? startRect->Size().y : 0.0f;
    while (_IsScrolling) {
        co_await vg::WaitEndOfFrame{};
        // Looked up again after each wait, because the label may have gone in the meantime; the
        // routine then ends without raising _OnComplete.
        vg::RectTransform* rect = LabelRect(_TargetText);
        if (!rect) co_return;
        rect->AnchoredPosition.y += _ScrollSpeed * GetWorld().GetTime().unscaledDeltaTime;
        if (rect->AnchoredPosition.y > labelHeight + visibleHeight + 200.0f) {
            _OnComplete.Invoke(Object());
            co_return;
        }
    }
}

}  // namespace veldgrim

using veldgrim::Credits;

// The text, language, font and routine kept while running are left out here; only the authored
// values and the event are listed.
VG_COMPONENT(Credits, vg::Component) {
    t.Field("_CreditsSource", &Credits::_CreditsSource);
    t.Field("_TargetText", &Credits::_TargetText);
    t.Field("_TitleFontSize", &Credits::_TitleFontSize);
    t.Field("_SubtitleFontSize", &Credits::_SubtitleFontSize);
    t.Field("_CompanyFontSize", &Credits::_CompanyFontSize);
    t.Field("_DisciplineFontSize", &Credits::_DisciplineFontSize);
    t.Field("_DefaultFontSize", &Credits::_DefaultFontSize);
    t.Field("_AfterTitleSpaceCount", &Credits::_AfterTitleSpaceCount);
    t.Field("_BeforeCompanyNameSpaceCount", &Credits::_BeforeCompanyNameSpaceCount);
    t.Field("_AfterCompanyNameSpaceCount", &Credits::_AfterCompanyNameSpaceCount);
    t.Field("_DefaultSpaceCount", &Credits::_DefaultSpaceCount);
    t.Field("_DisciplineSpaceSize", &Credits::_DisciplineSpaceSize);
    t.Field("_ScrollSpeed", &Credits::_ScrollSpeed);
    t.Field("_OnComplete", &Credits::_OnComplete);
    t.Method("Generate", &Credits::Generate);
}
