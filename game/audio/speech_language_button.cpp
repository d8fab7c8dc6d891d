/*
 * Compares the voice-language setting with the button's own Language every frame and sets the
 * sprite to match, so a change made elsewhere shows at the next update without the button being
 * notified.
 */
#include "game/audio/speech_language_button.hpp"

#include "engine/core/fields.hpp"
#include "engine/ui/image.hpp"
#include "game/audio/audio_levels.hpp"

namespace veldgrim {

void SpeechLanguageButton::Awake() { _MyImage.Reset(GetComponent<vg::Image>()); }

void SpeechLanguageButton::Update() {
    if (vg::Image* image = _MyImage.Get())
        image->SetSprite(AudioSettings().GetVoiceLanguage() == Language ? Active : Disabled);
}

}  // namespace veldgrim

using veldgrim::SpeechLanguageButton;

VG_COMPONENT(SpeechLanguageButton, vg::Component) {
    t.Field("Active", &SpeechLanguageButton::Active);
    t.Field("Disabled", &SpeechLanguageButton::Disabled);
    t.Field("Language", &SpeechLanguageButton::Language);
}
