#pragma once
// The languages a first launch takes from the device's two-letter language code. Codes compare
// exactly (case-sensitive); any other code, or none, gives English.
#include <string_view>

#include "game/core/speech_language.hpp"
#include "game/core/text_language.hpp"

namespace veldgrim {

// There is no Polish or Portuguese voice: those devices hear English.
SpeechLanguage::LanguageType VoiceLanguageForCode(std::string_view code);
TextLanguage::LanguageType TextLanguageForCode(std::string_view code);

}  // namespace veldgrim
