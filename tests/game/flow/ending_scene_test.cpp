/*
 * Plays the ending scene from the drinking of the potion to the final picture, for the good and
 * the bad outcome. EndingRun starts the scene and sets the flag that decides the outcome; the
 * tests then call the methods that animation events would call and let frames pass. Control goes
 * from the mirror and the choice to one of the two finishes, which sets its achievement, while the
 * companion double records its calls in order. Delays are checked from both sides, with a frame
 * count just below and one just above, at 60 frames per second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "game/flow/ending_screens.hpp"
#include "game/flow/endings.hpp"
#include "game/flow/finish_script.hpp"
#include "game/flow/scene_loader.hpp"
#include "game/interaction/pickups/true_ending_check.hpp"
#include "game/inventory/inventory.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/core/game_services_doubles.hpp"
#include "tests/game/flow/flow_test_components.hpp"
#include "tests/game/flow/flow_world.hpp"

namespace veldgrim {
namespace {

using test::FlowWorld;
constexpr int kEndingScene = 11;

// A started ending scene whose outcome is fixed in advance. The flag is set before the first frame
// and well before the potion, since the choice reads it when EndingChosen runs.
struct EndingRun {
    FlowWorld run;
    explicit EndingRun(bool trueEndingEarned) {
        run.Start(kEndingScene);
        run.Get<TrueEndingFlag>("Collectables Check").Chosen = trueEndingEarned;
        run.Frames(1);
    }
    // What the potion's animation events do: drink, then let the choice decide.
    void DrinkThePotion() {
        run.Get<FakeEndMirror>("Mirror").DrankThePotion();
        run.Get<EndingChoice>("Ending Choice").EndingChosen();
    }
    FinishScript& Finish(const char* name) { return run.Get<FinishScript>(name); }
    const std::vector<std::string>& Companion() {
        return run.Get<test::FakeCompanion>("Zula").calls;
    }
    // The enum value serves directly as the index into the achievement flags.
    bool Achieved(Achievement a) {
        const GameState& state = run.Controller().GetGameState();
        return state.GetAchievements()[static_cast<size_t>(a)];
    }
};

TEST(EndingSceneTest, WithoutTheTrueEndingTheMirrorBreaksIntoTheBadEnding) {
    EndingRun ending(false);
    ending.DrinkThePotion();
    vg::World& world = ending.run.World();
    EXPECT_TRUE(ending.Finish("Fake Finish").Finished);
    EXPECT_FALSE(ending.Finish("True Finish").Finished);
    EXPECT_TRUE(ending.Achieved(Achievement::FakeEnd));
    EXPECT_FALSE(ending.Achieved(Achievement::TrueEnd));
    EXPECT_FLOAT_EQ(ending.run.Get<PathMover>("Player").MovementSpeed, 1.5f) << "walks slowly";
    EXPECT_NE(world.Find("Mirror Mask"), nullptr);
    EXPECT_NE(world.Find("Black Out"), nullptr);
    // The walking graph is switched along with the ending: edge BC opens while AB closes.
    EXPECT_TRUE(ending.run.Get<Edge>("BC").IsActive);
    EXPECT_FALSE(ending.run.Get<Edge>("AB").IsActive);

    auto& mirror = ending.run.Get<vg::Animator>("Mirror");
    // 2 s are 120 frames: after 100 the mirror must still be whole, after 125 it must be breaking.
    ending.run.Frames(100);  // TimerUntilBreak 2
    EXPECT_FALSE(mirror.GetBool("Break"));
    ending.run.Frames(25);
    EXPECT_TRUE(mirror.GetBool("Break"));
    EXPECT_EQ(ending.Companion(), std::vector<std::string>{"GoToFakeFinish"});
}

TEST(EndingSceneTest, WithTheTrueEndingTheCompanionStrugglesToTheGoodEnding) {
    EndingRun ending(true);
    ending.DrinkThePotion();
    EXPECT_FALSE(ending.Finish("Fake Finish").Finished) << "the choice leaves the true path alone";
    EXPECT_FALSE(ending.run.Get<FakeEndMirror>("Mirror").BreakTimerOn());
    EXPECT_EQ(ending.run.World().Find("Mirror Mask"), nullptr);
    EXPECT_NE(ending.run.World().Find("Black Out"), nullptr);

    // 1.5 s are 90 frames, so the companion is silent at 80 and has started by 100.
    ending.run.Frames(80);  // DramaDelay 1.5
    EXPECT_TRUE(ending.Companion().empty());
    ending.run.Frames(20);
    EXPECT_EQ(ending.Companion(), std::vector<std::string>{"Struggle"});
    ending.run.Frames(60);
    EXPECT_EQ(ending.Companion().size(), 1u) << "struggles once";

    // Called by hand in place of the animation; it finishes the true path and starts the
    // companion's next delay.
    ending.run.Get<TrueEndMirror>("Mirror").TrueEndingReached();  // the struggle's last frame
    EXPECT_TRUE(ending.Finish("True Finish").Finished);
    EXPECT_TRUE(ending.Achieved(Achievement::TrueEnd));
    ending.run.Frames(65);  // ZulaDelay 1
    // The record is cumulative, so the earlier "Struggle" still stands first.
    EXPECT_EQ(ending.Companion(),
              (std::vector<std::string>{"Struggle", "EndStruggle", "GoToTrueFinish"}));
}

TEST(EndingSceneTest, TheCollectablesCheckOfTheStoryDecidesTheEnding) {
    for (bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "herb in the potion" : "no herb");
        // The flag double stays false in both rounds. Once the references below point to the
        // story's own check, a true outcome can come from that check alone.
        EndingRun ending(false);
        vg::SceneObject* holder = ending.run.World().Find("Collectables Check");
        auto* check = holder->AddComponent<CheckPickupsAndGiveArtemisia>();
        check->SetTrueEndingChosen(chosen);
        ending.run.Get<EndingChoice>("Ending Choice").ChosenEnding.Reset(check);
        // The mirror and the choice each hold their own reference, so both have to be redirected
        // before the potion is drunk.
        ending.run.Get<FakeEndMirror>("Mirror").PickupCheck.Reset(check);

        ending.DrinkThePotion();
        EXPECT_EQ(ending.Finish("Fake Finish").Finished, !chosen);
        EXPECT_EQ(ending.run.Get<TrueEndMirror>("Mirror").DramaTimerOn(), chosen);
    }
}

TEST(EndingSceneTest, TheEndingFinishShowsItsPictureInsteadOfLoading) {
    for (bool good : {true, false}) {
        SCOPED_TRACE(good ? "good ending" : "bad ending");
        EndingRun ending(good);
        auto& ending_final = ending.run.Get<FakeFinishFinal>(good ? "True Finish" : "Fake Finish");
        // Enters the finish directly, without potion or mirror, so the timers below count from
        // this call.
        good ? ending_final.GoodEnding() : ending_final.BadEnding();
        vg::World& world = ending.run.World();
        auto& ambient = ending.run.Get<vg::AudioSource>("Ambient");
        const float startVolume = ambient.Volume;

        // The caption is due after 2 s, or 120 frames: not yet at 115, shown at 125.
        ending.run.Frames(115);  // TheEndTimer 2
        EXPECT_FALSE(ending.run.Get<vg::Animator>("UI").GetBool("TheEnd"));
        ending.run.Frames(10);
        EXPECT_TRUE(ending.run.Get<vg::Animator>("UI").GetBool("TheEnd"));
        EXPECT_TRUE(ending.run.Get<ShowMeEnding>("Show Ending").Ending);
        // Brings the total to 185 frames, a little past the 180 of the 3 s fade-out, when the
        // picture has replaced camera and UI.
        ending.run.Frames(60);  // past TimeToFadeOut 3
        EXPECT_NE(world.Find(good ? "Good Ending" : "Bad Ending"), nullptr);
        EXPECT_EQ(world.Find(good ? "Bad Ending" : "Good Ending"), nullptr);
        EXPECT_EQ(world.Find("Main Camera"), nullptr);
        EXPECT_EQ(world.Find("UI"), nullptr);
        // An ordinary finish would be loading a scene by now; this one stays in the ending scene
        // with the loader idle.
        EXPECT_FALSE(SceneLoader::Instance()->IsLoading());
        EXPECT_EQ(ending.run.ActiveIndex(), kEndingScene);
        // The ambience fades at 0.15 a second once the caption started, then goes.
        EXPECT_NEAR(ambient.Volume, startVolume - 0.15f * 1.0f, 0.02f);
        ending.run.Frames(60);
        EXPECT_EQ(world.Find("Ambient"), nullptr);
    }
}

TEST(EndingSceneTest, TheSceneDarkensToMaxProgressInItsTimeAndStays) {
    EndingRun ending(false);
    // Only the drinking is played, without EndingChosen, which shows that the darkening does not
    // wait for the choice.
    ending.run.World().Find("Mirror")->GetComponent<FakeEndMirror>()->DrankThePotion();
    auto& wall = ending.run.Get<vg::SpriteRenderer>("Wall");
    auto& floor = ending.run.Get<vg::SpriteRenderer>("Floor");
    // The darkening is linear, from 1 down to 0.3 in 0.7 s. Half of the time gives 1 - 0.35 =
    // 0.65, and 42 frames give the full 0.3.
    ending.run.Frames(21);  // 0.35 s
    EXPECT_NEAR(wall.Color.r, 0.65f, 0.02f);
    ending.run.Frames(21);  // 0.7 s
    EXPECT_NEAR(wall.Color.r, 0.3f, 0.001f);
    // One more second shows that the value holds. Red, green and blue darken alike while alpha
    // stays at 1.
    ending.run.Frames(60);
    for (const vg::SpriteRenderer* sprite : {&wall, &floor}) {
        EXPECT_FLOAT_EQ(sprite->Color.r, 0.3f);
        EXPECT_FLOAT_EQ(sprite->Color.g, 0.3f);
        EXPECT_FLOAT_EQ(sprite->Color.b, 0.3f);
        EXPECT_FLOAT_EQ(sprite->Color.a, 1.0f);
    }
}

TEST(EndingSceneTest, EachEndingReportsItsAchievementEveryTimeItIsReached) {
    struct Case {
        const char* finish;
        bool good;
        Achievement achievement;
    };
    for (const Case& c : {Case{"True Finish", true, Achievement::TrueEnd},
                          Case{"Fake Finish", false, Achievement::FakeEnd}}) {
        SCOPED_TRACE(c.finish);
        EndingRun ending(c.good);
        auto mobile = std::make_unique<test::ScriptedMobile>();
        // The reference is taken before the pointer moves into the controller, which owns the
        // provider from then on.
        test::ScriptedMobile& provider = *mobile;
        ending.run.Controller().SetMobile(std::move(mobile));
        provider.SignInAs("player-1");
        auto flags = ending.run.Controller().GetGameState().GetAchievements();
        // With the flag already set, a report that depended on the flag changing would not be
        // sent, and the list below would stay empty.
        flags[static_cast<size_t>(c.achievement)] = true;  // reached in an earlier play
        ending.run.Controller().GetGameState().SetAchievements(flags);

        auto& ending_final = ending.run.Get<FakeFinishFinal>(c.finish);
        // Two calls must give two reports, so nothing between the finish and the provider filters
        // repeats.
        for (int replay = 0; replay < 2; ++replay)
            c.good ? ending_final.GoodEnding() : ending_final.BadEnding();
        EXPECT_EQ(provider.reported, (std::vector<Achievement>{c.achievement, c.achievement}));
        EXPECT_TRUE(ending.Achieved(c.achievement));
    }
}

TEST(EndingSceneTest, TheHerbGoesIntoTheScenesInventory) {
    EndingRun ending(false);
    // The choice is given no inventory here; the item must turn up in the scene's own one under
    // the name "Artemisia".
    ending.run.Get<EndingChoice>("Ending Choice").GetArtemisia();
    EXPECT_TRUE(ending.run.Get<Inventory>("Inventory").InInventory("Artemisia"));
}

TEST(EndingSceneTest, TheCreditsQuitButtonActsOncePerShowing) {
    FlowWorld run;
    run.Start(1);
    vg::SceneObject& quit = run.World().CreateObject("Quit");
    auto* button = quit.AddComponent<vg::Button>();
    auto* guard = quit.AddComponent<QuitCreditsTrigger>();
    guard->Trigger();
    EXPECT_FALSE(button->Interactable);
    // Hiding and showing the object makes the button usable again. No frame runs in between, so
    // the reset happens within the SetActive calls themselves.
    quit.SetActive(false);
    quit.SetActive(true);
    EXPECT_TRUE(button->Interactable);
}

}  // namespace
}  // namespace veldgrim
