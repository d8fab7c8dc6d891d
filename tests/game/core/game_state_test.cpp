/*
 * Pins the in-memory game state: its defaults, the field each setter reaches, and the enum names
 * and values that the records rely on. Setters are checked by comparing the whole UserProgress or
 * LocalSettings with one filled in by hand, so a write that also touches a wrong field fails the
 * test. Nothing here needs a store, a scene or a running game.
 */
#include <gtest/gtest.h>

#include "game/core/achievement.hpp"
#include "game/core/game_state.hpp"
#include "game/core/speech_language.hpp"
#include "game/core/text_language.hpp"

namespace veldgrim {
namespace {

TEST(GameState, LastSceneNeverDecreases) {
    GameState state;
    state.SetLastScene(7);
    // A lower scene is dropped without an error: after 7, both 1 and 0 leave 7 in place, while 8
    // raises it.
    state.SetLastScene(1);
    EXPECT_EQ(state.GetLastScene(), 7);
    state.SetLastScene(0);
    EXPECT_EQ(state.GetUserProgress().LastScene(), 7);
    state.SetLastScene(8);
    EXPECT_EQ(state.GetLastScene(), 8);

    // Replacing the record is the one way back.
    state.SetUserProgress(UserProgress());
    EXPECT_EQ(state.GetLastScene(), 0);
}

TEST(GameState, FreshRecordsHoldTheirDefaults) {
    const GameState state;
    const UserProgress& progress = state.GetUserProgress();
    EXPECT_EQ(progress.Achievements, std::vector<bool>(15, false));
    EXPECT_TRUE(progress.Collectables.empty());
    // Asserted rather than expected, because the next check dereferences the optional.
    ASSERT_TRUE(progress.PlayerId.has_value()) << "an unclaimed progress has an empty id, not none";
    EXPECT_EQ(*progress.PlayerId, "");

    const LocalSettings& settings = state.GetLocalSettings();
    EXPECT_EQ(settings.CurrentLanguage, SpeechLanguage::LanguageType::Undefined);
    EXPECT_EQ(settings.TextCurrentLanguage, TextLanguage::LanguageType::Undefined);
    EXPECT_TRUE(settings.MusicEnabled && settings.SoundEnabled && settings.SpeechEnabled);
    EXPECT_EQ(settings.MusicVolume, 1.0f);
    EXPECT_EQ(settings.SoundVolume, 1.0f);
    EXPECT_EQ(settings.SpeechVolume, 1.0f);
    EXPECT_TRUE(settings.TutorialWasPlayed);
}

TEST(GameState, EachPropertyReachesItsOwnField) {
    GameState state;
    state.SetLastVisitedScene(4);
    state.SetLastScene(6);
    state.SetCollectables({{2}, {9}});
    // The getter hands out the state's own flags, not a copy, so this write must show up at index
    // 14 of the record compared below.
    state.GetAchievements()[static_cast<int>(Achievement::Behemoth)] = true;
    state.SetIsRated(true);
    state.SetIsRatingDeclined(true);
    state.SetGameRuns(11);
    state.SetPlayerId("p1");
    state.SetTimePlayed(99.5);
    state.SetMusicOn(false);
    // True is already the default, but the call still tells something: had it reached the music
    // switch, it would undo the false set just before it.
    state.SetSoundFXOn(true);
    state.SetSpeechOn(false);
    state.SetMusicVolume(0.1f);
    state.SetSoundVolume(0.2f);
    state.SetSpeechVolume(0.3f);
    state.SetVoiceLanguage(SpeechLanguage::LanguageType::Russian);
    state.SetTextLanguage(TextLanguage::LanguageType::Portuguese);

    UserProgress progress;
    progress.LastVisitedScene = 4;
    progress.SetLastScene(6);
    progress.Collectables = {{2}, {9}};
    progress.Achievements[14] = true;
    progress.IsRated = true;
    progress.IsRatingDeclined = true;
    progress.GameRuns = 11;
    progress.PlayerId = "p1";
    progress.TimePlayed = 99.5;
    EXPECT_EQ(state.GetUserProgress(), progress);

    // SoundEnabled is left alone here because its default equals the value set above.
    LocalSettings settings;
    settings.MusicEnabled = false;
    settings.SpeechEnabled = false;
    settings.MusicVolume = 0.1f;
    settings.SoundVolume = 0.2f;
    settings.SpeechVolume = 0.3f;
    settings.CurrentLanguage = SpeechLanguage::LanguageType::Russian;
    settings.TextCurrentLanguage = TextLanguage::LanguageType::Portuguese;
    EXPECT_EQ(state.GetLocalSettings(), settings);
}

TEST(GameState, EnumerationNamesMatchTheirValues) {
    // Both counts include Undefined, which has a name like the real languages: nine text languages
    // and seven voice languages remain.
    EXPECT_EQ(EnumNames<TextLanguage::LanguageType>::kNames.size(), 10u);
    EXPECT_EQ(EnumNames<SpeechLanguage::LanguageType>::kNames.size(), 8u);
    EXPECT_EQ(kAchievementCount, 15u);
    EXPECT_EQ(EnumName(TextLanguage::LanguageType::Portuguese), "Portuguese");
    EXPECT_EQ(EnumName(TextLanguage::LanguageType::Undefined), "Undefined");
    EXPECT_EQ(EnumName(SpeechLanguage::LanguageType::Italian), "Italian");
    EXPECT_EQ(EnumName(SpeechLanguage::LanguageType::Undefined), "Undefined");
    EXPECT_EQ(EnumName(Achievement::Absinthium), "Absinthium");
    EXPECT_EQ(EnumName(Achievement::Behemoth), "Behemoth");
    // Polish exists among the text languages only, and a name unknown to an enum gives no value
    // instead of a default.
    EXPECT_EQ(EnumFromName<SpeechLanguage::LanguageType>("Polish"), std::nullopt);
    // The achievements run from 0 to 14, so 15 is the first value past the end; its name is empty.
    EXPECT_EQ(EnumName(static_cast<Achievement>(15)), "");
    // Goes from value to name and back. Two achievements sharing a name would fail here, since the
    // lookup can return only one of them.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(EnumFromName<Achievement>(EnumName(static_cast<Achievement>(i))),
                  static_cast<Achievement>(i));
}

TEST(GameState, CollectablesAreTheSameByIdAlone) {
    EXPECT_EQ(Collectable{3}, Collectable{3});
    EXPECT_NE(Collectable{3}, Collectable{4});
}

}  // namespace
}  // namespace veldgrim
