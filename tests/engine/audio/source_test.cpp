/*
 * Steps a world on the simulated audio clock and checks how an AudioSource's playback state
 * follows its calls, its fields and the passing frames. The fixture supplies clips of known length
 * and the step is a fixed 0.1 s, so positions and stopping frames can be worked out by hand. Play,
 * Stop, Pause and the enabled state act at once, while time, changes to Clip and deferred
 * destruction need a step before they show. One-shots are tracked apart from the main clip but
 * stop together with it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "audio_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/world.hpp"

using namespace vg;
using namespace vg::test;

namespace {

// The clip lengths are whole multiples of this step, so the 1 s clip takes 10 frames and the 0.5 s
// clip takes 5.
constexpr float kDt = 0.1f;

// A headless world (simulated clock) with clips of known length: "one" 1 s, "half" 0.5 s,
// "blip" 0.2 s.
class AudioSimulated : public ::testing::Test {
  protected:
    AudioSimulated() {
        data.AddClip("one", 1.0);
        data.AddClip("half", 0.5);
        data.AddClip("blip", 0.2);
        world = std::make_unique<World>(WorldConfig{data.Root()});
    }
    AudioClipPtr Clip(const char* name) { return AudioSystem::Of(*world).LoadClip(name); }
    AudioSource& Source(const char* clip, const char* name = "Speaker") {
        auto* s = world->CreateObject(name).AddComponent<AudioSource>();
        s->Clip = Clip(clip);
        return *s;
    }
    // Frames stepped until the source stops playing (up to `limit`).
    int FramesUntilStopped(AudioSource& s, int limit = 100) {
        // Each pass steps first and checks afterwards, so the result is the number of frames
        // consumed. A source that outlasts the limit gives -1, which matches no expected count.
        for (int i = 1; i <= limit; ++i) {
            world->Step(kDt);
            if (!s.IsPlaying()) return i;
        }
        return -1;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world->Step(kDt);
    }

    // Declared before the world so that it is destroyed after it.
    AudioDataDir data;
    std::unique_ptr<World> world;
};

TEST_F(AudioSimulated, HeadlessWorldsRunTheSimulatedClock) {
    EXPECT_TRUE(AudioSystem::Of(*world).IsSimulated());
}

TEST_F(AudioSimulated, ClipStopsAfterItsLengthScaledByPitch) {
    struct Case {
        float pitch;
        int frames;
    };
    // Frames are length / pitch / step: 1 / 2 / 0.1 = 5 at double speed and 1 / 0.5 / 0.1 = 20 at
    // half speed.
    for (Case c : {Case{1, 10}, Case{2, 5}, Case{0.5f, 20}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& s = Source("one");
        s.Pitch = c.pitch;
        s.Play();
        EXPECT_TRUE(s.IsPlaying());
        EXPECT_EQ(FramesUntilStopped(s), c.frames);
        // A clip that ends by itself rewinds, just as Stop does.
        EXPECT_EQ(s.Time(), 0);
    }
}

TEST_F(AudioSimulated, TimeFollowsPlaybackAndPlayRestartsFromTheStart) {
    AudioSource& s = Source("one");
    s.Play();
    Steps(3);
    EXPECT_NEAR(s.Time(), 0.3, 1e-5);
    // Calling Play on a playing source starts over at once, without waiting for a step.
    s.Play();
    EXPECT_EQ(s.Time(), 0);
    Steps(2);
    EXPECT_NEAR(s.Time(), 0.2, 1e-5);
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.Time(), 0);
}

TEST_F(AudioSimulated, LoopKeepsPlayingAndWrapsTime) {
    AudioSource& s = Source("half");
    s.Loop = true;
    s.Play();
    Steps(12);  // 1.2 s into a 0.5 s loop
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.2, 1e-5);
    s.Loop = false;  // the current pass finishes, then it stops
    // Position 0.2 in a 0.5 s clip leaves 0.3 s, hence three frames.
    EXPECT_EQ(FramesUntilStopped(s), 3);
}

TEST_F(AudioSimulated, PlayDelayedWaitsThenPlaysTheWholeClip) {
    AudioSource& s = Source("half");
    s.PlayDelayed(0.3f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.IsPlaying());  // waiting counts as playing
        EXPECT_EQ(s.Time(), 0);
        world->Step(kDt);
    }
    EXPECT_EQ(s.Time(), 0);  // the delay ran out exactly at this frame
    world->Step(kDt);
    EXPECT_NEAR(s.Time(), 0.1, 1e-5);
    // One frame of the clip has already played after the delay, so four of its five remain.
    EXPECT_EQ(FramesUntilStopped(s), 4);
}

TEST_F(AudioSimulated, PauseHoldsThePositionAndUnPauseResumesFromIt) {
    AudioSource& s = Source("half");
    s.Play();
    Steps(2);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsPaused());
    // Ten frames are longer than the whole clip, so a pause that let time run on would have ended
    // it.
    Steps(10);
    EXPECT_NEAR(s.Time(), 0.2, 1e-5);
    s.UnPause();
    EXPECT_TRUE(s.IsPlaying());
    // The 0.3 s left after the pause take three frames.
    EXPECT_EQ(FramesUntilStopped(s), 3);
}

TEST_F(AudioSimulated, PauseDuringTheDelayHoldsTheDelay) {
    AudioSource& s = Source("half");
    s.PlayDelayed(0.2f);
    world->Step(kDt);
    s.Pause();
    // Half of the 0.2 s delay is used up here. The paused frames must not consume the other half.
    Steps(5);
    s.UnPause();
    world->Step(kDt);
    EXPECT_EQ(s.Time(), 0);  // the second 0.1 s of the delay
    world->Step(kDt);
    EXPECT_NEAR(s.Time(), 0.1, 1e-5);
}

TEST_F(AudioSimulated, PlayOneShotLayersOverTheMainClipWithoutInterruptingIt) {
    AudioSource& s = Source("one");
    s.Play();
    Steps(2);
    s.PlayOneShot(Clip("blip"));
    s.PlayOneShot(Clip("half"), 0.5f);
    EXPECT_EQ(s.OneShotsPlaying(), 2u);
    // Starting one-shots leaves the main clip's position alone.
    EXPECT_NEAR(s.Time(), 0.2, 1e-5);
    // Two frames use up the 0.2 s blip and leave 0.3 s of the other one-shot, which the three
    // frames further down finish.
    Steps(2);
    EXPECT_EQ(s.OneShotsPlaying(), 1u);  // the blip ended
    ASSERT_EQ(s.OneShotClips().size(), 1u);
    EXPECT_EQ(s.OneShotClips()[0]->Name(), "half");
    EXPECT_NEAR(s.Time(), 0.4, 1e-5);
    Steps(3);
    EXPECT_EQ(s.OneShotsPlaying(), 0u);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_NEAR(s.Time(), 0.7, 1e-5);
}

TEST_F(AudioSimulated, OneShotPlaysOnAnIdleSourceAndStopEndsEverything) {
    AudioSource& s = Source("one");
    s.PlayOneShot(Clip("half"));
    EXPECT_FALSE(s.IsPlaying());  // one-shots are not the main clip
    EXPECT_EQ(s.OneShotsPlaying(), 1u);
    // Play on the main clip is followed by Stop to show that one call ends both kinds of sound.
    s.Play();
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.OneShotsPlaying(), 0u);
}

TEST_F(AudioSimulated, DisablingOrDestroyingTheSourceStopsItsSound) {
    enum class How { DisableComponent, DeactivateObject, DeactivateParent, DestroyObject };
    for (How how : {How::DisableComponent, How::DeactivateObject, How::DeactivateParent,
                    How::DestroyObject}) {
        SCOPED_TRACE(static_cast<int>(how));
        SceneObject& parent = world->CreateObject("Parent");
        auto* s = world->CreateObject("Child", &parent).AddComponent<AudioSource>();
        s->Clip = Clip("one");
        // Looping rules out the clip simply running to its end as the reason for the silence.
        s->Loop = true;
        s->Play();
        s->PlayOneShot(Clip("half"));
        // The Ref turns empty once the component is gone, which gives a way to ask about it
        // without touching the raw pointer.
        Ref<AudioSource> ref(s);
        world->Step(kDt);
        switch (how) {
            case How::DisableComponent:
                s->SetEnabled(false);
                break;
            case How::DeactivateObject:
                s->Object().SetActive(false);
                break;
            case How::DeactivateParent:
                parent.SetActive(false);
                break;
            case How::DestroyObject:
                world->Destroy(s->Object());
                break;
        }
        // Destruction is carried out during this step. In that case the raw pointer is dead
        // afterwards, so the loop moves on before using it.
        world->Step(kDt);
        if (how == How::DestroyObject) {
            EXPECT_FALSE(ref);
            continue;
        }
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_EQ(s->OneShotsPlaying(), 0u);
        EXPECT_EQ(s->Time(), 0);
    }
}

TEST_F(AudioSimulated, PlayOnAwakePlaysWheneverTheSourceIsEnabled) {
    // Music and Later leave PlayOnAwake out, so their sound depends on it being on by default.
    auto file = data.Root() / "scene.json";
    std::ofstream(file) << R"({"name": "Awake", "objects": [
        {"name": "Music", "components": [{"type": "AudioSource", "Clip": "one", "Loop": true}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "Clip": "one",
                                          "PlayOnAwake": false}]},
        {"name": "Later", "active": false,
         "components": [{"type": "AudioSource", "Clip": "half"}]}]})";
    ASSERT_TRUE(world->Scenes().LoadSceneFile(file));
    auto* music = world->Find("Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(world->Find("Quiet")->GetComponent<AudioSource>()->IsPlaying());
    Steps(3);
    EXPECT_NEAR(music->Time(), 0.3, 1e-5);

    // This object is still inactive, so it is searched for among all the world's objects.
    SceneObject* later = nullptr;
    for (SceneObject* o : world->AllObjects())
        if (o->Name() == "Later") later = o;
    ASSERT_NE(later, nullptr);
    later->SetActive(true);
    // Activation starts the sound immediately, with no step in between.
    EXPECT_TRUE(later->GetComponent<AudioSource>()->IsPlaying());

    music->SetEnabled(false);
    music->SetEnabled(true);  // enabled again: plays from the start
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Time(), 0);
}

TEST_F(AudioSimulated, PlayingADisabledSourceWarnsAndDoesNothing) {
    AudioSource& s = Source("one");
    s.SetEnabled(false);
    // Each of the two refused calls must log its own warning, and the warning names the object so
    // that it can be found in a scene.
    log::Capture capture;
    s.Play();
    s.PlayOneShot(Clip("blip"));
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.OneShotsPlaying(), 0u);
    EXPECT_EQ(capture.Count("disabled"), 2u);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "\"Speaker\""));
}

TEST_F(AudioSimulated, PlayWithoutAClipPlaysNothing) {
    AudioSource& s = Source("one");
    s.Play();
    s.Clip = nullptr;
    // Playing with no clip also ends the sound started before, so nothing of the old clip lingers.
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSimulated, ChangingTheClipStopsTheOneThatPlays) {
    AudioSource& s = Source("one");
    s.Play();
    world->Step(kDt);
    s.Clip = Clip("half");
    // Clip is a plain field, so the replacement is noticed during the step. The old sound stops
    // and the new clip waits for its own Play.
    world->Step(kDt);
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    EXPECT_EQ(FramesUntilStopped(s), 5);
}

TEST_F(AudioSimulated, ListenerPauseFreezesEverySourceExceptThoseThatIgnoreIt) {
    AudioSource& effect = Source("one", "Effect");
    AudioSource& menu = Source("one", "Menu");
    menu.IgnoreListenerPause = true;
    effect.Play();
    menu.Play();
    world->Step(kDt);
    AudioSystem::Of(*world).SetPaused(true);
    Steps(3);
    // The paused source stays at the 0.1 s reached before the pause, while the exempt one adds
    // three frames and reaches 0.4 s.
    EXPECT_NEAR(effect.Time(), 0.1, 1e-5);
    EXPECT_TRUE(effect.IsPlaying());  // still playing, the listener is paused
    EXPECT_NEAR(menu.Time(), 0.4, 1e-5);
    AudioSystem::Of(*world).SetPaused(false);
    world->Step(kDt);
    EXPECT_NEAR(effect.Time(), 0.2, 1e-5);
}

TEST_F(AudioSimulated, ApplicationPauseFreezesSourcesLikeTheListenerPause) {
    AudioSource& s = Source("one");
    s.Play();
    world->Step(kDt);
    world->SetApplicationPaused(true);
    // The application pause shows through the audio system's own paused state, though nobody
    // called SetPaused.
    EXPECT_TRUE(AudioSystem::Of(*world).IsPaused());
    Steps(2);
    EXPECT_NEAR(s.Time(), 0.1, 1e-5);
    world->SetApplicationPaused(false);
    world->Step(kDt);
    EXPECT_NEAR(s.Time(), 0.2, 1e-5);
}

TEST_F(AudioSimulated, ClockRunsInRealTimeLikeTheDeviceWhateverTheTimeScale) {
    AudioSource& s = Source("one");
    s.Play();
    world->SetTimeScale(0);  // the pause menu: the sound card keeps playing
    Steps(3);
    EXPECT_NEAR(s.Time(), 0.3, 1e-5);
    world->SetTimeScale(2);
    Steps(1);
    // One frame adds 0.1 s and not 0.2 s, because the time scale of 2 is ignored.
    EXPECT_NEAR(s.Time(), 0.4, 1e-5);
}

TEST_F(AudioSimulated, SoundStartedThisFrameIsNotAdvancedByIt) {
    // A source enabled while the frame starts, before the audio system's turn (a scene
    // activated then), begins at 0.
    AudioSource* s = nullptr;
    // The hook captures the pointer by reference. It is null at registration and filled in below,
    // so the sound first starts inside the step.
    int hook = world->AddHook(Phase::FrameStart, [&] {
        if (s && !s->IsPlaying()) s->Play();
    });
    s = &Source("one");
    world->Step(kDt);
    EXPECT_TRUE(s->IsPlaying());
    // A system that advanced every playing source would already show 0.1 here.
    EXPECT_EQ(s->Time(), 0);
    world->RemoveHook(hook);
    world->Step(kDt);
    EXPECT_NEAR(s->Time(), 0.1, 1e-5);
}

TEST_F(AudioSimulated, InstantiatedSourceCopiesItsSettingsButNotItsPlayback) {
    AudioSource& s = Source("half");
    s.Volume = 0.25f;
    s.Loop = true;
    // Switched off because the copy would otherwise start playing on its own and hide whether
    // playback state was copied.
    s.PlayOnAwake = false;
    s.Play();
    Steps(2);
    SceneObject& copy = world->Instantiate(s.Object());
    auto* c = copy.GetComponent<AudioSource>();
    EXPECT_EQ(c->Clip, s.Clip);
    EXPECT_EQ(c->Volume, 0.25f);
    EXPECT_TRUE(c->Loop);
    EXPECT_FALSE(c->IsPlaying());
}

}  // namespace
