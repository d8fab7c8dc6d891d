// The organ loft on the game's own scene: the melody followed note by note, wrong notes and long
// pauses, the pipe that needs its reed, the hidden melody's show, the keyboard close-up, and the
// loft played from its start to the next scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_controller.hpp"
#include "game/flow/finish_script.hpp"
#include "game/interaction/pickups/basic_pickup_item_script.hpp"
#include "game/inventory/inventory.hpp"
#include "game/puzzles/organ/behemoth_particles.hpp"
#include "game/puzzles/organ/organ_key_script.hpp"
#include "game/puzzles/organ/organ_melody_lamps.hpp"
#include "game/puzzles/organ/particle_effect.hpp"
#include "game/puzzles/organ/pipe_organ_controller.hpp"
#include "game/puzzles/organ/ui_organs.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/game/puzzles/scene_taps.hpp"

namespace veldgrim {
namespace {

using test::CentreOf;
using test::PuzzleWorld;

// The loft is loaded at index 1, so a finished scene has a following entry to lead to; the last
// test waits for index 2.
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/organ.json",
                                             "scenes/placeholder.json"};
// The scene's melody and its hidden one, as the sheet and the scene data give them.
const std::vector<std::string> kMelody = {"Red", "Green", "Amber", "Violet"};
// By the rule the wrong-note test checks, Violet, Blue and Amber are three wrong notes in a row
// and Red a right one, so one playing stays short of the four that shake the dust.
const std::vector<std::string> kHidden = {"Violet", "Blue", "Amber", "Red"};

// Reads the progress held in memory by the game controller; at() throws on an index outside the
// list instead of reading past it.
bool Unlocked(Achievement a) {
    return GameController::Instance()->GetGameState().GetUserProgress().Achievements.at(
        static_cast<size_t>(a));
}

// gtest builds a new fixture for each test, so notes, mistakes and the pipe's gap start afresh;
// only static state carries over from one test to the next.
class OrganSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The keyboard lock is static and outlives a world, so a test that ended inside the lock
        // would leave the next one's keys dead.
        UIOrgans::_LockedStatic = false;
        run.Load(test::GameScene("organ.json"), kSceneList, 1);
        run.Frames(2);
    }

    PipeOrganController& Organ() { return run.Get<PipeOrganController>("PipeOrgan"); }
    OrganKeyScript& Key(const std::string& colour) {
        return run.Get<OrganKeyScript>("Key " + colour);
    }
    // Tells that the scene has begun to finish, which comes before the next scene is active; the
    // last test waits for that separately.
    bool Finished() { return run.Get<FinishScript>("Finish").Finished; }
    // Stands in for taking the reed and dragging it into the gap. Without it Green, the second
    // note of the melody, only clacks, and the melody cannot be completed.
    void FillThePipe() { run.Get<BasicPickupItemScript>("Pipe Gap").WasUsed = true; }
    // A note sounding, as the key's own animation reports it.
    void Sound(const std::string& colour) {
        // Goes straight to the key's sounding, past the hero's walk and the keyboard lock, so
        // notes may follow each other frame by frame.
        Key(colour).TriggerThePipe();
        run.Frames(1);
    }
    // The notes come one frame apart, so the limit on pauses plays no part between them.
    void Play(const std::vector<std::string>& notes) {
        for (const std::string& n : notes)
            Sound(n);
    }
    bool DustFalls() { return run.Get<ParticleEffect>("Ceiling Dust Left").IsPlaying(); }

    PuzzleWorld run;
};

TEST_F(OrganSceneTest, TheMelodyIsMatchedNoteByNoteAndFinishesTheScene) {
    FillThePipe();
    for (size_t i = 0; i < kMelody.size(); ++i) {
        // Checked ahead of each note, so a finish after only two or three notes would show up
        // here.
        EXPECT_FALSE(Finished()) << "before note " << i + 1;
        Sound(kMelody[i]);
        EXPECT_EQ(Organ().CurrentKeyNum, static_cast<int>(i + 1));
        EXPECT_EQ(run.Get<OrganMelodyLamps>("PipeOrgan").LitCount(), static_cast<int>(i + 1));
    }
    EXPECT_TRUE(Organ().MelodyComplete());
    EXPECT_TRUE(Finished());
    EXPECT_FALSE(Organ().Tick);
    EXPECT_TRUE(Unlocked(Achievement::Organist));
    Sound("Blue");  // the scene is finishing: later notes change nothing
    // Blue is wrong at any place in this melody, so a count still at 4 rather than 0 shows that
    // the organ no longer listens.
    EXPECT_EQ(Organ().CurrentKeyNum, 4);
}

TEST_F(OrganSceneTest, WrongNotesResetTheMelodyAndFourInARowShakeDustFromTheCeiling) {
    FillThePipe();
    struct Case {
        const char* what;
        std::vector<std::string> notes;
        int matched;
        bool dust;
    };
    // A right note breaks a row of mistakes: the third case has six wrong notes, but never more
    // than three together, so no dust falls. In the fourth, Blue leaves the count at 0, then Red
    // and Green bring it to 2.
    const Case cases[] = {
        {"a wrong second note", {"Red", "Blue"}, 0, false},
        {"the first note again is wrong, not a new start", {"Red", "Red"}, 0, false},
        {"three wrong, one right, three wrong",
         {"Blue", "Blue", "Blue", "Red", "Blue", "Blue", "Blue"},
         0,
         false},
        {"a wrong note, then the melody begun", {"Blue", "Red", "Green"}, 2, false},
        {"four wrong in a row", {"Blue", "Amber", "Blue", "Green"}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own world, because matched notes and mistakes would otherwise run on
        // into the next case.
        PuzzleWorld fresh;
        fresh.Load(test::GameScene("organ.json"), kSceneList, 1);
        fresh.Frames(2);
        // FillThePipe() acts on the fixture's world, not on this one, so the gap is filled here by
        // hand.
        fresh.Get<BasicPickupItemScript>("Pipe Gap").WasUsed = true;
        auto& organ = fresh.Get<PipeOrganController>("PipeOrgan");
        for (const std::string& n : c.notes) {
            fresh.Get<OrganKeyScript>("Key " + n).TriggerThePipe();
            fresh.Frames(1);
        }
        EXPECT_EQ(organ.CurrentKeyNum, c.matched);
        EXPECT_EQ(organ.CurrentKeyPath.size(), static_cast<size_t>(c.matched));
        EXPECT_EQ(fresh.Get<ParticleEffect>("Ceiling Dust Left").IsPlaying(), c.dust);
        // Single wrong notes do not spoil the record; it is lost only together with the fall of
        // dust, at the fourth in a row.
        EXPECT_EQ(organ.NoMistake(), !c.dust);
        EXPECT_FALSE(fresh.Get<FinishScript>("Finish").Finished);
    }
}

TEST_F(OrganSceneTest, AfterTheDustTheMelodyStillFinishesButEarnsNoAchievement) {
    FillThePipe();
    Play({"Blue", "Blue", "Blue", "Blue"});
    ASSERT_TRUE(DustFalls());
    run.Seconds(3.5f);
    EXPECT_FALSE(DustFalls()) << "the dust settles";
    Play(kMelody);
    EXPECT_TRUE(Finished());
    // The melody can still be matched from its first note, but playing it right afterwards does
    // not win back the clean record.
    EXPECT_FALSE(Unlocked(Achievement::Organist));
}

TEST_F(OrganSceneTest, ALongPauseStartsTheMelodyOverWithoutAMistake) {
    FillThePipe();
    Play({"Red", "Green"});
    // The two waits add up to SoundSpace + 0.5 seconds: the first ends a second short of the
    // limit, the second half a second past it.
    run.Seconds(Organ().SoundSpace - 1);
    EXPECT_EQ(Organ().CurrentKeyNum, 2) << "a pause within the limit keeps the notes";
    run.Seconds(1.5f);
    EXPECT_EQ(Organ().CurrentKeyNum, 0);
    // A timeout must not count as a mistake, or hesitating would cost the player the achievement
    // checked below.
    EXPECT_EQ(Organ().MistakeCount(), 0);
    EXPECT_FALSE(Organ().Tick);
    Play(kMelody);
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(Unlocked(Achievement::Organist));
}

TEST_F(OrganSceneTest, ThePipeWithoutItsReedOnlyClacksAndCountsNothing) {
    auto& clack = run.Get<vg::AudioSource>("OrganMutedKey");
    auto& note = run.Get<vg::AudioSource>("OrganNoteGreen");
    Sound("Red");
    // Green would be the right second note here. The muted pipe leaves the count at 1, where a
    // counted note would give 2 and a mistake 0.
    Sound("Green");
    EXPECT_TRUE(clack.IsPlaying());
    EXPECT_FALSE(note.IsPlaying());
    EXPECT_EQ(Organ().CurrentKeyNum, 1) << "neither a note nor a mistake";
    EXPECT_EQ(Organ().MistakeCount(), 0);
    // The puff is looked for after KeyPressed(), the note after TriggerThePipe(): pressing and
    // sounding are separate steps, and the empty gap has to silence both.
    Key("Green").KeyPressed();
    EXPECT_FALSE(run.Get<ParticleEffect>("Puff Green").IsPlaying()) << "no breath in the pipe";

    FillThePipe();
    // Red still counts from before, so the same key now brings the second match without starting
    // over.
    Sound("Green");
    EXPECT_TRUE(note.IsPlaying());
    EXPECT_EQ(Organ().CurrentKeyNum, 2);
    Key("Green").KeyPressed();
    EXPECT_TRUE(run.Get<ParticleEffect>("Puff Green").IsPlaying());
}

TEST_F(OrganSceneTest, TheHiddenMelodySetsOffTheLongShowAndCanBePlayedAgain) {
    FillThePipe();
    auto& show = run.Get<BehemothParticles>("Behemoth Show");
    Play(kHidden);
    EXPECT_TRUE(show.Playing());
    EXPECT_TRUE(run.Get<ParticleEffect>("Behemoth Sparks 1").IsPlaying());
    EXPECT_TRUE(Unlocked(Achievement::Behemoth));
    // The last hidden note, Red, is also the first of the scene's melody, yet it must not count as
    // a new start: 0, not 1.
    EXPECT_EQ(Organ().CurrentKeyNum, 0);
    EXPECT_FALSE(Finished());
    Play(kHidden);
    EXPECT_TRUE(show.Playing());
    // The show must last longer than 74 seconds and be over by 75.5. The two playings lie only
    // four frames apart, so these bounds do not tell from which of them the time runs.
    run.Seconds(74.0f);
    EXPECT_TRUE(run.Get<ParticleEffect>("Behemoth Sparks 1").IsPlaying());
    run.Seconds(1.5f);
    EXPECT_FALSE(show.Playing());
    EXPECT_FALSE(run.Get<ParticleEffect>("Behemoth Sparks 1").IsPlaying());
    Play(kMelody);
    EXPECT_TRUE(Finished()) << "the scene's own melody still leads on";
}

TEST_F(OrganSceneTest, KeyboardButtonsPressTheKeysAndIgnoreTapsForAMoment) {
    FillThePipe();
    ASSERT_FALSE(run.Object("Organ Keyboard").ActiveSelf());
    run.TapScreen(CentreOf(run.Object("Show Keyboard")));
    ASSERT_TRUE(run.Object("Organ Keyboard").ActiveSelf());

    vg::SceneObject& red = run.Object("Key Red");
    run.TapScreen(CentreOf(red));
    EXPECT_TRUE(UIOrgans::_LockedStatic);
    // The lock is up as soon as the tap is made; the buttons get one frame to follow it.
    run.Frames(1);
    EXPECT_FALSE(run.Get<vg::Button>("Key Green").Interactable);
    run.TapScreen(CentreOf(run.Object("Key Green")));  // within the lock: ignored
    // Looks at the key in the middle of its dip; with the 0.9 seconds below, the whole press has
    // passed and scale and colour must be back at 1.
    run.Seconds(0.72f);
    EXPECT_LT(red.GetTransform().LocalScale().x, 0.96f) << "the pressed key dips";
    EXPECT_LT(run.Get<vg::Image>("Key Red").Color.r, 0.85f) << "and greys";
    run.Seconds(0.9f);
    EXPECT_FLOAT_EQ(red.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(run.Get<vg::Image>("Key Red").Color.r, 1.0f);
    // Green is the next right note, so if the tap within the lock had come through, the count
    // would reach 2.
    EXPECT_EQ(Organ().CurrentKeyNum, 1) << "the hero pressed the red key and only that one";
    EXPECT_TRUE(run.Get<vg::Button>("Key Green").Interactable);
    // Starts at 1 because Red is already played. The 1.6 seconds after each tap let the lock run
    // out, else the next tap would be lost.
    for (size_t i = 1; i < kMelody.size(); ++i) {
        run.TapScreen(CentreOf(run.Object("Key " + kMelody[i])));
        run.Seconds(1.6f);
    }
    EXPECT_TRUE(Finished());

    // Paused, the show widget does nothing.
    PuzzleWorld paused;
    paused.Load(test::GameScene("organ.json"), kSceneList, 1);
    paused.Frames(2);
    paused.World().GetTime().timeScale = 0;
    paused.TapScreen(CentreOf(paused.Object("Show Keyboard")));
    EXPECT_FALSE(paused.Object("Organ Keyboard").ActiveSelf());
    paused.World().GetTime().timeScale = 1;
    // The same tap with time running again; that it works now shows the pause stopped the earlier
    // one, not a missed target. The hide button then only has an effect because the keyboard is
    // open.
    paused.TapScreen(CentreOf(paused.Object("Show Keyboard")));
    paused.TapScreen(CentreOf(paused.Object("UI/Organ Keyboard/Hide Keyboard")));
    EXPECT_FALSE(paused.Object("Organ Keyboard").ActiveSelf());
}

TEST_F(OrganSceneTest, TheLoftIsPlayedByTapsAndADragFromTheStartToTheNextScene) {
    // A key pressed before the reed is in: the hero walks over and presses, the pipe clacks.
    auto& clack = run.Get<vg::AudioSource>("OrganMutedKey");
    run.TapWorld({2.0f, 1.5f});
    // The result of the wait is not used, so the expectation after it is what reports a clack that
    // never came.
    run.FramesUntil([&] { return clack.IsPlaying(); }, 900);
    EXPECT_TRUE(clack.IsPlaying());
    run.Seconds(1.0f);  // the hero finishes his press

    ASSERT_TRUE(test::TakeItem(run, {-5.6f, 0.1f}, "Reed"));
    ASSERT_TRUE(test::DragItemTo(run, "Reed", {2.0f, 3.3f}));
    run.FramesUntil([&] { return run.Get<BasicPickupItemScript>("Pipe Gap").WasUsed; }, 900);
    // Asserted, since without the reed in place the melody below could not be finished.
    ASSERT_TRUE(run.Get<BasicPickupItemScript>("Pipe Gap").WasUsed);
    run.Seconds(2.0f);
    EXPECT_TRUE(run.Object("Reed In Pipe").ActiveSelf());

    run.TapScreen(CentreOf(run.Object("Show Keyboard")));
    // The early clack counted neither as note nor as mistake, so these four notes match from the
    // start and still earn the achievement.
    for (const std::string& n : kMelody) {
        run.TapScreen(CentreOf(run.Object("Key " + n)));
        run.Seconds(1.6f);
    }
    EXPECT_TRUE(Finished());
    run.FramesUntil([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 1200);
    EXPECT_EQ(run.World().Scenes().ActiveSceneIndex(), 2);
    // Reads the progress back from the preferences instead of the live state, so the achievement
    // must have been saved as well as unlocked.
    const auto progress = test::SavedProgress(run.Prefs());
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->Achievements.at(static_cast<size_t>(Achievement::Organist)));
}

}  // namespace
}  // namespace veldgrim
