#pragma once
// The device's settings, saved once per device.
#include <string_view>

#include "game/core/caption_size.hpp"
#include "game/core/speech_language.hpp"
#include "game/core/text_language.hpp"

namespace veldgrim {

struct LocalSettings {
    static constexpr std::string_view kSaveName = "LocalSettings";

    bool MusicEnabled = true;
    bool SoundEnabled = true;
    bool SpeechEnabled = true;
    float MusicVolume = 1.0f;
    float SoundVolume = 1.0f;
    float SpeechVolume = 1.0f;
    SpeechLanguage::LanguageType CurrentLanguage = SpeechLanguage::LanguageType::Undefined;
    TextLanguage::LanguageType TextCurrentLanguage = TextLanguage::LanguageType::Undefined;
    // The swipe tutorial no longer needs to be shown; a new game clears it.
    bool TutorialWasPlayed = true;
    // Captions and hover names are also spoken, in the text language.
    bool CaptionsReadAloud = false;
    CaptionSize CaptionTextSize = CaptionSize::Normal;

    bool operator==(const LocalSettings&) const = default;

    // The saved members, in save order.
    template <class Visit>
    static void Describe(Visit&& visit) {
        visit("MusicEnabled", &LocalSettings::MusicEnabled);
        visit("SoundEnabled", &LocalSettings::SoundEnabled);
        visit("SpeechEnabled", &LocalSettings::SpeechEnabled);
        visit("MusicVolume", &LocalSettings::MusicVolume);
        visit("SoundVolume", &LocalSettings::SoundVolume);
        visit("SpeechVolume", &LocalSettings::SpeechVolume);
        visit("CurrentLanguage", &LocalSettings::CurrentLanguage);
        visit("TextCurrentLanguage", &LocalSettings::TextCurrentLanguage);
        visit("TutorialWasPlayed", &LocalSettings::TutorialWasPlayed);
        visit("CaptionsReadAloud", &LocalSettings::CaptionsReadAloud);
        visit("CaptionTextSize", &LocalSettings::CaptionTextSize);
    }
};

}  // namespace veldgrim
