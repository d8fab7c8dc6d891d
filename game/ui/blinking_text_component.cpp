/*
 * Fades a caption through one shared tween handle. Show and Hide each kill the tween in _Fade
 * before starting their own, so a quick change between them does not leave two fades driving the
 * same alpha.
 */
#include "game/ui/blinking_text_component.hpp"

#include "engine/core/fields.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/ui_fades.hpp"

namespace veldgrim {

void BlinkingTextComponent::MakeTransparent() {
    if (vg::Text* text = _Text.Get()) text->SetAlpha(0.0f);
}

void BlinkingTextComponent::Show() {
    // The alpha is zeroed before the object is activated, so the caption does not appear at its
    // old alpha.
    MakeTransparent();
    Object().SetActive(true);
    _Fade.Kill();
    // With the defaults the alpha rises to 0.8 in 1.5 / 2 = 0.75 seconds.
    if (vg::Text* text = _Text.Get())
        _Fade = UiFades::GraphicAlpha(*text, _FadeMax, _BlinkTime / 2.0f, vg::UpdateMode::Unscaled);
}

void BlinkingTextComponent::Hide() {
    StopAllRoutines();
    _Fade.Kill();
    vg::Text* text = _Text.Get();
    // With no text there is no fade whose end could switch the object off, so it is done at once.
    if (!text) {
        Object().SetActive(false);
        return;
    }
    vg::Ref<BlinkingTextComponent> self(this);
    _Fade = UiFades::GraphicAlpha(*text, 0.0f, _FadeOutDuration, vg::UpdateMode::Unscaled)
                .OnComplete([self] {
                    // The component may be gone by the time the fade ends, hence the test of the
                    // reference.
                    if (self) self->Object().SetActive(false);
                });
}

}  // namespace veldgrim

using veldgrim::BlinkingTextComponent;

VG_COMPONENT(BlinkingTextComponent, vg::Component) {
    using B = BlinkingTextComponent;
    t.Field("_Text", &B::_Text);
    t.Field("_FadeInDuration", &B::_FadeInDuration);
    t.Field("_BlinkTime", &B::_BlinkTime);
    t.Field("_FadeOutDuration", &B::_FadeOutDuration);
    t.Field("_FadeMin", &B::_FadeMin);
    t.Field("_FadeMax", &B::_FadeMax);
    t.Method("Show", &B::Show);
    t.Method("Hide", &B::Hide);
    t.Method("MakeTransparent", &B::MakeTransparent);
}
