/*
 * Lays out a text and moves it upward frame by frame, taking its numbers from TuningOptions. Sizes
 * and spacing are read once in Awake, the start offset at each enabling and the speed in each
 * frame, so a changed speed shows at once.
 */
#include "game/ui/text_scroller.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/debug/tuning_options.hpp"

namespace veldgrim {

void TextScroller::Awake() {
    const TuningOptions& tuning = TuningOptions::Current();
    if (vg::RectTransform* area = GetComponent<vg::RectTransform>())
        area->SetSize({area->Size().x, static_cast<float>(tuning.AreaHeight())});
    vg::RectTransform* scrolled = _ScrollText.Get();
    if (vg::Text* text = scrolled ? scrolled->GetComponent<vg::Text>() : nullptr) {
        text->FontSize = tuning.FontSize();
        // The tuning value is extra spacing in hundredths of a line; the widget takes a factor.
        text->LineSpacing = 1.0f + static_cast<float>(tuning.LineSpacing()) / 100.0f;
    }
}

void TextScroller::OnEnable() {
    if (vg::RectTransform* scrolled = _ScrollText.Get())
        scrolled->AnchoredPosition.y = static_cast<float>(TuningOptions::Current().InitialOffset());
}

void TextScroller::Update() {
    // A ScrollSpeed of 30 moves the text 60 units a second, and a time scale of 0 does not stop
    // it.
    if (vg::RectTransform* scrolled = _ScrollText.Get())
        scrolled->AnchoredPosition.y += kPassesPerFrame * TuningOptions::Current().ScrollSpeed() *
                                        GetWorld().GetTime().unscaledDeltaTime;
}

}  // namespace veldgrim

using veldgrim::TextScroller;

VG_COMPONENT(TextScroller, vg::Component) { t.Field("_ScrollText", &TextScroller::_ScrollText); }
