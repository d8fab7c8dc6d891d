// The cannon battery on the game's own scene: the old cannon takes one ball at a time and shrugs
// at a second load, its double load fired first makes a cannoneer and a single shot before rules
// that out; the control panels step round both ways and show their picture half a second late;
// the aiming cannon's hits, misses and shots at a flag no ship flies decide the soldier, and the
// third hit ends the attacks and the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/core/game_controller.hpp"
#include "game/interaction/clickable_item.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/control_panel/control_panel_button.hpp"
#include "game/puzzles/control_panel/panel_display.hpp"
#include "game/scenes/cannon/cannon_collider_helper.hpp"
#include "game/scenes/cannon/cannon_lever.hpp"
#include "game/scenes/cannon/cannon_load_script.hpp"
#include "game/scenes/cannon/cannon_ram_script.hpp"
#include "game/scenes/cannon/machine_controller.hpp"
#include "game/scenes/cannon/spy_glass_script.hpp"
#include "game/scenes/cannon/target_to_fire_to.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/ui/feedback_caption.hpp"
#include "game/walking/graph/edge.hpp"
#include "game/walking/hero/player_character.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"
#include "tests/game/scenes/scene_hands.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// This index must stay the battery's place in kSceneList. The placeholder after it gives the
// finished scene an index to go on to, which the test of the three hits waits for as kBattery + 1.
constexpr int kBattery = 1;
const std::vector<std::string> kSceneList = {
    "scenes/placeholder.json", "scenes/cannon_battery.json", "scenes/placeholder.json"};
const glm::vec2 kRamrod{-8.0f, -1.5f}, kTinder{-7.4f, -2.2f}, kBall{-6.8f, -2.2f},
    kBall2{-6.3f, -2.2f}, kDouble{-5.5f, -2.2f}, kMuzzle{-1.8f, -1.5f}, kTouchHole{-4.1f, -1.3f};
// Seconds that Tap lets pass before it touches the screen; Take hands the same pause to the scene
// hands.
constexpr float kTapPause = 0.6f;
// The flags of the panel, in its order, and the ships' ranges.
constexpr int kSun = 0, kMoon = 1, kStar = 2, kSkull = 3;

// Googletest builds a fresh fixture for each test, so every test starts from a newly loaded scene.
// An ASSERT inside one of the void helpers returns from that helper alone, and the test body runs
// on after it.
class CannonBatteryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("cannon_battery.json"), kSceneList, kBattery);
        run.Frames(2);
    }

    Inventory& Items() { return hands.Items(); }
    CannonLoadScript& Load() { return run.Get<CannonLoadScript>("CannonContainer/CannonFrame"); }
    CannonRamScript& Ram() { return run.Get<CannonRamScript>("CannonContainer"); }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    PanelDisplay& Flags() { return run.Get<PanelDisplay>("Flag Panel"); }
    PanelDisplay& Ranges() { return run.Get<PanelDisplay>("Range Panel"); }
    CannonLever& Lever() { return run.Get<CannonLever>("Cannon Lever"); }
    vg::Animator& HeroAnimator() { return *PlayerCharacter::Find(run.World())->Animator(); }
    // Gives the term of the story line, such as cannon.load, so the checks do not hang on the
    // wording a player reads.
    std::string Caption() { return run.Get<StoryCaption>("UI/Story Caption/Label").Term; }
    bool Unlocked(Achievement a) {
        return GameController::Instance()->GetGameState().GetUserProgress().Achievements.at(
            static_cast<size_t>(a));
    }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return hands.WaitFor(done, seconds);
    }
    void Tap(glm::vec2 at) {
        run.Seconds(kTapPause);
        run.TapWorld(at);
    }
    void Take(glm::vec2 at, const std::string& item) {
        ASSERT_TRUE(hands.Take(at, item, kTapPause)) << "took " << item;
    }
    void Select(const std::string& item) { hands.Select(item); }
    // Returns as soon as the hero's animator is in the shrug state. A shrug still playing from an
    // earlier tap would satisfy it too, so callers let 1.5 seconds go by before they go on.
    bool Shrugs() {
        return WaitFor([&] { return HeroAnimator().GetCurrentState().IsName("WhatToDo"); }, 10);
    }
    // Must come before the first LoadBall, since an uncleaned barrel takes no ball. Once is enough
    // for a test: the ramrod is used up, and the barrel takes a second load after a shot without
    // more ramming.
    void RamTheBarrel() {
        Take(kRamrod, "Ramrod");
        Select("Ramrod");
        Tap(kMuzzle);
        ASSERT_TRUE(WaitFor([&] { return Ram().rammedcannon; }, 10)) << "rammed";
        run.Seconds(1.6f);
    }
    // Loading has two stages, hence two waits: first the cannon counts as loaded, and a little
    // later the ball leaves the inventory, when the hero's hands reach the muzzle.
    void LoadBall(glm::vec2 at, const std::string& ball) {
        Take(at, ball);
        Select(ball);
        Tap(kMuzzle);
        ASSERT_TRUE(WaitFor([&] { return Load().loaded; }, 10)) << ball << " loaded";
        ASSERT_TRUE(WaitFor([&] { return !Items().InInventory(ball); }, 2)) << ball << " used up";
        run.Seconds(1.2f);
    }
    void Fire() {
        // A second shot in the same test uses the tinder still held, if there is one, instead of
        // trying to pick it up again.
        if (!Items().InInventory("Tinder")) Take(kTinder, "Tinder");
        Select("Tinder");
        Tap(kTouchHole);
        ASSERT_TRUE(WaitFor([&] { return !Load().loaded; }, 12)) << "the shot left the barrel";
        // With nothing selected, the next tap is not made with the tinder in hand.
        Items().UnselectInventory();
        run.Seconds(2.5f);
    }
    // Sets a panel to `number` by its buttons.
    void SetPanel(PanelDisplay& panel, int number) {
        // Presses the panel's setting button until the number comes up. The number must be 0 to 3,
        // or the loop never ends. Since the numbers go round, three presses at most reach any of
        // them, whichever way the button steps: from 1 upwards to 0 is 2, 3, 0. The number changes
        // within Use, so no frames need to run between presses.
        while (panel.MyCurrentNum != number)
            panel.SettingButton->Use();
    }
    // Aims by the two panels and pulls the lever; the shot lands with the lever's event.
    void Shoot(int flag, int range) {
        SetPanel(Flags(), flag);
        SetPanel(Ranges(), range);
        // Longer than the half second a panel waits before it shows its new picture, so both
        // pictures are settled when the lever is pulled.
        run.Seconds(0.6f);
        Lever().Use();
        run.Seconds(2.0f);
    }
    TargetToFireTo& Ship(const std::string& name) { return run.Get<TargetToFireTo>(name); }

    // Must be declared before the hands, which are built from it: members are constructed in the
    // order of their declaration.
    PuzzleWorld run;
    test::SceneHands hands{run};
};

TEST_F(CannonBatteryTest, OneBallAtATimeAndASecondLoadMakesTheHeroShrug) {
    EXPECT_EQ(Caption(), "cannon.ramrod");
    Take(kBall, "CannonBall");
    // The first ball is put out of hand but stays in the inventory, so what the next tap meets is
    // the limit on carrying, not the use of a selected item.
    Items().UnselectInventory();
    Tap(kBall2);
    ASSERT_TRUE(Shrugs()) << "a second ball is too much to carry";
    run.Seconds(1.5f);
    EXPECT_FALSE(Items().InInventory("CannonBall2"));
    EXPECT_TRUE(run.Object("CannonBall2").ActiveSelf());

    // The muzzle takes no ball before the barrel is cleaned.
    Select("CannonBall");
    Tap(kMuzzle);
    ASSERT_TRUE(Shrugs());
    run.Seconds(1.5f);
    EXPECT_FALSE(Load().loaded);
    EXPECT_TRUE(Items().InInventory("CannonBall"));

    RamTheBarrel();
    EXPECT_FALSE(Items().InInventory("Ramrod"));
    EXPECT_EQ(Caption(), "cannon.load");
    Select("CannonBall");
    Tap(kMuzzle);
    ASSERT_TRUE(WaitFor([&] { return Load().loaded; }, 10));
    EXPECT_EQ(Load().ballcount, 1);
    EXPECT_EQ(run.Get<vg::Animator>("CannonContainer").GetInteger("Load"), 1);
    // This has to be checked straight after the wait above, before more frames run: the load
    // already counts while the ball is still in the inventory.
    EXPECT_TRUE(Items().InInventory("CannonBall")) << "until the hero's hands reach the muzzle";
    ASSERT_TRUE(WaitFor([&] { return !Items().InInventory("CannonBall"); }, 1));
    run.Seconds(1.5f);
    EXPECT_TRUE(run.Object("CannonContainer/Ball In").ActiveSelf()) << "the ball shows in it";
    EXPECT_EQ(Caption(), "cannon.fire");

    Items().UnselectInventory();
    // The second ball can be picked up now because the first has left the inventory; a ball in the
    // barrel does not count as carried.
    Take(kBall2, "CannonBall2");
    Select("CannonBall2");
    Tap(kMuzzle);
    ASSERT_TRUE(Shrugs()) << "a load is already in";
    run.Seconds(1.5f);
    EXPECT_EQ(Load().ballcount, 1);
    EXPECT_TRUE(Items().InInventory("CannonBall2"));
}

TEST_F(CannonBatteryTest, TheSelectedItemDecidesWhichOfTheCannonsAreasTakesTaps) {
    struct Case {
        const char* item;
        bool touchHole, ram, muzzle;
    };
    const Case cases[] = {{"Tinder", true, false, false},
                          {"Ramrod", false, true, false},
                          {"CannonBall", false, false, true},
                          {"CannonBall3", false, false, true}};
    auto& helper = run.Get<CannonColliderHelper>("CannonContainer");
    for (const Case& c : cases) {
        // Items are put straight into the inventory, so no walking is needed and the case depends
        // on the selection alone.
        Items().AddItem(c.item);
        run.Frames(2);
        Select(c.item);
        EXPECT_EQ(helper._TinderCollider->Enabled(), c.touchHole) << c.item;
        EXPECT_EQ(helper._RamrodCollider->Enabled(), c.ram) << c.item;
        EXPECT_EQ(helper._BallCollider->Enabled(), c.muzzle) << c.item;
        // Each item is taken out again so that the next case starts without it.
        Items().RemoveItem(c.item, false);
        run.Frames(2);
    }
}

TEST_F(CannonBatteryTest, TheDoubleLoadFiredFirstMakesACannoneerAndDrivesTheArmOff) {
    RamTheBarrel();
    LoadBall(kDouble, "CannonBall3");
    // The double load is a single item that counts as two balls, where CannonBall counts as one;
    // BallNo still gives 3 for it.
    EXPECT_EQ(Load().ballcount, 2);
    EXPECT_EQ(Load().BallNo(), 3);
    EXPECT_FALSE(run.Get<Edge>("edge.Under The Arm").IsActive);
    // Tapped while the arm still blocks the walkway. The refusal appears in the feedback caption,
    // which is separate from the story caption that Caption reads.
    Tap({2.5f, -1.4f});
    const FeedbackCaption* line = FeedbackCaption::Find(run.World());
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->Showing());
    EXPECT_EQ(line->ShownTerm(), "cannon.refuse.arm") << "the lever beyond the arm refuses";
    run.Seconds(1.5f);

    Fire();
    EXPECT_EQ(Load().ballcount, 0);
    EXPECT_EQ(run.Get<vg::Animator>("CannonContainer").GetInteger("Load"), 0);
    EXPECT_TRUE(Unlocked(Achievement::Cannoneer));
    // The arm is removed from the world, not just switched off, so the wait looks for a failed
    // lookup. After a single ball it is still there and active.
    ASSERT_TRUE(WaitFor([&] { return run.World().Find("TentacleContainer1") == nullptr; }, 4))
        << "the arm sinks away";
    EXPECT_TRUE(run.Get<Edge>("edge.Under The Arm").IsActive) << "the walkway is free";
    run.Frames(2);
    EXPECT_TRUE(run.Get<ClickableItem>("Cannon Lever").IsActive);
    EXPECT_TRUE(run.Get<ClickableItem>("Flag Panel Up").IsActive);
    EXPECT_TRUE(run.Object("TentacleContainer2").ActiveSelf()) << "the others only flinch";
    EXPECT_EQ(Caption(), "cannon.aim");
}

TEST_F(CannonBatteryTest, ASingleShotBeforeTheDoubleRulesTheCannoneerOut) {
    RamTheBarrel();
    LoadBall(kBall, "CannonBall");
    Fire();
    EXPECT_TRUE(run.Object("TentacleContainer1").ActiveSelf()) << "one ball makes it flinch";
    EXPECT_FALSE(run.Get<Edge>("edge.Under The Arm").IsActive);
    // The ram script keeps this mark from the first shot on, so the double load fired below can no
    // longer earn the achievement.
    EXPECT_TRUE(Ram().AchievementFailed());
    EXPECT_EQ(Caption(), "cannon.flinch");

    LoadBall(kDouble, "CannonBall3");
    Fire();
    // The arm goes just as it does when the double load is fired first; only the earlier single
    // shot makes the difference to the achievement.
    ASSERT_TRUE(WaitFor([&] { return run.World().Find("TentacleContainer1") == nullptr; }, 4));
    EXPECT_FALSE(Unlocked(Achievement::Cannoneer));
}

TEST_F(CannonBatteryTest, APanelStepsRoundBothWaysAndShowsItsPictureHalfASecondLater) {
    struct Case {
        const char* panel;
        bool up;
        std::vector<int> numbers;
    };
    // An up button clicks its panel once when it starts: both panels begin at 1.
    const Case cases[] = {{"Flag Panel", true, {2, 3, 0, 1}},
                          {"Flag Panel", false, {0, 3, 2, 1}},
                          {"Range Panel", true, {2, 3, 0, 1}},
                          {"Range Panel", false, {0, 3, 2, 1}}};
    run.Seconds(0.6f);
    auto& barrel = run.Get<vg::Animator>("Aiming Cannon");
    auto& spyglass = run.Get<SpyGlassScript>("Spyglass");
    for (const Case& c : cases) {
        PanelDisplay& panel = run.Get<PanelDisplay>(c.panel);
        ASSERT_EQ(panel.MyCurrentNum, 1) << c.panel;
        ASSERT_EQ(panel.Shown(), 1) << c.panel;
        auto& button = run.Get<ControlPanelButton>(std::string(c.panel) + (c.up ? " Up" : " Down"));
        for (int number : c.numbers) {
            const int before = panel.MyCurrentNum;
            button.Use();
            EXPECT_EQ(panel.MyCurrentNum, number) << c.panel << (c.up ? " up" : " down");
            // Both of the lever's numbers are compared after every press, so a button that moved
            // the other panel's number, or left the lever behind, would show up here.
            EXPECT_EQ(Lever().SymbolNum, Flags().MyCurrentNum);
            EXPECT_EQ(Lever().AngleNum, Ranges().MyCurrentNum);
            // Angles tells the range panel from the flag panel. The range number goes to the
            // barrel's animator and the flag number to the spyglass, both at once, without waiting
            // for the picture.
            if (panel.SettingButton->Angles)
                EXPECT_EQ(barrel.GetInteger("AngleNumber"), number);
            else
                EXPECT_EQ(spyglass.Showing(), number);
            // The two waits bracket the delay: at 0.4 seconds the old number must still be shown,
            // and at 0.6 the new one.
            run.Seconds(0.4f);
            EXPECT_EQ(panel.Shown(), before) << "the picture waits";
            run.Seconds(0.2f);
            EXPECT_EQ(panel.Shown(), number) << c.panel;
        }
    }
}

TEST_F(CannonBatteryTest, TheSpyglassRollsOverTheShipOfTheFlagSet) {
    auto& machine = run.Get<MachineController>("Machine");
    // The moon comes last because the panel starts on 1, its number; put first, it would need no
    // press and the spyglass would have nothing to follow.
    for (int flag : {kSun, kStar, kSkull, kMoon}) {
        SetPanel(Flags(), flag);
        run.Frames(2);
        EXPECT_EQ(machine.MyCurrentNum, flag);
        const glm::vec3 point =
            machine.MyGoTos[static_cast<size_t>(flag)]->GetTransform().Position();
        // Only the sideways distance is compared, to within 0.05 units, so a difference in height
        // between the spyglass and its point does not matter.
        ASSERT_TRUE(WaitFor(
            [&] { return std::abs(machine.GetTransform().Position().x - point.x) < 0.05f; }, 6))
            << "flag " << flag;
    }
}

TEST_F(CannonBatteryTest, ThreeHitsWithoutAShotAtAnEmptyFlagMakeASoldierAndEndTheScene) {
    // The right flag at the wrong range only splashes by that ship.
    Shoot(kStar, 2);
    EXPECT_FALSE(Ship("Star Ship").WasShot);
    EXPECT_FALSE(Lever().AchievementFailed()) << "a short shot is no miss of the flag";

    vg::SceneObject& lantern = run.Object("Star Ship/Lantern");
    Shoot(kStar, 1);
    EXPECT_TRUE(Ship("Star Ship").WasShot);
    EXPECT_TRUE(run.Get<FillScript>("Star Ship").FillSmoked);
    EXPECT_FALSE(lantern.ActiveSelf()) << "its lights go out";
    EXPECT_TRUE(run.Object("Star Ship/Smoke").ActiveSelf());
    Shoot(kSun, 2);
    // Two ships are hit by now, star and sun, and the finish needs the third.
    EXPECT_FALSE(Lever().CheckedFinish());
    Shoot(kMoon, 3);
    EXPECT_TRUE(Lever().CheckedFinish());
    EXPECT_TRUE(Unlocked(Achievement::Soldier));
    EXPECT_EQ(Caption(), "cannon.won");
    ASSERT_TRUE(
        WaitFor([&] { return run.World().Scenes().ActiveSceneIndex() == kBattery + 1; }, 12))
        << "the attacks withdraw and the scene ends";
}

TEST_F(CannonBatteryTest, AShotAtAFlagNoShipFliesLosesTheSoldier) {
    // No ship answers to the skull at any range, so this one shot marks the achievement as failed,
    // and the three hits that follow do not clear the mark.
    Shoot(kSkull, 3);
    EXPECT_TRUE(Lever().AchievementFailed());
    // Only the first pair spells out its type; the other two take theirs from it.
    for (auto [flag, range] : {std::pair{kStar, 1}, {kSun, 2}, {kMoon, 3}})
        Shoot(flag, range);
    // The finish depends on the hits alone, so the battery is still won without the achievement.
    EXPECT_TRUE(Lever().CheckedFinish());
    EXPECT_FALSE(Unlocked(Achievement::Soldier));
}

}  // namespace
}  // namespace veldgrim
