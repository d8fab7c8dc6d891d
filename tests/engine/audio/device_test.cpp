// Real playback on SDL_mixer through SDL's dummy driver, which consumes sound at the real rate
// without a sound card.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "audio_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/mixer_device.hpp"
#include "engine/core/world.hpp"

using namespace vg;
using namespace vg::test;

namespace {

// Passing -1 to Mix_AllocateChannels reads the channel count without changing it. Mix_Playing also
// reports paused channels, and muted ones still play, so this lists the channels in use, not the
// audible ones. The mixer is shared by the whole process, so the result is not limited to one
// world.
std::vector<int> PlayingChannels() {
    std::vector<int> out;
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
        if (Mix_Playing(i)) out.push_back(i);
    return out;
}

class AudioDevice : public ::testing::Test {
  protected:
    // SDL reads the driver hint when audio is opened, so it is set once, before the first test
    // builds its world.
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
    void SetUp() override {
        data.AddClip("long", 2.0);
        data.AddClip("short", 0.05);
        world = std::make_unique<World>(WorldConfig{data.Root()});
        // Asking for the real device may fail, in which case the system stays on the simulated
        // clock. Reading the mode back detects that, and the test is skipped.
        AudioSystem::Of(*world).SetSimulated(false);
        if (AudioSystem::Of(*world).IsSimulated()) GTEST_SKIP() << "no dummy sound driver";
    }
    // The returned component belongs to the world, so the reference must not be used once its
    // object is destroyed or the world is reset.
    AudioSource& Source(const char* clip, const char* name = "Speaker") {
        auto* s = world->CreateObject(name).AddComponent<AudioSource>();
        s->Clip = AudioSystem::Of(*world).LoadClip(clip);
        return *s;
    }

    // Members are destroyed in reverse order, so the world goes before the data directory it reads
    // from.
    AudioDataDir data;
    std::unique_ptr<World> world;
};

TEST_F(AudioDevice, PlayTakesAChannelPerSoundAndStopGivesThemBack) {
    AudioSource& s = Source("long");
    s.Loop = true;
    s.Play();
    EXPECT_EQ(PlayingChannels().size(), 1u);
    s.PlayOneShot(AudioSystem::Of(*world).LoadClip("long"));
    EXPECT_EQ(PlayingChannels().size(), 2u);
    // Stepping must neither drop a running sound nor start it on a second channel.
    world->Step(0.01f);
    EXPECT_EQ(PlayingChannels().size(), 2u);
    s.Stop();
    EXPECT_TRUE(PlayingChannels().empty());
}

TEST_F(AudioDevice, VolumeMuteAndListenerVolumeSetTheChannelGain) {
    AudioSource& s = Source("long");
    s.Volume = 0.5f;
    s.Play();
    auto channels = PlayingChannels();
    ASSERT_EQ(channels.size(), 1u);
    const int ch = channels[0];
    // A volume of -1 queries the channel without changing it. The source's 0.5 gives half of the
    // maximum.
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);
    AudioSystem::Of(*world).SetVolume(0.5f);
    // The listener volume multiplies the source volume, 0.5 * 0.5 = 0.25, and reaches the channel
    // without a step.
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 4);
    s.Mute = true;
    // Mute is a plain field, so the channel follows it at the next step.
    world->Step(0.01f);
    EXPECT_EQ(Mix_Volume(ch, -1), 0);
    EXPECT_EQ(PlayingChannels().size(), 1u);  // muted, not stopped
}

TEST_F(AudioDevice, PauseAndListenerPausePauseTheChannels) {
    AudioSource& effect = Source("long", "Effect");
    AudioSource& menu = Source("long", "Menu");
    menu.IgnoreListenerPause = true;
    effect.Play();
    menu.Play();
    effect.Pause();
    // With -1, Mix_Paused returns how many channels are paused.
    EXPECT_EQ(Mix_Paused(-1), 1);
    effect.UnPause();
    EXPECT_EQ(Mix_Paused(-1), 0);
    AudioSystem::Of(*world).SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 1);  // the menu music plays on
    AudioSystem::Of(*world).SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(AudioDevice, DisablingOrDestroyingTheSourceHaltsItsChannels) {
    // The passes share one world, so each must leave the mixer empty or the count of two in the
    // next pass fails. After the destroying pass the reference is dead and is not touched again.
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        AudioSource& s = Source("long");
        s.Play();
        s.PlayOneShot(s.Clip);
        ASSERT_EQ(PlayingChannels().size(), 2u);
        if (how == 0) s.SetEnabled(false);
        if (how == 1) s.Object().SetActive(false);
        if (how == 2) world->Destroy(s.Object());
        world->Step(0.01f);
        EXPECT_TRUE(PlayingChannels().empty());
    }
}

TEST_F(AudioDevice, DestroyingTheWorldHaltsItsSounds) {
    Source("long").Play();
    ASSERT_EQ(PlayingChannels().size(), 1u);
    world.reset();
    EXPECT_TRUE(PlayingChannels().empty());
}

TEST_F(AudioDevice, SwitchingToTheSimulatedClockHandsOverWithoutStopping) {
    AudioSource& s = Source("long");
    s.Play();
    AudioSystem::Of(*world).SetSimulated(true);
    // The channels are released, but the source keeps its position and carries on under the
    // simulated clock. Switching back takes a channel again.
    EXPECT_TRUE(PlayingChannels().empty());
    world->Step(0.25f);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.25, 1e-5);
    AudioSystem::Of(*world).SetSimulated(false);
    EXPECT_EQ(PlayingChannels().size(), 1u);
}

TEST_F(AudioDevice, PitchPlaysAChunkRenderedToTheScaledLength) {
    AudioSource& s = Source("long");
    s.Pitch = 2;
    s.Play();
    // Chunk bytes divided by bytes per second, that is rate * channels * 2 for 16-bit samples,
    // give the playing time at the device rate.
    auto seconds = [](int channel) {
        const Mix_Chunk* chunk = Mix_GetChunk(channel);
        MixerDevice* device = MixerDevice::IfOpen();
        return static_cast<double>(chunk->alen) /
               (device->Frequency() * device->Channels() * sizeof(int16_t));
    };
    auto channels = PlayingChannels();
    ASSERT_EQ(channels.size(), 1u);
    // Pitch 2 renders the 2 s clip into a 1 s chunk.
    EXPECT_NEAR(seconds(channels[0]), 1.0, 1e-3);
    world->Step(0.25f);  // 0.5 s into the clip
    s.Pitch = 0.5f;
    // A step of zero length lets the system notice the new pitch without moving the position. The
    // remaining 1.5 s at pitch 0.5 then take 3 s.
    world->Step(0.0f);
    channels = PlayingChannels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_NEAR(seconds(channels[0]), (2.0 - 0.5) / 0.5, 1e-3);  // restarted where it was
}

TEST_F(AudioDevice, NonLoopingClipEndsWhenTheDeviceHasPlayedIt) {
    AudioSource& s = Source("short");
    s.Play();
    // The dummy driver consumes sound in real time: wait for it, with a generous bound.
    const Uint64 giveUp = SDL_GetTicks64() + 5000;
    // The deadline turns a sound that never ends into a failed expectation, not a hang.
    while (s.IsPlaying() && SDL_GetTicks64() < giveUp) {
        SDL_Delay(5);
        world->Step(0.005f);
    }
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(PlayingChannels().empty());
}

TEST_F(AudioDevice, OggDecodesToTheLengthMeasuredFromItsHeaders) {
    std::filesystem::copy_file(std::filesystem::path(VELDGRIM_TEST_DIR) / "fixtures/audio/tone.ogg",
                               data.Audio("tone.ogg"));
    AudioClipPtr clip = AudioSystem::Of(*world).LoadClip("tone");
    MixerDevice* device = MixerDevice::IfOpen();
    ASSERT_NE(device, nullptr);
    auto chunk = device->ChunkOf(*clip);
    ASSERT_TRUE(chunk);
    const double decoded = static_cast<double>(chunk->alen) /
                           (device->Frequency() * device->Channels() * sizeof(int16_t));
    // The tolerance leaves room for rounding when the clip is converted to the device format.
    EXPECT_NEAR(decoded, clip->Length(), 1e-3);
}

}  // namespace
