/*
 * Checks the two lookups from a device's language code to a voice and a text language, which fall
 * back to English separately.
 */
#include <gtest/gtest.h>

#include "game/core/language_tables.hpp"

namespace veldgrim {
namespace {

TEST(GameLanguageTables, DeviceCodesGiveTheVoiceAndTextLanguages) {
    using V = SpeechLanguage::LanguageType;
    using T = TextLanguage::LanguageType;
    struct Case {
        const char* code;
        V voice;
        T text;
    };
    // Codes are matched whole, so "pt-BR" isn't cut to "pt" and gives English for both. "pl" and
    // "pt" have a text language but no voice, so only their voice is English.
    const Case cases[] = {
        {"it", V::Italian, T::Italian},    {"fr", V::French, T::French},
        {"de", V::German, T::German},      {"es", V::Spanish, T::Spanish},
        {"ru", V::Russian, T::Russian},    {"zh", V::Chinese, T::Chinese},
        {"pl", V::English, T::Polish},     {"pt", V::English, T::Portuguese},
        {"en", V::English, T::English},    {"ja", V::English, T::English},
        {"", V::English, T::English},      {"PT", V::English, T::English},  // case-sensitive
        {"pt-BR", V::English, T::English},
    };
    for (const Case& c : cases) {
        // The code is printed on failure, since the line number is the same for the whole table.
        EXPECT_EQ(VoiceLanguageForCode(c.code), c.voice) << c.code;
        EXPECT_EQ(TextLanguageForCode(c.code), c.text) << c.code;
    }
}

}  // namespace
}  // namespace veldgrim
