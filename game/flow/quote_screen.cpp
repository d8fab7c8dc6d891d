/*
 * Types a quote into a text field while a separate timer decides when the black overlay closes.
 * Start uncovers the scene and notes the full quote and how much is already shown; Update then
 * advances both clocks. Lengths and cuts are counted in UTF-8 characters, so accented letters stay
 * whole.
 */
#include "game/flow/quote_screen.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/object_tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace veldgrim {

namespace {
// In UTF-8, the second and later bytes of a character have the form 10xxxxxx; other bytes begin a
// character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

size_t Utf8Length(const std::string& text) {
    size_t count = 0;
    for (char c : text)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

std::string Utf8Prefix(const std::string& text, size_t characters) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // Cuts just before the first unwanted character. For "aéb" and 2, the count reaches 2 at
        // the "b" in byte 3, so "aé" is returned as three bytes.
        if (seen == characters) return text.substr(0, i);
        ++seen;
    }
    return text;
}

void QuoteScreen::Start() {
    if (vg::RawImage* overlay = Overlay.Get()) overlay->SetColor({0, 0, 0, 1});
    FadeOverlay(0);
    _IsReadyToEnableInput = false;
    if (vg::Animator* animator = Animator.Get())
        animator->SetFloat("Speed", AnimationSpeedMultiplier);
    if (vg::Text* quote = TextOverride.Get()) _TextOv = quote->Content;
    // Text already in the field counts as typed: with three characters there, the next step shows
    // the first four of the quote.
    if (vg::Text* typed = TextObject.Get()) _Typed = Utf8Length(typed->Content);
}

void QuoteScreen::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    if (TextObject && _Typed < Utf8Length(_TextOv)) {
        TimeToNextCharacter -= dt;
        if (TimeToNextCharacter <= 0) {
            // Adding instead of assigning keeps the overshoot. At 0.02 a frame, a timer at -0.01
            // becomes 0.04, so the average pace holds.
            TimeToNextCharacter += TimePerCharacter;
            TypeNextCharacter();
        }
    }
    if (_Timer < TalkOver) {
        // The multiplier scales this clock too: at 2, the 12 units of TalkOver pass in 6 seconds.
        // Typing speed is unaffected.
        _Timer += dt * AnimationSpeedMultiplier;
        // Reached once, because the outer test fails from the next frame on.
        if (_Timer >= TalkOver) {
            FadeOverlay(1);
            _IsReadyToEnableInput = true;
        }
    }
}

void QuoteScreen::TypeNextCharacter() {
    ++_Typed;
    if (vg::Text* typed = TextObject.Get()) typed->SetContent(Utf8Prefix(_TextOv, _Typed));
}

void QuoteScreen::ShowOverlay() { FadeOverlay(1); }
void QuoteScreen::HideOverlay() { FadeOverlay(0); }

void QuoteScreen::FadeOverlay(float alpha) {
    _OverlayFade.Kill();
    vg::Ref<vg::RawImage> overlay = Overlay;
    if (!overlay) return;
    // The callbacks hold a reference and check it on each call, since the image may disappear
    // while the fade is running.
    _OverlayFade = vg::Tweens::Of(GetWorld())
                       .To([overlay] { return overlay ? overlay->Color.a : 0.0f; },
                           [overlay](float a) {
                               if (overlay) overlay->SetColor({0, 0, 0, a});
                           },
                           alpha, kOverlayFadeSeconds)
                       .SetTarget(this);
}

struct QuoteScreenDescription {
    static void Describe(vg::TypeBuilder<QuoteScreen>& t) {
        using Q = QuoteScreen;
        t.Field("Overlay", &Q::Overlay);
        t.Field("Animator", &Q::Animator);
        t.Field("TextOverride", &Q::TextOverride);
        t.Field("TextObject", &Q::TextObject);
        t.Field("TimeToNextCharacter", &Q::TimeToNextCharacter);
        t.Field("TimePerCharacter", &Q::TimePerCharacter);
        t.Field("AnimationSpeedMultiplier", &Q::AnimationSpeedMultiplier);
        t.Field("_IsReadyToEnableInput", &Q::_IsReadyToEnableInput);
        t.Field("_Timer", &Q::_Timer);
        t.Method("ShowOverlay", &Q::ShowOverlay);
        t.Method("HideOverlay", &Q::HideOverlay);
    }
};

VG_COMPONENT(QuoteScreen, vg::Component) { QuoteScreenDescription::Describe(t); }

}  // namespace veldgrim
