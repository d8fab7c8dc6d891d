// The clock room on the game's own scene: the clock's value from the bowls' weights and their
// factors, the wrap at 0 and 24, the hands' turns, the clock breaking only on an exact match, and
// the bowls' rules (placing, eggs, emptying, taking away, the cooldown, the balance).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/inventory/inventory.hpp"
#include "game/inventory/inventory_input.hpp"
#include "game/puzzles/weights/bowl_script.hpp"
#include "game/puzzles/weights/scale_controller.hpp"
#include "game/scenes/keys/clock_half_day.hpp"
#include "game/scenes/keys/klucze_scene_logic.hpp"
#include "tests/game/puzzles/puzzle_world.hpp"

namespace veldgrim {
namespace {

using test::PuzzleWorld;

// The room sits at index 1, the index SetUp passes to Load, with a placeholder scene before and
// after it. Reordering this list means changing that index too.
const std::vector<std::string> kSceneList = {"scenes/placeholder.json", "scenes/keys.json",
                                             "scenes/placeholder.json"};

// The same orientation, whichever turn reached it.
float Wrapped(float degrees) {
    // fmod keeps the sign of its input, so the remainder lies strictly between -360 and 360 and
    // one correction by 360 is enough. 330 becomes -30, -300 becomes 60, and -180 becomes 180,
    // which gives the half turn a single value.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

class KeysSceneTest : public ::testing::Test {
  protected:
    // The tests find a world that has already run two frames. Those that need other start values,
    // or an untouched inventory for each case, load a second world of their own.
    void SetUp() override {
        run.Load(test::GameScene("keys.json"), kSceneList, 1);
        run.Frames(2);
    }

    KluczeSceneLogic& Logic() { return run.Get<KluczeSceneLogic>("KluczeSceneLogic"); }
    ScaleController& Scale() { return run.Get<ScaleController>("Scale Beam"); }
    BowlScript& Place(int n) {
        return run.Get<BowlScript>("Scale Beam/Bowl Place " + std::to_string(n));
    }
    Inventory& Items() { return *Inventory::Get(); }
    // Reads the local rotation, wrapped into (-180, 180], so a hand that got there by several
    // turns compares equal to one that went straight.
    float HandZ(const std::string& hand) {
        return Wrapped(run.Object("Clock/" + hand).GetTransform().LocalEulerAngles().z);
    }
    // Adding and selecting are separate steps: Select skips an item that has no GUI object yet, so
    // the frames run here before a test goes on to select what it was given.
    void Give(const std::string& item) {
        Items().AddItem(item);
        run.Frames(2);
    }
    // Clears the old selection first, so the named item is the only one selected. If nothing by
    // that name is held, the result is an empty selection and no failure here; the later
    // expectations have to catch it.
    void Select(const std::string& item) {
        Items().UnselectInventory();
        for (ItemInstance& held : Items().Items)
            if (held.Def.Name == item && held.GUIObject)
                held.GUIObject->GetComponent<InventoryInput>()->SelectItem();
        run.Frames(1);
    }
    // A tap on a position with the item selected (or none), past the position's cooldown.
    void UseWith(int place, const std::string& item) {
        if (item.empty())
            Items().UnselectInventory();
        else
            Select(item);
        Place(place).Use();
        // Longer than the position's cooldown, so two UseWith calls in a row both count. A test of
        // the cooldown itself has to call Use directly.
        run.Seconds(0.2f);
    }
    // Adds a new bowl to the inventory every time. To put back a bowl that was taken away, call
    // UseWith instead, or one more bowl stays in hand.
    void PutBowl(int place) {
        Give(BowlScript::kBowl);
        UseWith(place, BowlScript::kBowl);
    }
    void PutEgg(int place, const std::string& egg) {
        Give(egg);
        UseWith(place, egg);
    }
    bool Broken() { return Scale().IsReadyToDestroy; }
    // What a half-day window shows: "sun", "moon", or something wrong.
    std::string HalfDay(const std::string& window) {
        auto& shown = run.Get<ClockHalfDay>("Clock/" + window);
        const bool sun = shown.Sun->ActiveSelf(), moon = shown.Moon->ActiveSelf();
        return sun == moon ? "both or neither" : sun ? "sun" : "moon";
    }
    bool WayOpen() { return run.Object("Way Out").ActiveInHierarchy(); }

    PuzzleWorld run;
};

// The expected values follow from factors of 3, 2, -2 and -3 for positions one to four, with 24
// added below 0 and taken off above 24.
TEST_F(KeysSceneTest, TheClockAddsEachBowlsWeightTimesItsFactorAndWrapsOnceAtZeroAndTwentyFour) {
    struct Case {
        const char* what;
        float start;
        std::vector<int> bowls;  // positions given a bare bowl (weight 1)
        float value;
        float handZ;  // -30 degrees an hour, a turn every twelve
    };
    // Last row traced: 1 - 2 - 3 = -4, and adding 24 gives 20; the -5 in its label is the bowls'
    // share alone. The hand then stands at 20 * -30 = -600 degrees, which wraps to 120. In the
    // fourth row 21 + 3 = 24 is not above 24, so it stays.
    const Case cases[] = {
        {"weights (1, 0, 0, 0) from 10", 10, {1}, 13, -30},
        {"a total of -2 from 0 wraps to 22", 0, {3}, 22, 60},
        {"a total of 25 wraps to 1", 23, {2}, 1, -30},
        {"24 stays 24: the hand at twelve", 21, {1}, 24, 0},
        {"bowls on both sides cancel", 7, {2, 3}, 7, 150},
        {"a total of -5 from 1 wraps to 20", 1, {3, 4}, 20, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, so no bowl or changed start value carries over.
        // Inventory::Get() takes no world; the loop relies on it returning this world's inventory
        // and not the one the fixture loaded earlier.
        PuzzleWorld fresh;
        fresh.Load(test::GameScene("keys.json"), kSceneList, 1);
        fresh.Frames(2);
        auto& logic = fresh.Get<KluczeSceneLogic>("KluczeSceneLogic");
        logic.StartClockValue = c.start;
        // The row ending on 24 is the close call: its hand points where 0 would, yet the values
        // differ, so the clock must stay whole.
        logic.FinalClockValue = 0;  // matched by none of these
        for (int place : c.bowls) {
            Inventory::Get()->AddItem(BowlScript::kBowl);
            fresh.Frames(2);
            for (ItemInstance& held : Inventory::Get()->Items)
                if (held.Def.Name == BowlScript::kBowl)
                    held.GUIObject->GetComponent<InventoryInput>()->SelectItem();
            fresh.Get<BowlScript>("Scale Beam/Bowl Place " + std::to_string(place)).Use();
            fresh.Seconds(0.2f);
        }
        // The value is checked before the wait because it changes with the tap itself, while the
        // hand needs the following 1.5 seconds to turn and settle.
        EXPECT_FLOAT_EQ(logic.CurrentClockValue(), c.value);
        fresh.Seconds(1.5f);
        EXPECT_NEAR(Wrapped(fresh.Object("Clock/Movable Hand").GetTransform().LocalEulerAngles().z),
                    c.handZ, 0.5f);
        EXPECT_FALSE(fresh.Get<ScaleController>("Scale Beam").IsReadyToDestroy)
            << "24 shows twelve o'clock but is not 0";
    }
}

TEST_F(KeysSceneTest, StartAndTargetAreClampedToTheDayAndTheRedHandShowsTheTarget) {
    // Written straight after loading, with no frame run in between, unlike the other tests. The
    // limits are 0 and 23, so 30 ends as 23, and 23 * -30 = -690 degrees wraps to 30.
    PuzzleWorld fresh;
    fresh.Load(test::GameScene("keys.json"), kSceneList, 1);
    auto& logic = fresh.Get<KluczeSceneLogic>("KluczeSceneLogic");
    logic.StartClockValue = -5;
    logic.FinalClockValue = 30;
    fresh.Seconds(1.5f);
    EXPECT_EQ(logic.StartClockValue, 0);
    EXPECT_EQ(logic.FinalClockValue, 23);
    EXPECT_EQ(logic.CurrentClockValue(), 0);
    EXPECT_NEAR(Wrapped(fresh.Object("Clock/Final Hand").GetTransform().LocalEulerAngles().z), 30,
                0.5f)
        << "23 is eleven o'clock";
}

TEST_F(KeysSceneTest, HandTurnsKeepTheSignOfTheValueAndOvershootBeforeSettling) {
    // The angle is value * -30 with whole turns dropped and the sign kept: 13 gives -390 and so
    // -30, -6 gives 180, and 24 gives -720 and so 0.
    EXPECT_FLOAT_EQ(KluczeSceneLogic::HandAngle(13), -30);
    EXPECT_FLOAT_EQ(KluczeSceneLogic::HandAngle(-6), 180) << "a negative value turns the other way";
    EXPECT_FLOAT_EQ(KluczeSceneLogic::HandAngle(24), 0);

    // The scene starts at ten; a bowl at the first position turns the hand on to one o'clock.
    run.Seconds(1.2f);
    ASSERT_NEAR(HandZ("Movable Hand"), 60, 0.5f);
    Give(BowlScript::kBowl);
    Select(BowlScript::kBowl);
    // Use is called directly because UseWith would let 0.2 seconds of the turn pass unobserved.
    Place(1).Use();
    // A minimum works as the furthest point because the hand runs from 60 down past -30 and stays
    // far from the jump at 180. Less than -31 means it went more than a degree too far before
    // coming back.
    float furthest = 60;
    for (int i = 0; i < 70; ++i) {
        run.Frame();
        furthest = std::min(furthest, HandZ("Movable Hand"));
    }
    EXPECT_LT(furthest, -31) << "the ease goes past the hour and comes back";
    EXPECT_NEAR(HandZ("Movable Hand"), -30, 0.5f);
}

TEST_F(KeysSceneTest, OnlyTheExactTargetBreaksTheClockDropsTheWeightAndOpensTheDoor) {
    // The sums below hold only for these two scene values, so a changed scene stops the test here
    // instead of failing further down with confusing numbers.
    ASSERT_EQ(Logic().StartClockValue, 10);
    ASSERT_EQ(Logic().FinalClockValue, 18);
    // Six o'clock as 6 is not the target 18: a bowl with a white egg at the third position.
    PutBowl(3);
    // Bowl 1 plus white egg 1 is 2, times the third position's -2 is -4, and 10 - 4 = 6.
    PutEgg(3, BowlScript::kWhiteEgg);
    run.Seconds(1.5f);
    EXPECT_FLOAT_EQ(Logic().CurrentClockValue(), 6);
    // Both hands point straight down, where a tiny error can flip one reading from 180 to nearly
    // -180. Wrapping the difference keeps such a flip from looking like a full turn.
    EXPECT_NEAR(Wrapped(HandZ("Movable Hand") - HandZ("Final Hand")), 0, 0.5f);
    EXPECT_FALSE(Broken());
    EXPECT_FALSE(WayOpen());
    // What tells them apart on the face: a morning sun beside the target's evening moon.
    EXPECT_EQ(HalfDay("Hand Half Day"), "sun");
    EXPECT_EQ(HalfDay("Target Half Day"), "moon");

    UseWith(3, "");  // the egg comes back
    UseWith(3, "");  // and the bowl
    ASSERT_EQ(Items().GetItemsQuantity(BowlScript::kBowl), 1);
    UseWith(1, BowlScript::kBowl);
    PutEgg(1, BowlScript::kWhiteEgg);
    PutBowl(2);
    // Position one holds 2 at factor 3 and position two holds 1 at factor 2: 10 + 6 + 2 = 18. The
    // match is in the value at once, but the clock breaks later, so the test steps until it does.
    EXPECT_FLOAT_EQ(Logic().CurrentClockValue(), 18);
    run.Frames(1);
    EXPECT_EQ(HalfDay("Hand Half Day"), "moon");
    ASSERT_TRUE(run.StepUntil([&] { return Broken(); }, 120))
        << "the hand's turn ends on the target";
    // Read between the break and the opening of the way, while the weight has yet to finish its
    // fall; afterwards it must hang at -1.
    const float weightStart =
        run.Object("Clock/Weight Hanger/Clock Weight").GetTransform().LocalPosition().y;
    ASSERT_TRUE(run.StepUntil([&] { return WayOpen(); }, 120));
    EXPECT_LT(weightStart, 0.01f);
    EXPECT_NEAR(run.Object("Clock/Weight Hanger/Clock Weight").GetTransform().LocalPosition().y, -1,
                0.01f);
    for (const char* crack : {"Clock/Crack0", "Clock/Crack1"})
        EXPECT_TRUE(run.Get<vg::SpriteRenderer>(crack).Enabled()) << crack;
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(Place(n).GetComponent<vg::BoxCollider2D>()->Enabled()) << n;
        EXPECT_FALSE(Place(n).GetComponent<vg::PolygonCollider2D>()->Enabled()) << n;
    }
    EXPECT_TRUE(run.Get<vg::AudioSource>("BreakClockSound").IsPlaying());

    // The bowls ignore taps from now on, but still answer with their sound.
    auto& pick = run.Get<vg::AudioSource>(BowlScript::kSound);
    // Stopped first, so that a playing sound after the tap can only come from that tap.
    pick.Stop();
    UseWith(2, "");
    EXPECT_TRUE(pick.IsPlaying());
    EXPECT_TRUE(Place(2).IsThere);
    EXPECT_FLOAT_EQ(Logic().CurrentClockValue(), 18);
}

// Each step is one tap followed by a check of the full state. The rows show a white egg adding 1
// to the clock and a black one 2, while either adds 1 to the balance. A bowl just placed counts 1
// for the clock; once emptied it counts 0 there but keeps its own weight on the balance.
TEST_F(KeysSceneTest, BowlsAndEggsAddedAndTakenInEveryOrderCountForTheClockAndTheBalance) {
    struct Step {
        const char* action;  // "Bowl", "WhiteEgg", "BlackEgg" or "" for a tap with nothing
        float clockWeight;   // the position's weight for the clock afterwards
        float balance;       // its weight on the balance
        bool bowl;
        int whites, blacks;
    };
    struct Case {
        const char* what;
        int place;
        std::vector<Step> steps;
    };
    // First and fourth positions: the bowl weighs 2 on the balance, the inner ones 1.
    const Case cases[] = {
        {"bowl, white, black, emptied, taken away",
         1,
         {{"Bowl", 1, 2, true, 0, 0},
          {"WhiteEgg", 2, 3, true, 1, 0},
          {"BlackEgg", 4, 4, true, 1, 1},
          {"", 0, 2, true, 0, 0},
          {"", 0, 0, false, 0, 0}}},
        {"bowl, black, white, emptied, placed again",
         2,
         {{"Bowl", 1, 1, true, 0, 0},
          {"BlackEgg", 3, 2, true, 0, 1},
          {"WhiteEgg", 4, 3, true, 1, 1},
          {"", 0, 1, true, 0, 0},
          {"", 0, 0, false, 0, 0},
          {"Bowl", 1, 1, true, 0, 0}}},
        {"an egg before any bowl is refused, then black twice",
         4,
         {{"BlackEgg", 0, 0, false, 0, 0},
          {"Bowl", 1, 2, true, 0, 0},
          {"BlackEgg", 3, 3, true, 0, 1},
          {"BlackEgg", 5, 4, true, 0, 2},
          {"BlackEgg", 5, 4, true, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleWorld fresh;
        fresh.Load(test::GameScene("keys.json"), kSceneList, 1);
        fresh.Frames(2);
        auto& inventory = *Inventory::Get();
        auto& bowl = fresh.Get<BowlScript>("Scale Beam/Bowl Place " + std::to_string(c.place));
        auto& scale = fresh.Get<ScaleController>("Scale Beam");
        const bool left = c.place <= 2;
        // Positions 1 and 2 are slots 0 and 1 of the left list, 3 and 4 slots 0 and 1 of the
        // right, so position 4 gives 4 - 3 = 1.
        const size_t slot = static_cast<size_t>(left ? c.place - 1 : c.place - 3);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(std::string("step ") + (*s.action ? s.action : "(nothing)"));
            inventory.UnselectInventory();
            if (*s.action) {
                inventory.AddItem(s.action);
                fresh.Frames(2);
                for (ItemInstance& held : inventory.Items)
                    if (held.Def.Name == s.action)
                        held.GUIObject->GetComponent<InventoryInput>()->SelectItem();
                fresh.Frames(1);
            }
            // A position that is not active gets no Use, as with a real tap. The refused eggs, one
            // before any bowl and one on top of two others, leave the state of the step before.
            if (bowl.IsActive()) bowl.Use();
            fresh.Seconds(0.2f);
            EXPECT_FLOAT_EQ(bowl.CurrentBowlWeight(), s.clockWeight);
            EXPECT_EQ(bowl.IsThere, s.bowl);
            EXPECT_EQ(bowl.WhiteEggs.size(), static_cast<size_t>(s.whites));
            EXPECT_EQ(bowl.BlackEggs.size(), static_cast<size_t>(s.blacks));
            const Bowls& entry = left ? scale.LeftBowls[slot] : scale.RightBowls[slot];
            EXPECT_FLOAT_EQ(entry.Weight, s.balance);
            // Single-coloured means not both colours at once, so an empty bowl and an empty
            // position count as single-coloured too.
            EXPECT_EQ(entry.MonoChroma, s.whites == 0 || s.blacks == 0);
            // The total is right minus left, so a weight on the left counts as negative; the
            // absolute weight adds up regardless of side.
            EXPECT_FLOAT_EQ(scale.TotalWeight, left ? -s.balance : s.balance);
            EXPECT_FLOAT_EQ(scale.AbsoluteWeight, s.balance);
            // The two colliders take turns: the box is the tap area of an empty position, the
            // polygon that of a bowl standing there.
            EXPECT_EQ(bowl.GetComponent<vg::BoxCollider2D>()->Enabled(), !s.bowl);
            EXPECT_EQ(bowl.GetComponent<vg::PolygonCollider2D>()->Enabled(), s.bowl);
        }
        // Whatever was put in and not refused has come back or is still in the bowl.
        const int held = inventory.GetItemsQuantity(BowlScript::kWhiteEgg) +
                         inventory.GetItemsQuantity(BowlScript::kBlackEgg);
        // In the third case four black eggs are handed out: two lie in the bowl and the two
        // refused ones are still held, so 2 + 2 = 4.
        EXPECT_EQ(
            static_cast<size_t>(held) + bowl.WhiteEggs.size() + bowl.BlackEggs.size(),
            static_cast<size_t>(std::count_if(c.steps.begin(), c.steps.end(), [](const Step& s) {
                return std::string(s.action).find("Egg") != std::string::npos;
            })));
    }
}

TEST_F(KeysSceneTest, TheBalanceTiltsByBothSidesAndAQuickSecondTapIsIgnoredButHeard) {
    PutBowl(1);
    PutEgg(1, BowlScript::kBlackEgg);
    PutBowl(4);
    EXPECT_FLOAT_EQ(Scale().TotalWeight, 2 - 3) << "left: bowl 2 + egg 1; right: bowl 2";
    EXPECT_FLOAT_EQ(Scale().AbsoluteWeight, 5);
    run.Seconds(1);
    EXPECT_GT(Wrapped(run.Object("Scale Beam").GetTransform().LocalEulerAngles().z), 1)
        << "the heavier left side goes down";
    // The same bowls weigh differently here than on the balance: bowl 1 plus black egg 2 makes 3
    // at factor 3, and the bare bowl on the right takes off 3, so 10 + 9 - 3 = 16.
    EXPECT_FLOAT_EQ(Logic().CurrentClockValue(), 10 + 3 * 3 - 3);

    auto& pick = run.Get<vg::AudioSource>(BowlScript::kSound);
    Items().UnselectInventory();
    Place(4).Use();  // takes the bare bowl away
    pick.Stop();
    Give(BowlScript::kBowl);
    Select(BowlScript::kBowl);
    // Only three frames have passed since the last tap, two in Give and one in Select. Running
    // more frames in those helpers could outlast the cooldown and turn this into an ordinary
    // placement.
    Place(4).Use();  // within the cooldown
    EXPECT_TRUE(pick.IsPlaying()) << "every tap is heard";
    EXPECT_FALSE(Place(4).IsThere) << "but the second one does nothing";
}

}  // namespace
}  // namespace veldgrim
