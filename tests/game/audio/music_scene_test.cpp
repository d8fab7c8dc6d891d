/*
 * Runs the music and ambience components inside loaded scenes and reads volumes, clips and play
 * state from the audio sources after measured stretches of game time. Settings go into the game
 * state before a scene is loaded, since the scene's sources fade towards those levels. Each test
 * has its own world, but may load several scenes into it to see which objects survive.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/audio/ambient_sound_switcher.hpp"
#include "game/audio/audio_mix_and_crossfade.hpp"
#include "game/audio/fade_in_after_special_music.hpp"
#include "game/audio/music_controller.hpp"
#include "game/audio/music_special.hpp"
#include "tests/game/audio/audio_world.hpp"

namespace veldgrim {
namespace {

using test::AudioWorld;

class MusicSceneTest : public ::testing::Test {
  protected:
    // Sets a different level for each kind of sound, so a source that follows the wrong setting
    // shows up: 0 for music, 0.8 for effects and 0.6 for speech. The one frame after the load lets
    // the scene's components start.
    void LoadMusicScene() {
        game_.State().SetMusicOn(false);
        game_.State().SetSoundVolume(0.8f);
        game_.State().SetSpeechVolume(0.6f);
        game_.Load("music_scene.json");
        game_.Frames(1);
    }
    AudioWorld game_;
};

TEST_F(MusicSceneTest, MusicOffAfterALoadKeepsMusicSilentWhileEffectsAndSpeechFadeIn) {
    LoadMusicScene();
    ASSERT_NE(MusicController::Instance(), nullptr);
    // Fades rise by 1 a second whatever their target, so both sources are near 0.3 after 0.3 s.
    // The tolerance of 0.03 is just under two frames.
    game_.Seconds(0.3f);
    EXPECT_FLOAT_EQ(game_.Source("Theme").Volume, 0.0f);
    EXPECT_NEAR(game_.Source("PipeSound").Volume, 0.3f, 0.03f);
    EXPECT_NEAR(game_.Source("Voice").Volume, 0.3f, 0.03f);
    // After 1.3 s in all, both fades are past their ends, at 0.8 s and 0.6 s.
    game_.Seconds(1.0f);
    EXPECT_FLOAT_EQ(game_.Source("Theme").Volume, 0.0f);
    EXPECT_FLOAT_EQ(game_.Source("PipeSound").Volume, 0.8f);
    EXPECT_FLOAT_EQ(game_.Source("Voice").Volume, 0.6f);
    EXPECT_FALSE(MusicController::Instance()->IsFading());
}

TEST_F(MusicSceneTest, ASceneChangeDuringAFadeInFadesOutFromTheCurrentVolumes) {
    LoadMusicScene();
    // At 0.4 s neither 0.8 nor 0.6 has been reached, so the fade-out below interrupts a rise.
    game_.Seconds(0.4f);
    const float reached = game_.Source("PipeSound").Volume;
    ASSERT_GT(reached, 0.3f);
    MusicController::Instance()->FadeOut();
    game_.Seconds(0.1f);
    // Measured from the volume reached, not from the target: a fade-out that began at 0.8 would
    // give about 0.7 here instead of 0.3.
    EXPECT_NEAR(game_.Source("PipeSound").Volume, reached - 0.1f, 0.03f);
    EXPECT_LT(game_.Source("Voice").Volume, reached);
    // About 0.3 is left to fall at 1 a second, so half a second is enough.
    game_.Seconds(0.5f);
    for (const char* name : {"Theme", "PipeSound", "Voice"})
        EXPECT_FLOAT_EQ(game_.Source(name).Volume, 0.0f) << name;
    EXPECT_FALSE(MusicController::Instance()->IsFading());
}

TEST_F(MusicSceneTest, ALaterControllerGivesWayToTheFirstOne) {
    game_.Load("music_scene.json");
    game_.Frames(1);
    MusicController* first = MusicController::Instance();
    // The same scene brings a second controller along. The first has to survive the load, and the
    // newcomer has to be gone within two frames.
    game_.Load("music_scene.json");
    game_.Frames(2);
    EXPECT_EQ(MusicController::Instance(), first);
    EXPECT_EQ(game_.World().FindObjectsOfType<MusicController>().size(), 1u);
}

TEST_F(MusicSceneTest, SpecialMusicOutlivesTheLoadAndTheWaitingMusicRisesOnlyAfterIt) {
    game_.State().SetMusicVolume(0.9f);
    game_.Load("credits_scene.json");
    game_.Frames(2);
    SpecialMusic* special = SpecialMusic::Instance();
    ASSERT_NE(special, nullptr);
    // As a root object it has no parent that could take it down when the next scene replaces this
    // one.
    EXPECT_EQ(special->GetTransform().Parent(), nullptr);

    game_.Load("after_credits_scene.json");
    game_.Seconds(1.0f);
    ASSERT_EQ(SpecialMusic::Instance(), special);
    vg::AudioSource& late = game_.Source("LateTheme");
    EXPECT_TRUE(game_.Source("SpecialMusic").IsPlaying());
    EXPECT_FLOAT_EQ(late.Volume, 0.0f);
    EXPECT_FALSE(late.IsPlaying());

    special->FadeOutAfterCredits();
    game_.Seconds(0.5f);
    EXPECT_FLOAT_EQ(late.Volume, 0.0f);  // still fading out, down by 1 a second
    game_.Seconds(0.6f);
    ASSERT_EQ(SpecialMusic::Instance(), nullptr);
    // The waiting music may already have begun to rise in the frames since the special music
    // ended, so the rise is measured from here: 0.25 in half a second, or 0.5 a second.
    const float start = late.Volume;
    game_.Seconds(0.5f);
    EXPECT_NEAR(late.Volume - start, 0.25f, 0.02f);
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_NE(late.Object().Tag(), "Music");
    // At 0.5 a second the full 0.9 takes 1.8 s, so two more seconds complete it. The "Music" tag
    // is absent during the rise and present once it is over.
    game_.Seconds(2.0f);
    EXPECT_FLOAT_EQ(late.Volume, 0.9f);
    EXPECT_EQ(late.Object().Tag(), "Music");
    EXPECT_FALSE(game_.Get<FadeInAfterSpecialMusic>("LateTheme").IsWaiting());
}

// The clips the switcher plays, in order, until `count` have started.
std::vector<int> SwitchOrder(AudioWorld& game, const std::string& name, size_t count) {
    auto& switcher = game.Get<AmbientSoundSwitcher>(name);
    std::vector<int> order{switcher.LastValue()};
    // The frame limit ends the loop if the switcher stalls; the caller then gets fewer than
    // `count` entries.
    for (int frame = 0; frame < 2000 && order.size() < count; ++frame) {
        const float before = game.Source(name).Time();
        game.Frames(1);
        // A playback time that jumps back counts as a start too, because a clip that follows
        // itself leaves LastValue unchanged.
        if (game.Source(name).Time() < before || switcher.LastValue() != order.back())
            order.push_back(switcher.LastValue());
    }
    return order;
}

TEST_F(MusicSceneTest, AmbientSwitcherRotatesInListOrderOrNeverRepeatsAtRandom) {
    game_.Load("ambience_scene.json");
    game_.Frames(1);
    // Six entries are enough to see the list of four wrap round to 0.
    EXPECT_EQ(SwitchOrder(game_, "ListedAmbience", 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));

    const std::vector<int> random = SwitchOrder(game_, "RandomAmbience", 40);
    // A stalled switcher would return a short list, which could pass the loop below without
    // showing anything.
    ASSERT_EQ(random.size(), 40u);
    for (size_t i = 1; i < random.size(); ++i)
        EXPECT_NE(random[i], random[i - 1]) << "at " << i;
    // Three different values must turn up, so swinging between two clips does not pass as random.
    EXPECT_EQ(std::set<int>(random.begin(), random.end()).size(), 3u);
}

TEST_F(MusicSceneTest, AmbientSwitcherWaitsWhileMusicIsOff) {
    game_.State().SetMusicOn(false);
    game_.Load("ambience_scene.json");
    game_.Seconds(1.0f);
    EXPECT_FALSE(game_.Source("ListedAmbience").IsPlaying());
    // The switcher is still at the first entry: a second of silence was not taken for the end of a
    // clip.
    EXPECT_EQ(game_.Get<AmbientSoundSwitcher>("ListedAmbience").LastValue(), 0);
}

TEST_F(MusicSceneTest, CrossFadeSwitchesOnceAndASecondOneChangesNothing) {
    game_.Load("ambience_scene.json");
    game_.Frames(1);
    auto& fader = game_.Get<AudioMixAndCrossfade>("Fader");
    vg::AudioSource& source = game_.Source("Fader");
    fader.CrossFade();
    game_.Seconds(0.05f);  // two or three physics steps of -0.25
    // From 0.8, one step leaves 0.55 and two leave 0.3, so a volume under 0.48 takes at least two
    // steps. The old clip is still in place while it falls.
    EXPECT_LT(source.Volume, 0.8f * 0.6f);
    EXPECT_EQ(source.Clip->Name(), "step");
    game_.Seconds(0.2f);
    EXPECT_EQ(source.Clip->Name(), "pickup");
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(fader.IsCrossFading());
    EXPECT_FLOAT_EQ(source.Volume, 0.8f);

    // A volume the fader would not choose itself: a second fade would lower it or bring it back to
    // 0.8, so an unchanged 0.5 shows that nothing ran.
    source.Volume = 0.5f;
    fader.CrossFade();
    game_.Seconds(0.3f);
    EXPECT_FLOAT_EQ(source.Volume, 0.5f);
    EXPECT_EQ(source.Clip->Name(), "pickup");
    EXPECT_FALSE(fader.IsCrossFading());
}

}  // namespace
}  // namespace veldgrim
