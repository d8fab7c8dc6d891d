/*
 * Loads the game's sound data by name through the audio system and checks the clips that come
 * back: effects are present and short, background loops are long, and narrations exist in one
 * format for each voice language. The effect and language names come from the game's own lists, so
 * an entry added there is checked as well.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/audio/effect_names.hpp"
#include "game/core/enum_names.hpp"
#include "game/core/speech_language.hpp"

namespace veldgrim {
namespace {

vg::WorldConfig GameData() {
    vg::WorldConfig config;
    config.dataDir = VELDGRIM_DATA_DIR;
    return config;
}

TEST(SoundEffectsSceneTestContent, EveryEffectTheCodePlaysHasAShortClip) {
    vg::World world(GameData());
    vg::log::Capture capture;
    auto& audio = vg::AudioSystem::Of(world);
    std::vector<std::string> clips;
    for (std::string_view effect : Effects::kPlayedByCode)
        clips.push_back(Effects::ClipNameFor(effect));
    for (std::string_view variant : Effects::kHoldableVariants)
        clips.emplace_back(variant);
    // A clip without data is told by IsMissing, not by a null pointer. The length must lie
    // strictly between 0 and 2, which also catches an empty clip.
    for (const std::string& name : clips) {
        vg::AudioClipPtr clip = audio.LoadClip(name);
        EXPECT_FALSE(clip->IsMissing()) << name;
        EXPECT_GT(clip->Length(), 0.0) << name;
        EXPECT_LT(clip->Length(), 2.0) << name;
    }
    // Clip names are effect names without the spaces and brackets.
    EXPECT_EQ(Effects::ClipNameFor("Swirl [Audio]"), "SwirlAudio");
    EXPECT_EQ(Effects::ClipNameFor("SymbolSwitch 2"), "SymbolSwitch2");
    EXPECT_EQ(Effects::HoldableSounds(3), "HoldableSounds3");
    for (const char* loop : {"menu_music", "scene_music", "forest_ambience"})
        EXPECT_GT(audio.LoadClip(loop)->Length(), 4.0) << loop;
}

TEST(VoiceSceneTestContent, EveryVoiceLanguageHasTheFiveNarrations) {
    vg::World world(GameData());
    auto& audio = vg::AudioSystem::Of(world);
    for (auto language : EnumNames<SpeechLanguage::LanguageType>::kNames) {
        // The enum also has a value for no language, which has no narrations to look for.
        if (language == "Undefined") continue;
        for (int index = 1; index <= 5; ++index) {
            // Gives, for example, "narration/English/CutScene1"; the numbering starts at 1.
            const std::string name =
                "narration/" + std::string(language) + "/CutScene" + std::to_string(index);
            vg::AudioClipPtr clip = audio.LoadClip(name);
            EXPECT_FALSE(clip->IsMissing()) << name;
            EXPECT_EQ(clip->Channels(), 1) << name;
            EXPECT_EQ(clip->Frequency(), 22050) << name;
        }
    }
}

}  // namespace
}  // namespace veldgrim
