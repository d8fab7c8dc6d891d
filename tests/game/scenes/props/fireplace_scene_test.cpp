// The bakehouse on the game's own scene: the hearth bakes only in its order of branches, tinder and
// flour, the ladder laid over the ember pit opens the way and comes back up whole, the embers kill
// the hero, who comes back at the checkpoint with all he carried, and the door lets him out only
// with the bread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/props/fire_place_script.hpp"
#include "game/scenes/props/ladders_script.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/chlopek_is_die.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "game/walking/triggers/hero_trap.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/game/scenes/scene_hands.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// Must stay equal to the position of fireplace.json in the list below. The door test expects the
// next index after leaving, so a scene has to follow it.
constexpr int kBakehouse = 1;
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/fireplace.json",
                                             "scenes/placeholder.json"};
// World positions to tap, tied to the scene's layout from left to right. Flour and door lie beyond
// the ladder spot at 3.7; ladder, branches, tinder and hearth lie on the near side of it.
const glm::vec2 kLadder{-6.6f, -2.2f}, kBranches{-4.9f, -2.0f}, kTinder{-3.2f, -2.1f},
    kHearth{-0.6f, -0.5f}, kSpot{3.7f, -2.3f}, kFlour{6.4f, -2.0f}, kDoor{8.2f, -1.2f};
// The checkpoint is left of the pit, so a hero brought back there has the crossing still ahead of
// him.
constexpr float kCheckpointX = 1.4f;
constexpr float kTapPause = 0.6f;

class FireplaceSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("fireplace.json"), kSceneList, kBakehouse);
        run.Frames(2);
    }

    Inventory& Items() { return hands.Items(); }
    FirePlaceScript& Hearth() { return run.Get<FirePlaceScript>("Hearth"); }
    LaddersScript& Spot() { return run.Get<LaddersScript>("Ladder Spot"); }
    Edge& Bridge() { return run.Get<Edge>("edge.Ladder Bridge"); }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    vg::Animator& HeroAnimator() { return *PlayerCharacter::Find(run.World())->Animator(); }
    // Gives the caption's term, not the text on screen, so the comparisons do not depend on a
    // language.
    std::string Caption() { return run.Get<StoryCaption>("UI/Story Caption/Label").Term; }
    // Sorted, because the order of the inventory may change when the items are given back after a
    // death; what counts is which items are held and how often.
    std::vector<std::string> Carried() {
        std::vector<std::string> names;
        for (const ItemInstance& held : Items().Items)
            names.push_back(held.Def.Name);
        std::sort(names.begin(), names.end());
        return names;
    }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return hands.WaitFor(done, seconds);
    }
    // The pause comes before the tap, so a tap right after another one, or after a pickup, is kept
    // apart from it.
    void Tap(glm::vec2 at) {
        run.Seconds(kTapPause);
        run.TapWorld(at);
    }
    // A tap and the hero's walk and whole action after it.
    void TapAndSettle(glm::vec2 at) {
        Tap(at);
        // The hero needs these frames to set off. Asked at once, Stopped() could still be true
        // from before the tap and the wait would end without any walk.
        run.Frames(2);
        ASSERT_TRUE(WaitFor([&] { return Hero().Stopped(); }, 12)) << "still walking";
        // Stopping ends the walk, not the action: the item's animation and its key frame still
        // have to play out. A failed assertion above leaves only this helper, and the calling test
        // runs on.
        run.Seconds(1.6f);
    }
    void Take(glm::vec2 at, const std::string& item) {
        ASSERT_TRUE(hands.Take(at, item, kTapPause)) << "took " << item;
    }
    void Select(const std::string& item) { hands.Select(item); }
    // Expects the ladder to be in the inventory already; the flag it checks is the spot's own.
    void LayTheLadder() {
        Select("Ladder");
        TapAndSettle(kSpot);
        ASSERT_TRUE(Spot().IsPlaced);
    }

    PuzzleWorld run;
    test::SceneHands hands{run};
};

TEST_F(FireplaceSceneTest, TheHearthBakesOnlyInTheOrderBranchesTinderFlour) {
    EXPECT_EQ(Caption(), "fireplace.branches");
    Take(kBranches, "Branches");
    Take(kTinder, "Tinder");
    Items().AddItem("Flour");  // brought over the pit in the real run
    run.Frames(2);

    // Out of turn: the hero shrugs and keeps the item, the hearth stays as it was.
    for (const char* early : {"Flour", "Tinder"}) {
        // Tinder is tried as well as flour because it is wrong only for now: the same item must be
        // accepted once the branches are in.
        Select(early);
        Tap(kHearth);
        // The shrug comes after the walk to the hearth, so the state is polled for up to ten
        // seconds and not read right after the tap.
        ASSERT_TRUE(
            WaitFor([&] { return HeroAnimator().GetCurrentState().IsName("WhatToDo"); }, 10))
            << early << " on the cold hearth";
        run.Seconds(1.5f);
        EXPECT_TRUE(Items().InInventory(early)) << early;
        EXPECT_FALSE(Hearth().firedUp || Hearth().floured) << early;
    }

    Select("Branches");
    TapAndSettle(kHearth);
    EXPECT_TRUE(Hearth().branched);
    EXPECT_FALSE(Items().InInventory("Branches"));
    EXPECT_TRUE(run.Object("Hearth/Branches In").ActiveSelf()) << "laid in at the key frame";
    EXPECT_EQ(Caption(), "fireplace.tinder");

    Select("Tinder");
    TapAndSettle(kHearth);
    EXPECT_TRUE(Hearth().firedUp);
    // The flag is set before the flames appear, so the fire's object gets a wait of its own.
    ASSERT_TRUE(WaitFor([&] { return run.Object("Hearth/Fire").ActiveSelf(); }, 3)) << "burns";
    EXPECT_FALSE(Hearth().cooked);

    Select("Flour");
    // A plain tap, since settling would let the baking run on unobserved. The test has to catch
    // the moment when the flour is in and the bread is not yet done.
    Tap(kHearth);
    ASSERT_TRUE(WaitFor([&] { return Hearth().floured; }, 10));
    EXPECT_FALSE(Items().InInventory("Flour"));
    run.Seconds(1);
    EXPECT_EQ(Caption(), "fireplace.baking");
    EXPECT_FALSE(Hearth().cooked) << "the bread takes its time";
    ASSERT_TRUE(WaitFor([&] { return Hearth().cooked; }, 6));
    run.Frames(2);
    EXPECT_TRUE(run.Object("Hearth/Bread").ActiveSelf());
    EXPECT_EQ(Caption(), "fireplace.take");

    // With nothing selected the next tap on the hearth is a bare-handed one, which takes the
    // bread.
    Items().UnselectInventory();
    run.Frames(2);
    Take(kHearth, "Bread");
    EXPECT_FALSE(run.Get<vg::Collider2D>("Hearth").Enabled()) << "nothing more to take";
    EXPECT_EQ(Caption(), "fireplace.door");
}

TEST_F(FireplaceSceneTest, TheLadderOpensTheWayIgnoresAQuickSecondTapAndComesBackWhole) {
    Take(kLadder, "Ladder");
    EXPECT_FALSE(Bridge().IsActive);
    EXPECT_FALSE(run.Get<vg::SpriteRenderer>("Ladder Spot").Enabled());

    Select("Ladder");
    Tap(kSpot);
    // Laying happens in two stages: the flag and the bridge change together, then the ladder
    // leaves the inventory and its picture appears. Waiting on the inventory first would miss the
    // state in between.
    ASSERT_TRUE(WaitFor([&] { return Spot().IsPlaced; }, 10));
    EXPECT_TRUE(Bridge().IsActive) << "the way opens at once";
    EXPECT_TRUE(Items().InInventory("Ladder")) << "until the hero lays it down";
    ASSERT_TRUE(WaitFor([&] { return !Items().InInventory("Ladder"); }, 3));
    EXPECT_TRUE(run.Get<vg::SpriteRenderer>("Ladder Spot").Enabled());

    // A second use within the delay changes nothing.
    ASSERT_TRUE(Spot().DelayRunning());
    Spot().Use();
    run.Frames(2);
    EXPECT_TRUE(Spot().IsPlaced);
    EXPECT_TRUE(Bridge().IsActive);

    run.Seconds(2.2f);
    EXPECT_FALSE(Spot().DelayRunning());
    Items().UnselectInventory();
    Tap(kSpot);
    ASSERT_TRUE(WaitFor([&] { return !Spot().IsPlaced; }, 10)) << "taken up again";
    EXPECT_FALSE(Bridge().IsActive);
    EXPECT_TRUE(Items().InInventory("Ladder"));
    ASSERT_TRUE(WaitFor([&] { return !run.Get<vg::SpriteRenderer>("Ladder Spot").Enabled(); }, 3));
    // Long enough for a late second handover to show up in the count.
    run.Seconds(1.5f);
    EXPECT_EQ(Items().GetItemsQuantity("Ladder"), 1) << "one ladder, not two";
}

TEST_F(FireplaceSceneTest, TheEmbersKillTheHeroWhoComesBackAtTheCheckpointWithAllHeCarried) {
    Take(kLadder, "Ladder");
    Take(kBranches, "Branches");
    Take(kTinder, "Tinder");
    const std::vector<std::string> carried = Carried();
    ASSERT_EQ(carried, (std::vector<std::string>{"Branches", "Ladder", "Tinder"}));
    // Refers to the hearth object itself. A reload would destroy that object and leave the
    // reference empty, even though a new hearth of the same name would then exist.
    const vg::Ref<vg::SceneObject> hearth(&run.Object("Hearth"));

    Items().UnselectInventory();
    Tap(kFlour);  // no ladder over the pit: the only way runs through the embers
    auto& death = *PlayerCharacter::Find(run.World())->Animator()->GetComponent<ChlopekIsDie>();
    ASSERT_TRUE(WaitFor([&] { return death.achievementFail; }, 12)) << "he dies in the embers";
    // The death must be seen first: before it no restart is running either, so this wait alone
    // would pass at once.
    ASSERT_TRUE(WaitFor([&] { return !death.RestartRunning(); }, 10));
    run.Seconds(0.5f);

    EXPECT_NEAR(Hero().GetTransform().Position().x, kCheckpointX, 0.05f) << "at the checkpoint";
    const glm::vec3 view = run.Object("Main Camera").GetTransform().Position();
    EXPECT_NEAR(view.x, 0.0f, 0.01f) << "the whole room in view again";
    EXPECT_NEAR(view.y, 0.0f, 0.01f);
    EXPECT_TRUE(hearth) << "the same scene, not reloaded";
    EXPECT_EQ(Carried(), carried) << "nothing he carried is lost";
    EXPECT_FALSE(Items().InInventory("Flour"));

    // The ladder laid, the same tap takes him over to the flour.
    LayTheLadder();
    Take(kFlour, "Flour");
    // Standing within 0.6 of 6.2 puts him between 5.6 and 6.8, past the ladder spot, so the flour
    // was not picked up from the near side.
    EXPECT_LT(std::abs(Hero().GetTransform().Position().x - 6.2f), 0.6f);
}

TEST_F(FireplaceSceneTest, TheWarningSignIsReadBeforeThePitAndItsLineGivesWayToTheStory) {
    Tap({1.9f, -1.5f});
    ASSERT_TRUE(WaitFor([&] { return Caption() == "fireplace.sign"; }, 8)) << "read";
    auto& death = *PlayerCharacter::Find(run.World())->Animator()->GetComponent<ChlopekIsDie>();
    EXPECT_LT(Hero().GetTransform().Position().x, 2.0f) << "he reads it from the near side";
    // Covers both the time the sign's line stays up and any further walking, so a hero who went on
    // into the pit after reading would be caught by the next check.
    run.Seconds(4.5f);
    EXPECT_FALSE(death.achievementFail);
    EXPECT_EQ(Caption(), "fireplace.branches") << "the story's line again";
}

TEST_F(FireplaceSceneTest, TheDoorLetsTheHeroOutOnlyWithTheBread) {
    Take(kLadder, "Ladder");
    LayTheLadder();
    Tap(kDoor);
    ASSERT_TRUE(WaitFor([&] { return HeroAnimator().GetCurrentState().IsName("WhatToDo"); }, 12))
        << "he shrugs at the door without bread";
    // Gives a door that wrongly let him out time to change the scene before the index is compared.
    run.Seconds(3);
    EXPECT_EQ(run.World().Scenes().ActiveSceneIndex(), kBakehouse);

    // Handed over directly, as the baking has a test of its own; here the bread is only what the
    // door asks for.
    Items().AddItem("Bread");
    run.Seconds(1);
    Items().UnselectInventory();
    Tap(kDoor);
    ASSERT_TRUE(
        WaitFor([&] { return run.World().Scenes().ActiveSceneIndex() == kBakehouse + 1; }, 15));
}

// Every kind of deadly spot set in the embers' place kills the hero the same way: he comes back at
// the checkpoint with all he carried, and the spot's effect is heard.
class HazardKinds : public FireplaceSceneTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(HazardKinds, KillsTheHeroWhoComesBackAtTheCheckpointWithAllHeCarried) {
    vg::SceneObject& pit = run.Object("Ember Pit");
    // The pit's own trap goes first, and the frame lets the removal take effect. Otherwise two
    // traps would share the spot and the death could come from the wrong one.
    run.World().Destroy(*pit.GetComponent<HeroTrap>());
    run.Frames(1);  // gone at the end of the frame
    // Created by its registered name, so one test body serves several types. The cast gives null
    // for a component that is not a hero trap.
    auto* trap = dynamic_cast<HeroTrap*>(pit.AddComponent(GetParam()));
    ASSERT_NE(trap, nullptr) << GetParam() << " is a hero trap";
    trap->Effect = "FireHissSound";
    Take(kTinder, "Tinder");
    Items().UnselectInventory();
    Tap(kFlour);
    // Exactly one spring: a trap that went off again while he stood in it could step past 1 and
    // fail this wait.
    ASSERT_TRUE(WaitFor([&] { return trap->Springs() == 1; }, 12)) << "he steps in";
    EXPECT_TRUE(run.Get<vg::AudioSource>("FireHissSound").IsPlaying()) << "its effect";
    auto& death = *PlayerCharacter::Find(run.World())->Animator()->GetComponent<ChlopekIsDie>();
    ASSERT_TRUE(WaitFor([&] { return death.achievementFail; }, 12)) << "he dies";
    ASSERT_TRUE(WaitFor([&] { return !death.RestartRunning(); }, 10));
    run.Seconds(0.5f);
    EXPECT_NEAR(Hero().GetTransform().Position().x, kCheckpointX, 0.05f) << "at the checkpoint";
    EXPECT_EQ(Carried(), std::vector<std::string>{"Tinder"}) << "nothing he carried is lost";
}

// These strings are component names as registered, not free labels. A further kind of trap joins
// by adding its name, provided it derives from HeroTrap.
INSTANTIATE_TEST_SUITE_P(Props, HazardKinds,
                         ::testing::Values("KillMe", "KillEffectScript", "EndEdgeCliffBreaker",
                                           "RockCeilingController", "BreakTheLadder"));

}  // namespace
}  // namespace veldgrim
