/*
 * Loads the voice table from the game's data and asks it for narration clips 1 to 5 in seven
 * languages. The clips must hold sound, and loading them must leave the log empty.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "game/audio/voice_language.hpp"

namespace {

namespace SpeechLanguage = veldgrim::SpeechLanguage;
using veldgrim::VoiceLanguage;

TEST(ShippedVoiceTable, EveryVoiceLanguageNamesFiveNarrationClipsThatLoad) {
    vg::World world(vg::WorldConfig{VELDGRIM_DATA_DIR});
    // Starts after the world is built and before the asset is loaded, so the lines checked at the
    // end belong to the table and its clips.
    vg::log::Capture capture;
    auto asset =
        std::dynamic_pointer_cast<VoiceLanguage>(world.GetResources().LoadAsset("VoiceLanguage"));
    ASSERT_NE(asset, nullptr);
    for (auto language :
         {SpeechLanguage::LanguageType::English, SpeechLanguage::LanguageType::German,
          SpeechLanguage::LanguageType::French, SpeechLanguage::LanguageType::Spanish,
          SpeechLanguage::LanguageType::Italian, SpeechLanguage::LanguageType::Russian,
          SpeechLanguage::LanguageType::Chinese}) {
        for (int index = 1; index <= 5; ++index) {
            vg::AudioClipPtr clip = asset->LoadClipFromLanguage(language, index);
            // Stops the test on null because the clip is used right after; the language appears in
            // the message as its enum number.
            ASSERT_NE(clip, nullptr) << static_cast<int>(language) << " " << index;
            EXPECT_FALSE(clip->IsMissing()) << clip->Name();
            EXPECT_GT(clip->Length(), 0.5) << clip->Name();
        }
    }
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
