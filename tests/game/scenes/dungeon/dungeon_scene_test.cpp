// The dungeon played on the shipped scene: the tongues the hero holds decide what the crate's lock
// shows, only 4-1-2 opens it (and nothing turns while it springs), the poison replaces the booze
// only on the hero's medium pick, the torturer sends back whoever reaches for his bottle while he
// drinks, and the keys open the padlock that frees the ball which raises the gate. A restart in the
// middle starts the dungeon afresh (a restart of the game: dungeon_restart_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/locks/cypher_script.hpp"
#include "game/scenes/characters/story_caption.hpp"
#include "game/scenes/dungeon/crate_script.hpp"
#include "game/scenes/dungeon/lochy_scene_logic.hpp"
#include "game/scenes/dungeon/space_for_poison.hpp"
#include "game/scenes/dungeon/torturer_script.hpp"
#include "game/walking/path_mover.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/dungeon.json",
                                             "scenes/placeholder.json"};

// Scene points a player taps.
const glm::vec2 kHangedMan{-5.0f, 1.0f};
const glm::vec2 kFallenTongue{-5.0f, -2.25f};
const glm::vec2 kRackTongue{-2.0f, -0.85f};
const glm::vec2 kFloorTongue{2.0f, -2.3f};
const glm::vec2 kCrate{0.3f, -1.5f};
const glm::vec2 kPoisonInCrate{0.3f, -0.9f};
const glm::vec2 kBooze{2.95f, -0.65f};
const glm::vec2 kTorturer{4.7f, -1.2f};
const glm::vec2 kPadlock{6.3f, -2.2f};
const glm::vec2 kFreedBall{5.9f, -1.0f};
const glm::vec2 kGate{7.6f, -1.0f};

// The lock's arrows on a 1280x720 screen: wheel i sits at 640 + (i - 2) * 110.
glm::vec2 Arrow(int wheel, bool up) {
    return {640.0f + static_cast<float>(wheel - 2) * 110.0f, up ? 351.0f : 479.0f};
}
const glm::vec2 kCloseLock{855.0f, 225.0f};

class DungeonSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.Load(test::GameScene("dungeon.json"), kSceneList, 1);
        run.Frames(2);
    }

    LochySceneLogic& Logic() { return run.Get<LochySceneLogic>("Dungeon Logic"); }
    CrateScript& Crate() { return run.Get<CrateScript>("Crate"); }
    TorturerScript& Torturer() { return run.Get<TorturerScript>("Torturer"); }
    vg::Animator& TorturerAnimator() { return run.Get<vg::Animator>("Torturer"); }
    PathMover& Hero() { return run.Get<PathMover>("Player"); }
    Inventory& Items() { return run.Get<Inventory>("UI"); }
    vg::SceneObject& Lock() { return run.Object("Number Lock"); }
    CypherScript& Wheel(int i) { return run.Get<CypherScript>("Wheel " + std::to_string(i)); }
    int Tongues() { return Items().GetItemsQuantity("Tongue"); }
    std::string Caption() { return run.Get<StoryCaption>("UI/Story Caption/Label").Term; }

    bool WaitFor(const std::function<bool()>& done, float seconds) {
        return run.StepUntil(done, static_cast<int>(seconds * 60));
    }
    void Take(glm::vec2 at, const std::string& item) {
        const int before = Items().GetItemsQuantity(item);
        run.TapWorld(at);
        ASSERT_TRUE(WaitFor([&] { return Items().GetItemsQuantity(item) > before; }, 8))
            << "the hero takes the " << item;
        run.Seconds(1.2f);  // the hand and the icon settle
    }
    void Select(const std::string& name) {
        for (const ItemInstance& item : Items().Items)
            if (item.Def.Name == name) item.InvInput->SetSelect(true);
        run.Frames(2);
    }
    void CollectTongues() {
        run.TapWorld(kHangedMan);
        ASSERT_TRUE(
            WaitFor([&] { return run.Object("KeyContainer").GetTransform().Position().y < -2; }, 8))
            << "the pushed man's tongue falls";
        run.Seconds(1);
        Take(kFallenTongue, "Tongue");
        Take(kRackTongue, "Tongue");
        Take(kFloorTongue, "Tongue");
    }
    void OpenLock() {
        run.TapWorld(kCrate);
        ASSERT_TRUE(WaitFor([&] { return Lock().ActiveSelf(); }, 8)) << "the lock's close-up opens";
        run.Frames(2);
    }
    void TapArrow(int wheel, bool up, int times = 1) {
        for (int n = 0; n < times; ++n) {
            run.TapScreen(Arrow(wheel, up));
            run.Frames(2);
        }
    }
    // 0-0-0 to 4-1-2: down once, up once, up twice.
    void DialTheCombination() {
        TapArrow(1, false);
        TapArrow(2, true);
        TapArrow(3, true, 2);
    }
    void OpenCrate() {
        CollectTongues();
        OpenLock();
        DialTheCombination();
        ASSERT_TRUE(WaitFor([&] { return Crate().IsOpen; }, 5));
        run.Seconds(1);
    }
    // Waits for a fresh stretch of sitting, so the bottle stands on the table for a while.
    void WaitUntilHeJustSatDown() {
        ASSERT_TRUE(
            WaitFor([&] { return TorturerAnimator().GetCurrentState().IsName("Drink"); }, 8));
        ASSERT_TRUE(WaitFor([&] { return TorturerAnimator().GetCurrentState().IsName("Sit"); }, 4));
    }
    void PoisonTheTorturer() {
        OpenCrate();
        Take(kPoisonInCrate, "PoisonBottle");
        WaitUntilHeJustSatDown();
        Take(kBooze, "Booze");
        Select("PoisonBottle");
        run.TapWorld(kBooze);
        ASSERT_TRUE(WaitFor([&] { return Torturer().IsPoisoned; }, 15)) << "he drank the poison";
    }

    PuzzleWorld run;
};

TEST_F(DungeonSceneTest, TheLockShowsAWheelAndItsTongueForEveryTongueHeldUpToThree) {
    struct Case {
        int held;
        int shown;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}}) {
        SCOPED_TRACE(std::to_string(c.held) + " tongues held");
        SetUp();
        for (int n = 0; n < c.held; ++n)
            Items().AddItem("Tongue");
        OpenLock();
        EXPECT_TRUE(Hero().DisableInput) << "the hero stands still at the lock";
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(Wheel(i).Object().ActiveSelf(), i <= c.shown) << "wheel " << i;
            EXPECT_EQ(run.Object("Tongue " + std::to_string(i)).ActiveSelf(), i <= c.shown)
                << "tongue " << i;
        }
        EXPECT_EQ(run.Get<StoryCaption>("UI/Number Lock/Hint/Label").Term,
                  c.held == 0 ? "dungeon.lock_empty" : "dungeon.lock_turn");
    }
    // Left by its close button, the lock gives the hero back his walk.
    run.TapScreen(kCloseLock);
    run.Frames(2);
    EXPECT_FALSE(Lock().ActiveSelf());
    EXPECT_FALSE(Hero().DisableInput);
}

TEST_F(DungeonSceneTest, OnlyFourOneTwoOpensTheCrateAndTheWheelsHoldWhileItSprings) {
    CollectTongues();
    EXPECT_EQ(Caption(), "dungeon.crate");
    OpenLock();
    // 2-1-4 (the numbers read the wrong way round) and 4-1-3 leave it shut.
    TapArrow(1, true, 2);
    TapArrow(2, true);
    TapArrow(3, false);
    EXPECT_FALSE(Logic().DisableCipherInput);
    TapArrow(1, true, 2);  // 4-1-4
    TapArrow(3, false);    // 4-1-3
    EXPECT_FALSE(Logic().DisableCipherInput);
    run.Seconds(3.5f);
    EXPECT_FALSE(Crate().IsOpen);

    TapArrow(3, false);  // 4-1-2
    EXPECT_TRUE(Logic().DisableCipherInput) << "the tongues slide up";
    const float start =
        run.Object("Tongue 3").GetComponent<vg::RectTransform>()->AnchoredPosition.y;
    TapArrow(2, true);
    TapArrow(3, false);
    EXPECT_EQ(Wheel(2).MyNumber, 1) << "presses are ignored while the crate springs";
    EXPECT_EQ(Wheel(3).MyNumber, 2);
    EXPECT_FALSE(Crate().IsOpen);

    ASSERT_TRUE(WaitFor([&] { return Crate().IsOpen; }, 4)) << "the last tongue arrived";
    EXPECT_FLOAT_EQ(run.Object("Tongue 3").GetComponent<vg::RectTransform>()->AnchoredPosition.y,
                    LochySceneLogic::kTongueRaisedY);
    EXPECT_LT(start, LochySceneLogic::kTongueRaisedY);
    EXPECT_TRUE(Logic().IsOpen());
    EXPECT_FALSE(Logic().DisableCipherInput);
    EXPECT_EQ(Tongues(), 0) << "the lock keeps the tongues";
    EXPECT_FALSE(Lock().ActiveSelf());
    EXPECT_FALSE(Hero().DisableInput);
    EXPECT_FALSE(run.Get<vg::Collider2D>("Crate").Enabled()) << "opened once, it takes no taps";
    run.Seconds(1);
    EXPECT_TRUE(run.Object("Crate/PoisonBottle").ActiveSelf()) << "the poison shows in the crate";
    EXPECT_EQ(Caption(), "dungeon.poison");

    // A later switch report opens nothing twice.
    Logic().OnCipherSwitch();
    EXPECT_FALSE(Logic().DisableCipherInput);
}

TEST_F(DungeonSceneTest, ThePoisonReplacesTheBoozeOnlyOnTheMediumPickOnceItIsReady) {
    struct Case {
        const char* name;
        bool ready;
        const char* clip;
        bool replaced;
    };
    for (const Case& c : {Case{"medium pick, ready", true, "MD_PickMed", true},
                          Case{"low pick, ready", true, "PickLow", false},
                          Case{"the pick's state name, ready", true, "PickMed", false},
                          Case{"medium pick, not ready", false, "MD_PickMed", false}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.ready) Logic().SetPoisonBottle();
        Logic().ReplaceAlcoholBottle(c.clip);
        run.Frames(1);
        EXPECT_EQ(run.Object("Poison On The Table").ActiveSelf(), c.replaced);
        EXPECT_EQ(TorturerAnimator().GetBool("PoisonReady"), c.replaced);
        EXPECT_EQ(Logic().IsPoisonBottleReady(), c.ready && !c.replaced);
    }
}

TEST_F(DungeonSceneTest, SwappedForTheBoozeThePoisonFellsTheTorturerWhoGivesUpHisKeys) {
    OpenCrate();
    Take(kPoisonInCrate, "PoisonBottle");
    EXPECT_EQ(Caption(), "dungeon.booze");
    // The spot takes no poison while the bottle still stands there.
    Select("PoisonBottle");
    EXPECT_FALSE(run.Get<SpaceForPoison>("Space For Poison").IsActive());

    WaitUntilHeJustSatDown();
    Take(kBooze, "Booze");
    EXPECT_FALSE(Torturer().BoozeThere());
    EXPECT_EQ(Caption(), "dungeon.swap");
    run.Seconds(6);
    EXPECT_TRUE(TorturerAnimator().GetCurrentState().IsName("Sit")) << "no bottle, no drink";

    // Before he drinks it the keys stay on his belt.
    run.TapWorld(kTorturer);
    run.Seconds(3);
    EXPECT_FALSE(Items().InInventory("Keys"));

    Select("PoisonBottle");
    run.TapWorld(kBooze);
    ASSERT_TRUE(WaitFor([&] { return run.Object("Poison On The Table").ActiveSelf(); }, 6))
        << "the poison stands on the table at the hero's pick";
    EXPECT_FALSE(Items().InInventory("PoisonBottle"));
    ASSERT_TRUE(
        WaitFor([&] { return TorturerAnimator().GetCurrentState().IsName("GrabPoison"); }, 2));
    ASSERT_TRUE(WaitFor([&] { return !run.Object("Poison On The Table").ActiveSelf(); }, 1))
        << "he took it";
    ASSERT_TRUE(WaitFor([&] { return Torturer().IsPoisoned; }, 4));
    run.Frames(1);
    EXPECT_EQ(Caption(), "dungeon.keys");

    Take(kTorturer, "Keys");
    EXPECT_FALSE(run.Get<vg::Collider2D>("Torturer").Enabled());
    EXPECT_EQ(Caption(), "dungeon.padlock");
}

// The hero on his way to the bottle when the torturer reaches for it stops short and shrugs.
TEST_F(DungeonSceneTest, WhoWalksForTheBottleAsHeDrinksIsSentBack) {
    WaitUntilHeJustSatDown();
    run.TapWorld(kBooze);
    run.Frames(2);
    ASSERT_TRUE(Hero().PlayerGoingToObject);
    Torturer().BottleTaken(1);
    ASSERT_TRUE(WaitFor([&] { return Hero().Stopped(); }, 10));
    EXPECT_NEAR(run.Object("Player").GetTransform().Position().x,
                run.Object("Sent Back From The Bottle").GetTransform().Position().x, 0.3f);
    run.Seconds(1.5f);
    EXPECT_FALSE(Items().InInventory("Booze"));
    EXPECT_TRUE(Torturer().BoozeThere());

    // Not on his way to it, the hero is left alone.
    run.TapWorld({-6.0f, -2.5f});
    run.Frames(2);
    Torturer().BottleTaken(1);
    ASSERT_TRUE(WaitFor([&] { return Hero().Stopped(); }, 10));
    EXPECT_NEAR(run.Object("Player").GetTransform().Position().x, -6.0f, 0.3f);
}

TEST_F(DungeonSceneTest, TheKeysFreeTheBallThatRaisesTheGate) {
    // Without the keys the padlock holds.
    run.TapWorld(kPadlock);
    run.Seconds(6);
    EXPECT_TRUE(run.Object("Padlock").ActiveSelf());

    PoisonTheTorturer();
    Take(kTorturer, "Keys");
    Select("Keys");
    run.TapWorld(kPadlock);
    ASSERT_TRUE(WaitFor([&] { return !run.Object("Padlock").ActiveSelf(); }, 8));
    EXPECT_FALSE(run.Object("Padlock Chain").ActiveSelf());
    EXPECT_FALSE(Items().InInventory("Keys"));
    run.Seconds(0.6f);
    const float swing = run.Object("SteelBall").GetTransform().LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(swing + 360.0f, 360.0f), 360.0f + LochySceneLogic::kSteelBallAngle, 0.5f);
    EXPECT_TRUE(run.Get<vg::Collider2D>("SteelBall").Enabled());
    EXPECT_EQ(Caption(), "dungeon.ball");

    run.TapWorld(kFreedBall);
    ASSERT_TRUE(WaitFor([&] { return run.Get<vg::Collider2D>("Gate").Enabled(); }, 8));
    EXPECT_EQ(Caption(), "dungeon.out");
    run.Seconds(1.5f);
    run.TapWorld(kGate);
    ASSERT_TRUE(WaitFor([&] { return run.World().Scenes().ActiveSceneIndex() == 2; }, 15))
        << "the way on leads to the next scene";
}

// Loaded again in the same run, the dungeon starts afresh: the controller is the new scene's even
// though the old one goes only after the new one is built, and the crate opens again.
TEST_F(DungeonSceneTest, LoadedAgainMidwayTheDungeonStartsAfresh) {
    OpenCrate();
    Take(kPoisonInCrate, "PoisonBottle");
    run.Load(test::GameScene("dungeon.json"), kSceneList, 1);
    run.Frames(2);
    EXPECT_EQ(LochySceneLogic::Instance.Get(), &Logic());
    EXPECT_FALSE(Logic().IsOpen());
    EXPECT_FALSE(Crate().IsOpen);
    EXPECT_EQ(Tongues(), 0);
    EXPECT_FALSE(Items().InInventory("PoisonBottle"));
    EXPECT_EQ(Caption(), "dungeon.tongues");
    OpenCrate();
    EXPECT_TRUE(Logic().IsOpen());
}

}  // namespace
}  // namespace veldgrim
