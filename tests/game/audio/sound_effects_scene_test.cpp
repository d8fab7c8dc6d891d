/*
 * Loads the same effects scene for each test, plays sounds through the controller, a sound maker
 * and self-running components, and reads the outcome from the audio sources. Two switches work
 * differently: SetSounds silences effects by taking their volume to 0, while SetSoundsMenu pauses
 * sources where they are. The effects level is kept in the game state, so it can change while
 * effects are off and take hold when they return.
 */
#include <gtest/gtest.h>

#include "game/audio/audio_controller.hpp"
#include "game/audio/audio_delay_component.hpp"
#include "game/audio/random_sound_control.hpp"
#include "game/audio/sound_maker.hpp"
#include "tests/game/audio/audio_world.hpp"

namespace veldgrim {
namespace {

using test::AudioWorld;

class SoundEffectsSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.Load("effects.json");
        game_.Frames(1);
        controller_ = AudioController::Instance();
        ASSERT_NE(controller_, nullptr);
        // The instance has to be the controller placed in the scene, not another one, or the tests
        // would steer sounds elsewhere.
        ASSERT_EQ(&controller_->Object(), game_.World().Find("AudioController"));
    }
    AudioWorld game_;
    AudioController* controller_ = nullptr;
};

TEST_F(SoundEffectsSceneTest, EffectsOffPlaySoundRunsSilentlyMakeSoundDoesNotStartAndOnRaisesAll) {
    controller_->SetSoundVolume(0.7f);
    controller_->SetSounds(false);
    controller_->PlaySound("PipeSound");
    AudioController::MakeSound("DoorSound");
    game_.Frames(2);
    EXPECT_TRUE(game_.Source("PipeSound").IsPlaying());
    EXPECT_FLOAT_EQ(game_.Source("PipeSound").Volume, 0.0f);
    EXPECT_FALSE(game_.Source("DoorSound").IsPlaying());

    // PipeSound has been running at volume 0, so raising the level makes it heard without another
    // call. DoorSound gets the level too but was not started, and needs the new MakeSound below.
    controller_->SetSounds(true);
    EXPECT_TRUE(game_.Source("PipeSound").IsPlaying());
    for (const char* name : {"PipeSound", "DoorSound", "Birds"})
        EXPECT_FLOAT_EQ(game_.Source(name).Volume, 0.7f) << name;

    AudioController::MakeSound("DoorSound");
    EXPECT_TRUE(game_.Source("DoorSound").IsPlaying());
}

TEST_F(SoundEffectsSceneTest, VolumeSliderWhileEffectsAreOffStoresTheVolumeButKeepsSilence) {
    controller_->SetSounds(false);
    controller_->SetSoundVolume(0.3f);
    // The setting and the sources part ways here: 0.3 is stored while the volumes stay at 0, and
    // switching effects on brings the sources to it.
    EXPECT_FLOAT_EQ(game_.State().GetSoundVolume(), 0.3f);
    for (const char* name : {"PipeSound", "DoorSound", "Birds"})
        EXPECT_FLOAT_EQ(game_.Source(name).Volume, 0.0f) << name;
    // An effect played now still comes in at the effects level, which is 0.
    controller_->PlaySound("PipeSound");
    EXPECT_FLOAT_EQ(game_.Source("PipeSound").Volume, 0.0f);
    controller_->SetSounds(true);
    EXPECT_FLOAT_EQ(game_.Source("DoorSound").Volume, 0.3f);
}

TEST_F(SoundEffectsSceneTest, PauseMenuHoldsEveryEffectWhereItIsAndClosingResumesThem) {
    controller_->PlaySound("PipeSound");
    // Moves the clip a few frames past its start, so a rewind to 0 could not be mistaken for a
    // held position.
    game_.Frames(3);
    vg::AudioSource& pipe = game_.Source("PipeSound");
    vg::AudioSource& birds = game_.Source("Birds");
    controller_->SetSoundsMenu(false);
    // Positions are taken after the pause, so finding the same values a second later proves that
    // playback stood still.
    const float pipeAt = pipe.Time();
    const float birdsAt = birds.Time();
    const auto birdsClip = birds.Clip;
    game_.Seconds(1);
    EXPECT_TRUE(pipe.IsPaused());
    EXPECT_FLOAT_EQ(pipe.Time(), pipeAt);
    // The self-playing group must not treat the pause as the end of its variant.
    EXPECT_TRUE(birds.IsPaused());
    EXPECT_FLOAT_EQ(birds.Time(), birdsAt);
    EXPECT_EQ(birds.Clip, birdsClip);

    controller_->SetSoundsMenu(true);
    game_.Frames(2);
    EXPECT_TRUE(pipe.IsPlaying());
    // Had the clip restarted from 0, two frames would not have brought it past the three played
    // before the pause.
    EXPECT_GT(pipe.Time(), pipeAt);
}

TEST_F(SoundEffectsSceneTest, MissingNamesPlayStopAndReturnNothing) {
    vg::log::Capture capture;
    controller_->PlaySound("NoSuchSound");
    controller_->PlaySoundDelayed("NoSuchSound", 1);
    controller_->PlaySoundRandom("NoSuchSound", "Birds");
    // A known sound with an unknown list must not start either; the check on PipeSound below
    // depends on this call.
    controller_->PlaySoundRandom("PipeSound", "NoSuchList");
    controller_->StopSound("NoSuchSound");
    EXPECT_EQ(controller_->GetSound("NoSuchSound"), nullptr);
    game_.Get<SoundMaker>("Chime").MakeSoundRandom("NoSuchSound");
    game_.Frames(1);
    EXPECT_FALSE(game_.Source("PipeSound").IsPlaying());
    EXPECT_FALSE(capture.Contains(vg::log::Level::Error, ""));
}

TEST_F(SoundEffectsSceneTest, DelayedAndRandomEffectsTakeTheEffectsLevelAtOnce) {
    controller_->SetSoundVolume(0.4f);
    controller_->PlaySoundDelayed("DoorSound", 0.5f);
    // The level is applied with the call itself, while the sound is still waiting out its delay.
    EXPECT_FLOAT_EQ(game_.Source("DoorSound").Volume, 0.4f);
    game_.Seconds(0.3f);
    // At 0.3 s of a 0.5 s delay the position is still 0; after 0.7 s in all it has moved.
    EXPECT_NEAR(game_.Source("DoorSound").Time(), 0.0f, 1e-6);
    game_.Seconds(0.4f);
    EXPECT_GT(game_.Source("DoorSound").Time(), 0.0f);

    controller_->PlaySoundRandom("PipeSound", "Birds");
    const std::string clip = game_.Source("PipeSound").Clip->Name();
    // The pick is random, so both clips of the Birds list are accepted.
    EXPECT_TRUE(clip == "step" || clip == "pickup") << clip;
    EXPECT_FLOAT_EQ(game_.Source("PipeSound").Volume, 0.4f);
}

TEST_F(SoundEffectsSceneTest, PlayMySoundOnceNeverPlaysAgainEvenAfterAFirstCallWithEffectsOff) {
    SoundMaker& maker = game_.Get<SoundMaker>("Chime");
    EXPECT_TRUE(maker.IContainMySound);
    controller_->SetSounds(false);
    // The first call uses up the single play although nothing is heard: PlayedSound is set even
    // with effects off. PlayMySound ignores that flag, as the last lines show.
    maker.PlayMySoundOnce();
    EXPECT_TRUE(maker.PlayedSound);
    EXPECT_FALSE(game_.Source("Chime").IsPlaying());
    controller_->SetSounds(true);
    maker.PlayMySoundOnce();
    EXPECT_FALSE(game_.Source("Chime").IsPlaying());
    maker.PlayMySound();
    EXPECT_TRUE(game_.Source("Chime").IsPlaying());
}

TEST_F(SoundEffectsSceneTest, SelfPlayingGroupRestartsWithAVariantInTheFrameAfterTheEnd) {
    vg::AudioSource& birds = game_.Source("Birds");
    int restarts = 0;
    float last = birds.Time();
    for (int frame = 0; frame < 120; ++frame) {
        game_.Frames(1);
        // Checked in each frame, so a gap of even one silent frame between two variants fails.
        ASSERT_TRUE(birds.IsPlaying()) << "silent in frame " << frame;
        // A position lower than in the frame before means that a new variant has begun. With
        // nothing but the longer one, 2 s would still bring about five restarts, so four leaves
        // some room.
        if (birds.Time() < last) ++restarts;
        last = birds.Time();
    }
    EXPECT_GE(restarts, 4);  // 2 s of variants of 0.09 s and 0.33 s

    AudioController::Instance()->SetSounds(false);
    // Stopping by hand looks like the end of a variant, but with effects off the group must not
    // start the next one.
    birds.Stop();
    game_.Frames(5);
    EXPECT_FALSE(birds.IsPlaying());
}

TEST_F(SoundEffectsSceneTest, DelayComponentStopsWhenDeactivatedAndWaitsTheFullDelayAgain) {
    vg::AudioSource& drip = game_.Source("Drip");
    EXPECT_FALSE(drip.Loop);
    // Silence at 0.4 s and sound at 0.6 s place the delay between the two.
    game_.Seconds(0.4f);
    EXPECT_FALSE(drip.IsPlaying());
    game_.Seconds(0.2f);
    EXPECT_TRUE(drip.IsPlaying());

    drip.Object().SetActive(false);
    // Longer than the whole delay: if waiting went on while inactive, the sound would already play
    // at the 0.4 s check after reactivation.
    game_.Seconds(1.0f);
    drip.Object().SetActive(true);
    game_.Seconds(0.4f);
    EXPECT_FALSE(drip.IsPlaying());
    game_.Seconds(0.2f);
    EXPECT_TRUE(drip.IsPlaying());
}

}  // namespace
}  // namespace veldgrim
